#include "ui/effects/vek_bounce_effect.h"

#include <utility>

#include "engine/log/log.h"
#include "engine/time/timers.h"

namespace Vekora::UI {

void VekBounceEffect::Describe(Engine::TypeOf<VekBounceEffect>& type) {
    type.Field("bounceTime", &VekBounceEffect::bounceTime)
        .Field("bounceHeight", &VekBounceEffect::bounceHeight)
        .Operation("StartBounce", &VekBounceEffect::StartBounce)
        .Operation("StopBounce", &VekBounceEffect::StopBounce);
}

void VekBounceEffect::StartBounce() {
    if (BounceTime() <= 0) return Engine::Log::Warning("A bounce needs a time above 0", this);
    timers.Add(Engine::Timers::Repeat(this, 0, BounceTime(), [this, isFirst = true]() mutable {
        // Each half of a hop takes whole frames, so it can be a little late. Starting the next one from the air would
        // make the object climb away.
        if (!std::exchange(isFirst, false)) {
            rise.Complete();
            fall.Complete();
        }
        WhenBounce();
    }));
}

void VekBounceEffect::WhenBounce() {
    rise = MoveBy(BounceHeight(), Engine::Ease::OutQuad).OnComplete([effect = Engine::Ref(this)] {
        if (effect) effect->fall = effect->MoveBy(-effect->BounceHeight(), Engine::Ease::InQuad);
    });
}

Engine::Tween VekBounceEffect::MoveBy(float height, Engine::Ease ease) {
    Engine::Transform& transform = GetTransform();
    return Engine::Tweens::MoveY(transform, transform.Position().y + height, BounceTime() * 0.5f).SetEase(ease);
}

}  // namespace Vekora::UI
