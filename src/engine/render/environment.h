#pragma once

#include "engine/world/behaviour.h"

namespace Engine {

/// The sky, the fog and the light that comes from all around.
struct Atmosphere {
    Color skyTop{0.25f, 0.55f, 0.95f};
    Color skyHorizon{0.8f, 0.91f, 1};  ///< Also the colour of the fog.
    Color skyBelow{0.8f, 0.91f, 1};
    /// The angle above and below the horizon, in degrees, at which the sky has reached its other colours.
    float skyAngle = 30;

    /// Distances in front of the camera. There is no fog unless the end lies beyond the start; nothing is drawn
    /// beyond the end.
    float fogStart = 0, fogEnd = 0;

    /// On faces that look up and down. The directional light adds what brings an upward face to its own colour.
    Color ambientSky{0.68f, 0.7f, 0.76f};
    Color ambientGround{0.5f, 0.49f, 0.52f};
    /// How far the sky, the fog and the ambient light follow the directional light as it dims below 1: from 0 (not
    /// at all) to 1 (until they are multiplied by `dusk`).
    float dimming = 0.6f;
    Color dusk{0, 0, 0};
};

/// Gives the scene its atmosphere. Of several, the one that began running last counts.
class Environment final : public Behaviour, public Atmosphere {
public:
    static void Describe(TypeOf<Environment>& type);

    /// Empty when none is running.
    static Ref<Environment> Current();

private:
    void OnActivated() override;
    void OnDeactivated() override;

    RosterPlace amongRunning;
};

}  // namespace Engine
