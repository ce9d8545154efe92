/*
 * Drives an opponent forward in every fixed step and shows or hides it by its distance from the
 * player along z.
 */
#include "game/race/ai_controller.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/world.h"
#include "game/hud/ui_manager.h"

namespace Vekora::Brisko {

void AIController::Describe(Engine::TypeOf<AIController>& type) {
    type.Field("aiMesh", &AIController::aiMesh)
        .Field("aiShadow", &AIController::aiShadow)
        .Field("trailVisible", &AIController::trailVisible);
}

void AIController::OnReady() {
    // The scene must hold an object named "You" by now, since the result is used without a test.
    playerTransform = Engine::World::Find("You")->GetTransform();
    rb = GetComponent<Engine::RigidBody>();
    RegisterEventHandlers();
}

void AIController::RegisterEventHandlers() {
    restart = UIManager::SetPositionEvent->Subscribe(this, &AIController::SetPositionZero);
}

void AIController::OnFixedStep() {
    speed = 35;
    // With a fixed step of 0.02 s this gives 35 * 0.02 * 10 = 7 units a second. Another step
    // length gives another velocity.
    movement = Engine::WorldForward * speed * Engine::Time::FixedDelta * 10.0f;
    rb->SetVelocity(movement);

    // Between the two ranges nothing changes, so an opponent at the edge does not flicker.
    const float own = GetTransform().Position().z, player = playerTransform->Position().z;
    // Positive when the opponent is ahead. A lead of 65 or -12 hides it and one of 30 shows it,
    // while 55 or -5 leaves it as it was.
    const float lead = own - player;
    if (lead > 60 || own + 10 < player) {
        SetVisible(false);
    } else if (lead > 0 && lead < 50) {
        SetVisible(true);
    }
}

// Only the visible parts are switched. The opponent's own object is left alone, so it keeps
// running while hidden and can reappear.
void AIController::SetVisible(bool value) {
    aiMesh->SetEnabled(value);
    aiShadow->SetEnabled(value);
    trailVisible->SetActive(value);
}

void AICustomerAsset::Describe(Engine::TypeOf<AICustomerAsset>& type) {
    type.Field("_speed", &AICustomerAsset::_speed).Field("_randomSpeed", &AICustomerAsset::_randomSpeed);
}

}  // namespace Vekora::Brisko
