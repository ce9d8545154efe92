#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace Vekora::Level::Views {

/// A level screen, faded through a canvas group in unscaled time. A new fade does not stop one that is running: both
/// go to their ends, and each does its last step.
class DaxBaseView : public Engine::Behaviour {
public:
    static constexpr float FadeSeconds = 0.25f;

    static void Describe(Engine::TypeOf<DaxBaseView>& type);

    /// Locks its controls at once; at the end of the fade it lets pointers through and switches its object off.
    virtual void Hide();
    /// Switches its object on at once; it stops pointers from the end of the fade.
    virtual void Show();

protected:
    /// Whether showing and hiding may switch the view's own scene object.
    virtual bool CanChangeVisibilitySelf() const { return canChangeVisibilitySelf; }
    virtual void SetCanChangeVisibilitySelf(bool value) { canChangeVisibilitySelf = value; }
    /// The one that was set, or else that of its own object, which is added if need be.
    virtual Engine::Ref<Engine::CanvasGroup> CanvasGroup();
    virtual void ChangeVisibilitySelf(bool value);

private:
    Engine::Tween Fade(bool isFadeIn);

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    bool canChangeVisibilitySelf = true;
};

/// These three only mark what a part of the interface is.
class DaxGameView : public DaxBaseView {};
class DaxInGameView : public DaxBaseView {};
class DaxMainMenuView : public Engine::Behaviour {};

}  // namespace Vekora::Level::Views
