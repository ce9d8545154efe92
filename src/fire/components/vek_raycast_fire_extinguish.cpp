/*
 * Casts a ray forward in each fixed step and publishes the hit point on the message bus, so the
 * sprayer needs no reference to a fire; a miss publishes nothing.
 */
#include "fire/components/vek_raycast_fire_extinguish.h"

#include "core/messages/vek_message_bus.h"
#include "engine/physics/physics.h"

namespace Vekora::FireSystem {

void VekRaycastFireExtinguish::OnFixedStep() {
    const auto hit = Engine::Physics::CastRay({GetTransform().Position(), GetTransform().Forward()}, Reach);
    if (hit) VekMessageBus::Publish(VekFireExtinguishHitEvent{.Strength = 1, .Position = hit->point});
}

}  // namespace Vekora::FireSystem
