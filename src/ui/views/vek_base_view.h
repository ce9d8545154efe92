#pragma once

#include "engine/ui/canvas.h"

namespace Vekora::UI {

class IVekBaseView {
public:
    virtual ~IVekBaseView() = default;
    virtual void HideInstantly() = 0;
    virtual void Show() = 0;
    virtual void ShowInstantly() = 0;
};

/// A screen or an overlay that is shown and hidden through a canvas group. `Show` and `Hide` complete the fade that is
/// running and start their own, in unscaled time; the instant forms leave the alpha and any fade alone.
class VekBaseView : public Engine::Behaviour, public virtual IVekBaseView {
public:
    static constexpr float FadeSeconds = 0.25f;

    static void Describe(Engine::TypeOf<VekBaseView>& type);

    /// Locks its controls at once; at the end of the fade it lets pointers through and switches its object off.
    virtual void Hide();
    void HideInstantly() override;
    /// Switches its object on at once; it stops pointers from the end of the fade.
    void Show() override;
    void ShowInstantly() override;

protected:
    /// Whether showing and hiding may switch the view's own scene object.
    virtual bool CanChangeVisibilitySelf() const { return canChangeVisibilitySelf; }
    virtual void SetCanChangeVisibilitySelf(bool value) { canChangeVisibilitySelf = value; }
    /// The one that was set, or else that of its own object, which is added if need be.
    virtual Engine::Ref<Engine::CanvasGroup> CanvasGroup();
    virtual void ChangeVisibilitySelf(bool value);

private:
    void Fade(bool isFadeIn);

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    bool canChangeVisibilitySelf = true;
    bool isLatestFadeIn = false;
};

/// An overlay that lies above every other canvas, fully shown, from its creation to its destruction.
class VekBootView : public VekBaseView {
public:
    static void Describe(Engine::TypeOf<VekBootView>& type);

protected:
    /// The one that was set, or else that of its own object, which is added if need be.
    virtual Engine::Ref<Engine::Canvas> Canvas();
    void OnCreated() override;
    void OnDestructed() override { Cover(false); }

private:
    void Cover(bool value);

    Engine::Ref<Engine::Canvas> canvas;
};

}  // namespace Vekora::UI
