#pragma once

#include "engine/world/behaviour.h"

namespace Engine {

enum class LightKind {
    Directional,  ///< Shines along its forward axis, like the sun. The strongest one of a scene counts.
    Point,        ///< Shines from its position, and fades to nothing at its range.
};
void Describe(TypeOf<LightKind>& type);

class Light final : public Behaviour {
public:
    static void Describe(TypeOf<Light>& type);

    static Roster<Light>& Running();

    LightKind Kind() const { return kind; }
    void SetKind(LightKind value) { kind = value; }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Intensity() const { return intensity; }
    void SetIntensity(float value) { intensity = value; }
    float Range() const { return range; }
    void SetRange(float value) { range = value; }

private:
    void OnActivated() override { Running().Add(*this, amongRunning); }
    void OnDeactivated() override { Running().Remove(amongRunning); }

    LightKind kind = LightKind::Directional;
    Color color;
    float intensity = 1;
    float range = 10;
    RosterPlace amongRunning;
};

}  // namespace Engine
