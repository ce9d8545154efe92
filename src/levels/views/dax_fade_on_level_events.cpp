/*
 * Fades a canvas group in when the level starts and out when it ends, driven by messages on the
 * bus.
 */
#include "levels/views/dax_fade_on_level_events.h"

#include "core/messages/vek_message_bus.h"

namespace Vekora::Level::Views {

using Events::DaxLevelEvents;

void DaxFadeOnLevelEvents::Describe(Engine::TypeOf<DaxFadeOnLevelEvents>& type) {
    type.Field("canvasGroup", &DaxFadeOnLevelEvents::canvasGroup);
}

Engine::Ref<Engine::CanvasGroup> DaxFadeOnLevelEvents::CanvasGroup() {
    if (!canvasGroup) canvasGroup = GetComponent<Engine::CanvasGroup>();
    return canvasGroup;
}

void DaxFadeOnLevelEvents::RegisterEventHandlers() {
    VekMessageBus::OnEvent<DaxLevelEvents::OnStart>().Subscribe(this, &DaxFadeOnLevelEvents::HandleOnStart);
    VekMessageBus::OnEvent<DaxLevelEvents::OnEnd>().Subscribe(this, &DaxFadeOnLevelEvents::HandleOnEnd);
}

void DaxFadeOnLevelEvents::HandleOnEnd(const DaxLevelEvents::OnEnd&) {
    // Holds the object rather than the view, and checks it, since it may be destroyed before the
    // fade ends.
    Fade(1, 0).OnComplete([object = Engine::Ref(GetSceneObject())] {
        if (object) object->SetActive(false);
    });
}

Engine::Tween DaxFadeOnLevelEvents::Fade(float from, float to) {
    Engine::CanvasGroup& group = *CanvasGroup();
    // Sets the starting alpha outright, so the fade begins from a known value whatever was there
    // before. The group is dereferenced unchecked, so one must exist.
    group.SetAlpha(from);
    return Engine::Tweens::To(group, &Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha, to, FadeSeconds);
}

}  // namespace Vekora::Level::Views
