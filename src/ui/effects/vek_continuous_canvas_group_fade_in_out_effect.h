#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace Vekora::UI {

/// Makes a canvas group pulse while it is running, in unscaled time. Deactivation leaves the group at alpha 1.
class VekContinuousCanvasGroupFadeInOutEffect : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<VekContinuousCanvasGroupFadeInOutEffect>& type);

    /// Finishes the cycle that is under way and begins a new loop. Without a group there is nothing to do.
    void StartEffect();
    /// Plays the cycle from its beginning.
    void RestartEffect() { fadeSequence.Restart(); }
    /// Holds the alpha where it is.
    void StopEffect() { fadeSequence.Pause(); }

protected:
    /// The one that was set, or else that of its own object; empty without either.
    Engine::Ref<Engine::CanvasGroup> CanvasGroup();
    void SetCanvasGroup(const Engine::Ref<Engine::CanvasGroup>& value) { canvasGroup = value; }

    void OnActivated() override { StartEffect(); }
    void OnDeactivated() override { Finish(); }

private:
    void Finish();

    float fadeInDuration = 0.5f;   ///< Seconds of the first half, which fades to 0.
    float fadeOutDuration = 0.5f;  ///< Seconds of the second half, which fades back to 1.
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Tween fadeSequence;
};

}  // namespace Vekora::UI
