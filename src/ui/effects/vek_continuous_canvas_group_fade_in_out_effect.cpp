/*
 * Fades a canvas group to alpha 0 and back to 1, over and over, by restarting one sequence from
 * its own end step. Restarting, pausing and finishing all act on that one stored handle.
 */
#include "ui/effects/vek_continuous_canvas_group_fade_in_out_effect.h"

#include <utility>

namespace Vekora::UI {

using Pulse = VekContinuousCanvasGroupFadeInOutEffect;

void Pulse::Describe(Engine::TypeOf<Pulse>& type) {
    type.Field("fadeInDuration", &Pulse::fadeInDuration)
        .Field("fadeOutDuration", &Pulse::fadeOutDuration)
        .Field("canvasGroup", &Pulse::canvasGroup)
        .Operation("StartEffect", &Pulse::StartEffect)
        .Operation("RestartEffect", &Pulse::RestartEffect)
        .Operation("StopEffect", &Pulse::StopEffect);
}

void Pulse::StartEffect() {
    // This comes before the group is looked up, so an old cycle ends even when no group is found.
    Finish();
    const Engine::Ref<Engine::CanvasGroup> group = CanvasGroup();
    if (!group) return;
    // The group is captured by reference, which holds because the lambda is only called within
    // this function.
    const auto fadeTo = [&group](float alpha, float seconds) {
        return Engine::Tweens::To(*group, &Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha, alpha, seconds);
    };
    fadeSequence =
        Engine::Sequence(this, {fadeTo(0, fadeInDuration), fadeTo(1, fadeOutDuration)}).Unscaled().OnComplete([this] {
            RestartEffect();
        });
}

// The handle is dropped first, so that the end step finds nothing to restart.
void Pulse::Finish() { std::exchange(fadeSequence, {}).Complete(); }

Engine::Ref<Engine::CanvasGroup> Pulse::CanvasGroup() {
    if (!canvasGroup) canvasGroup = GetComponent<Engine::CanvasGroup>();
    return canvasGroup;
}

}  // namespace Vekora::UI
