#pragma once

#include <functional>
#include <optional>

#include "engine/world/transform.h"

/// How the hierarchy becomes places on the screen. Nothing of it is kept: it is worked out when a frame is drawn or a
/// pointer goes down or up, so an interface that only moves costs nothing.
namespace Engine::Detail {

/// The component of exactly the class `T` beside a transform, or the transform itself. It is much quicker than a search
/// that allows for subclasses.
template <class T>
    requires std::is_final_v<T>
T* FindPart(const Transform& transform) {
    const Type* const wanted = &TypeFor<T>();
    for (Component* component : transform.GetSceneObject().Components()) {
        if (&component->GetType() == wanted) return static_cast<T*>(component);
    }
    return nullptr;
}

/// Drawing also follows the pressed and the locked look of buttons, and passes over what has faded out.
enum class Purpose { Drawing, Pointing };

/// Where an element is on the screen, and what it has inherited.
struct Placement {
    /// Anything fainter changes no pixel, and is not drawn.
    static constexpr float FaintestAlpha = 0.5f / 255;

    static Placement Of(const Transform& transform, Purpose purpose = Purpose::Pointing);
    Placement OfChild(const Transform& child, Purpose purpose) const;

    Vector2 ToScreen(Vector2 local) const { return origin + axes * local; }
    /// Absent when it is scaled to nothing.
    std::optional<Vector2> ToLocal(Vector2 screen) const;
    /// The box around it.
    Rect ToScreen(const Rect& local) const;
    Rect ScreenRect() const { return ToScreen(rect); }
    bool Contains(Vector2 screen) const;
    /// Screen pixels to a unit, along the axis with more of them.
    float Scale() const { return std::max(length(axes[0]), length(axes[1])); }

    glm::mat2 axes{1};
    Vector2 origin{0};
    Rect rect;  ///< In the element's own space.
    Rect clip;  ///< In screen pixels.
    float canvasScale = 1;
    Color tint;
    bool isShown = true, blocksRays = true, isInteractable = true;
    bool isOnCanvas = false;
};

/// Shows every element of every canvas to `visit`, from the back to the front. `visit` must leave the hierarchy alone.
void VisitElements(Purpose purpose, const std::function<void(SceneObject&, const Placement&)>& visit);

}  // namespace Engine::Detail
