/*
 * Registers the names under which lights and their kinds are described, and holds the one roster
 * that lights join on activation and leave on deactivation.
 */
#include "engine/render/light.h"

#include "engine/object/per_run.h"

namespace Engine {

void Describe(TypeOf<LightKind>& type) {
    type.Value("Directional", LightKind::Directional).Value("Point", LightKind::Point);
}

void Light::Describe(TypeOf<Light>& type) {
    type.Field("kind", &Light::kind)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range);
}

Roster<Light>& Light::Running() {
    static PerRun<Roster<Light>> running;
    return *running;
}

}  // namespace Engine
