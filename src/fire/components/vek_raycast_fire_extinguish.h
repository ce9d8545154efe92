#pragma once

#include "core/messages/vek_events.h"
#include "engine/world/behaviour.h"

namespace Vekora::FireSystem {

/// Makes every fire cool its grid around a world point.
struct VekFireExtinguishHitEvent : VekBaseEvent {
    float Strength = 0;
    Engine::Vector3 Position;
};

/// Sprays along its forward axis: in every fixed step it announces where it hits, with strength 1.
class VekRaycastFireExtinguish : public Engine::Behaviour {
public:
    static constexpr float Reach = 100;

protected:
    void OnFixedStep() override;
};

}  // namespace Vekora::FireSystem
