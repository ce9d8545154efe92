#pragma once

#include <optional>

#include "engine/maths/maths.h"
#include "engine/types/describe.h"

namespace Vekora {

/// The root of every message on the bus. A message is made for one publication, and no receiver keeps it.
struct VekBaseEvent {};

struct VekGameIsStartedEvent : VekBaseEvent {};

struct VekTimeIsUpEvent : VekBaseEvent {};

/// What the scenario's outcomes share; only a base.
struct VekScenarioEvent : VekBaseEvent {
    static void Describe(Engine::TypeOf<VekScenarioEvent>& type) { type.Abstract(); }

    int NextScene = 0;

protected:
    VekScenarioEvent() = default;
};

struct VekScenarioFailedEvent : VekScenarioEvent {
    VekScenarioFailedEvent() = default;
};

struct VekScenarioSucceededEvent : VekScenarioEvent {
    VekScenarioSucceededEvent() = default;

    std::optional<Engine::Vector3> Position;
};

}  // namespace Vekora
