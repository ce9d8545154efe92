#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "levels/dax_level_events.h"

namespace Vekora::Level::Views {

/// Keeps a part of the interface invisible until the level starts. When the level ends it fades that out and switches
/// its object off for good. The fades follow game time.
class DaxFadeOnLevelEvents : public Engine::Behaviour {
public:
    static constexpr float FadeSeconds = 0.2f;

    static void Describe(Engine::TypeOf<DaxFadeOnLevelEvents>& type);

protected:
    /// The one that was set, or else that of its own object. There must be one.
    Engine::Ref<Engine::CanvasGroup> CanvasGroup();
    void SetCanvasGroup(const Engine::Ref<Engine::CanvasGroup>& value) { canvasGroup = value; }

    void OnCreated() override { RegisterEventHandlers(); }
    void OnReady() override { CanvasGroup()->SetAlpha(0); }
    void OnDestructed() override { UnRegisterEventHandlers(); }
    virtual void RegisterEventHandlers();
    virtual void UnRegisterEventHandlers() { Engine::Tweens::KillAll(CanvasGroup()); }
    virtual void HandleOnStart(const Events::DaxLevelEvents::OnStart&) { Fade(0, 1); }
    virtual void HandleOnEnd(const Events::DaxLevelEvents::OnEnd& evt);

private:
    Engine::Tween Fade(float from, float to);

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
};

}  // namespace Vekora::Level::Views
