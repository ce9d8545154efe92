#pragma once

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "ui/popups/vek_popup.h"

namespace Vekora::UI {

class IVekPopupSourceFollower {
public:
    virtual ~IVekPopupSourceFollower() = default;
};

/// Keeps the popup on its object over that popup's source on the screen, and scales it with the screen's height. It
/// does nothing without a popup, a source, a camera or a rectangle that has a height.
class VekPopupSourceFollower : public Engine::Behaviour, public virtual IVekPopupSourceFollower {
public:
    static void Describe(Engine::TypeOf<VekPopupSourceFollower>& type);

protected:
    /// The one that was set, or else the main camera.
    virtual Engine::Ref<Engine::Camera> Camera();
    virtual void SetCamera(const Engine::Ref<Engine::Camera>& value) { cam = value; }
    /// Of the scale that it was created with.
    virtual float ScaleFactor() const { return scaleFactor; }
    virtual void SetScaleFactor(float value) { scaleFactor = value; }
    /// In pixels, added after the projection.
    virtual Engine::Vector3 ScreenOffset() const { return screenOffset; }
    virtual void SetScreenOffset(Engine::Vector3 value) { screenOffset = value; }
    /// In world units, added before it.
    virtual Engine::Vector3 SourceOffset() const { return sourceOffset; }
    virtual void SetSourceOffset(Engine::Vector3 value) { sourceOffset = value; }

    void OnCreated() override;
    void OnLateFrame() override;

private:
    Engine::Vector3 sourceOffset{1, 3, 0};
    Engine::Vector3 screenOffset;
    float scaleFactor = 0.5f;
    Engine::Ref<Engine::Camera> cam;
    float heightToScreenHeightRatio = 0;
    Engine::Ref<IVekPopup> popup;
    Engine::Ref<Engine::RectTransform> rectTransform;
};

}  // namespace Vekora::UI
