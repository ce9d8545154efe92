#pragma once

#include <optional>

#include "engine/ui/rect_transform.h"
#include "engine/world/behaviour.h"

namespace Engine {

enum class CanvasMode {
    Screen,  ///< Lies over the whole screen.
    World,   ///< Is drawn where the camera sees its object, upright, and smaller from afar.
};
void Describe(TypeOf<CanvasMode>& type);

/// Shows the images and texts at and below its object, parents first, while it is running. Its units are the pixels of
/// a screen of the reference size, scaled so that all of that fits the real screen.
///
/// A screen canvas places its own transform. A canvas below another one is an ordinary element of that, except that a
/// sorting order other than 0 lifts it out of the drawing order.
class Canvas final : public Behaviour {
public:
    static void Describe(TypeOf<Canvas>& type);

    CanvasMode Mode() const { return mode; }
    /// A higher one is drawn later and touched first. Among equals, world canvases come first, the farthest before the
    /// others, and then screen canvases in the order they began to run.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    /// Screen pixels to a unit.
    float ScaleFactor() const;
    bool IsNested() const;
    /// Whether it is a screen canvas that is below no other.
    bool FillsScreen() const { return mode == CanvasMode::Screen && !IsNested(); }
    /// What a screen canvas offers its children, around the middle of the screen.
    Rect Area() const;

    /// Where a world canvas appears.
    struct Projection {
        Vector2 position;
        float distance, scale, alpha;
    };
    /// Absent behind the camera, beyond the greatest distance and without a camera.
    std::optional<Projection> Project() const;

    static Roster<Canvas>& Running();
    /// Places the screen canvases anew if the screen has changed its size.
    static void FollowScreen();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void FitToScreen();

    CanvasMode mode = CanvasMode::Screen;
    int sortingOrder = 0;
    Vector2 referenceSize{540, 960};
    float maxAspect = 0;  ///< Width over height. On a wider screen the area is a column in the middle; 0 is no limit.
    float fullSizeDistance = 10;  ///< From the camera, in world units: where a world canvas has the scale 1.
    float minScale = 0.5f, maxScale = 1.25f;
    float maxDistance = 150;  ///< It fades out over the last tenth of this.
    RosterPlace amongRunning;
};

/// Fades, locks or lets pointers through everything at and below its object. Groups within groups multiply.
class CanvasGroup final : public Behaviour {
public:
    static void Describe(TypeOf<CanvasGroup>& type);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    /// When off, its controls still stop a pointer but do not respond.
    bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool value) { isInteractable = value; }
    /// When off, pointers reach what is behind it. The alpha has no say in that.
    bool BlocksRays() const { return blocksRays; }
    void SetBlocksRays(bool value) { blocksRays = value; }

private:
    float alpha = 1;
    bool isInteractable = true;
    bool blocksRays = true;
};

}  // namespace Engine
