#pragma once

#include <optional>

#include "engine/ui/pointer.h"

namespace Engine {

/// An on-screen stick. The circle within its rectangle is its reach, and it follows the first finger put on it.
class Joystick final : public PointerHandler {
public:
    static void Describe(TypeOf<Joystick>& type);

    /// No longer than 1, and zero while it is not held.
    Vector2 Direction() const { return direction; }
    float Horizontal() const { return direction.x; }
    float Vertical() const { return direction.y; }

    void OnPointerDown(const Touch& touch) override;
    void OnPointerMove(const Touch& touch) override;
    void OnPointerUp(const Touch& touch) override;

protected:
    void OnDeactivated() override { Release(); }

private:
    void Deflect(Vector2 deflection);
    void Release();

    Ref<RectTransform> handle;  ///< The knob, anchored to the middle. Optional.
    float handleRange = 0.6f;   ///< How far the knob travels, as a fraction of the reach.
    float deadZone = 0.05f;     ///< A smaller deflection counts as none.
    Vector2 direction{0};
    std::optional<int> finger;
};

}  // namespace Engine
