#pragma once

#include <optional>

#include "engine/ui/button.h"
#include "levels/dax_level_events.h"
#include "levels/views/dax_base_view.h"

namespace Vekora::Level::Views {

/// A screen that appears a little after a level has ended. Author it on an active object, so that it gets to listen:
/// it hides itself when it is ready.
class DaxEndLevelViewBase : public DaxBaseView {
public:
    static void Describe(Engine::TypeOf<DaxEndLevelViewBase>& type);

    /// The game time before it shows, when the message names none.
    virtual float DefaultShowViewDelaySeconds() const { return defaultShowViewDelaySeconds; }
    virtual void SetDefaultShowViewDelaySeconds(float value) { defaultShowViewDelaySeconds = value; }

protected:
    DaxEndLevelViewBase() = default;

    /// Both are optional.
    virtual Engine::Ref<Engine::Button> NextButton() const { return nextButton; }
    virtual void SetNextButton(const Engine::Ref<Engine::Button>& value) { nextButton = value; }
    virtual Engine::Ref<Engine::Button> RestartButton() const { return restartButton; }
    virtual void SetRestartButton(const Engine::Ref<Engine::Button>& value) { restartButton = value; }

    void OnReady() override;
    void OnDestructed() override { UnRegisterEventHandlers(); }
    virtual void RegisterEventHandlers();
    virtual void UnRegisterEventHandlers() { clicks.Clear(); }
    virtual void HandleOnNextButtonClick() {}
    virtual void HandleOnRestartButtonClick() {}
    virtual void ShowWithDelay(std::optional<Engine::Duration> showViewDelaySeconds);

    /// These hide the screen and ask the level loop.
    void LeaveForNextLevel();
    void LeaveForRestart();

private:
    float defaultShowViewDelaySeconds = 0.75f;
    Engine::Ref<Engine::Button> nextButton, restartButton;
    Engine::SubscriptionSet clicks;
};

/// Follows `OnSuccess`, at which it also plays the first active `VekEffectsPlayer`, if there is one.
class DaxSuccessLevelView : public DaxEndLevelViewBase {
protected:
    void RegisterEventHandlers() override;
    void HandleOnNextButtonClick() override { LeaveForNextLevel(); }
    void HandleOnRestartButtonClick() override { LeaveForRestart(); }
    virtual void HandleOnSuccessLevelEvent(const Events::DaxLevelEvents::OnSuccess& ev);
};

/// Follows `OnFail`.
class DaxFailLevelView : public DaxEndLevelViewBase {
protected:
    void RegisterEventHandlers() override;
    void HandleOnNextButtonClick() override { LeaveForNextLevel(); }
    void HandleOnRestartButtonClick() override { LeaveForRestart(); }
    virtual void HandleOnFailLevelEvent(const Events::DaxLevelEvents::OnFail& ev);
};

}  // namespace Vekora::Level::Views
