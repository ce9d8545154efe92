#pragma once

#include <span>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace Engine {

/// The light of one frame, worked out from the scene's `Environment` and its directional light.
struct Lighting {
    explicit Lighting(const Camera& camera);

    Vector3 skyTop, skyHorizon, skyBelow;
    float skyScale = 1;  ///< One over the sine of the sky's angle.
    /// The share of fog at a depth is `depth * fog.x + fog.y`.
    Vector2 fog;
    float sightDistance = Infinity;

    Vector3 ambientSky, ambientGround;
    Vector3 sunColor;
    Vector3 toSun = WorldUp;
};

/// Adds the scene's running point lights.
void SubmitPointLights(DrawList& list);

/// Fills `chosen` with the lights that do most for what is inside `bounds`, and returns how many there are. Lights
/// that are close together become one, so that a crowd of them, as in a fire, gives a steady glow.
std::size_t ChooseLights(std::span<const PointLight> lights, const Bounds& bounds, std::span<PointLight> chosen);

}  // namespace Engine
