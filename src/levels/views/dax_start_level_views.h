#pragma once

#include "engine/ui/button.h"
#include "levels/dax_level_events.h"
#include "levels/views/dax_base_view.h"

namespace Vekora::Level::Views {

/// The screen before a level. It shows when a level loads, though not for the scene that it is part of: there it
/// looks as it was authored.
class DaxStartLevelViewBase : public DaxBaseView {
public:
    static void Describe(Engine::TypeOf<DaxStartLevelViewBase>& type);

    /// Hides, and publishes `OnStart`.
    virtual void StartLevel();
    void Show() override;

protected:
    DaxStartLevelViewBase() = default;

    /// When on, it never shows, and starts the level as soon as it is ready.
    virtual bool IsAutoSkipEnabled() const { return isAutoSkipEnabled; }

    void OnReady() override;
    void OnDestructed() override { UnRegisterEventHandlers(); }
    virtual void RegisterEventHandlers();
    virtual void UnRegisterEventHandlers() {}
    virtual void HandleOnLoadLevelEvent(const Events::DaxLevelEvents::OnLoad&) { Show(); }

private:
    bool isAutoSkipEnabled = false;
};

/// Tap to play: starts the level in the first frame in which the pointer is held, anywhere, once for each activation.
class DaxStartLevelView : public DaxStartLevelViewBase {
public:
    virtual bool IsInvokedStartLevel() const { return isInvokedStartLevel; }
    void StartLevel() override;

protected:
    virtual void SetIsInvokedStartLevel(bool value) { isInvokedStartLevel = value; }
    void OnActivated() override { SetIsInvokedStartLevel(false); }
    void OnFrame() override;

private:
    bool isInvokedStartLevel = false;
};

/// Starts the level when its button is clicked.
class DaxStartLevelButtonView : public DaxStartLevelViewBase {
public:
    static void Describe(Engine::TypeOf<DaxStartLevelButtonView>& type);

protected:
    Engine::Ref<Engine::Button> Button() const { return button; }
    void SetButton(const Engine::Ref<Engine::Button>& value) { button = value; }

    void RegisterEventHandlers() override;
    void UnRegisterEventHandlers() override { click.End(); }

private:
    Engine::Ref<Engine::Button> button;  ///< Optional.
    Engine::Subscription click;
};

}  // namespace Vekora::Level::Views
