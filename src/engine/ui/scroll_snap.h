#pragma once

#include <optional>
#include <vector>

#include "engine/assets/template.h"
#include "engine/ui/pointer.h"

namespace Engine {

/// A row of panels that is dragged sideways and comes to rest with one of them in the middle. The panels are the
/// children of its object, and nothing of them is drawn or touched outside its rectangle. It moves in unscaled time.
class ScrollSnap final : public PointerHandler {
public:
    static void Describe(TypeOf<ScrollSnap>& type);

    /// Adds a copy of the template as the last panel.
    Ref<SceneObject> AddToBack(const Template& panel);
    std::vector<Ref<SceneObject>> Panels() const;

    /// The panel nearest to the middle at this moment; 0 without panels.
    int CenteredIndex() const { return Clamped(Truncate(std::round(position))); }
    /// Glides to a panel. The index is clamped to those there are.
    void ScrollTo(int index) { target = Clamped(index); }

    void OnPointerDown(const Touch& touch) override;
    void OnPointerMove(const Touch& touch) override;
    void OnPointerUp(const Touch& touch) override;
    bool TakesOverDrags() const override { return true; }

protected:
    void OnCreated() override { Arrange(); }

private:
    struct Drag {
        int finger;
        float grip;          ///< The point of the row that the finger holds, in panels.
        float lastPosition;  ///< That of the row one frame ago.
        float speed = 0;     ///< Panels a second, smoothed.
    };

    void OnFrame() override;
    int Clamped(int index) const;
    /// How many panels from the middle a point of the screen is.
    float PanelsFromMiddle(Vector2 point) const;
    void Arrange();

    float spacing = 180;  ///< From the middle of one panel to that of the next.
    float position = 0;   ///< The index that is in the middle, with its fraction.
    int target = 0;
    std::optional<Drag> drag;
};

}  // namespace Engine
