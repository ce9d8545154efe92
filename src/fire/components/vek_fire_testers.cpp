/*
 * Tries a fire out by hand: in each frame one tester turns control clicks into world points with a
 * ray from the main camera and lights or cools the fire there, while the other reads the damage at
 * its own place and logs it.
 */
#include "fire/components/vek_fire_testers.h"

#include <optional>

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/text/number_text.h"
#include "engine/world/world.h"

namespace Vekora::FireSystem {

using namespace Engine;

namespace {

constexpr float ClickReach = 100;
constexpr float ClickCooling = 50;

std::optional<RayHit> ControlClick(Key button) {
    // The input is tested first, so that no ray is cast in frames without a click.
    if (!Input::WasPressed(button) || !Input::IsHeld(Key::LeftControl)) return std::nullopt;
    const Ref<Camera> camera = Camera::Main();
    return camera ? Physics::CastRay(camera->ScreenPointToRay(Input::MousePosition()), ClickReach) : std::nullopt;
}

}  // namespace

void VekFireCreatorTester::Describe(TypeOf<VekFireCreatorTester>& type) {
    type.Field("isEnabled", &VekFireCreatorTester::isEnabled).Field("target", &VekFireCreatorTester::target);
}

void VekFireCreatorTester::OnFrame() {
    const Ref<VekFireCreator> fire = isEnabled ? Target() : nullptr;
    if (!fire) return;
    if (const auto hit = ControlClick(Key::LeftMouse)) fire->StartFireAtWorldPosition(hit->point, 1);
    if (const auto hit = ControlClick(Key::RightMouse)) fire->CoolWorldPosition(hit->point, ClickCooling);
}

Ref<VekFireCreator> VekFireDamageTester::FireCreator() {
    // While the scene has no fire component, the search runs again in each frame; once one is
    // found, the reference is kept.
    if (!fireCreator) fireCreator = World::FindFirst<VekFireCreator>();
    return fireCreator;
}

void VekFireDamageTester::OnFrame() {
    const Ref<VekFireCreator> fire = FireCreator();
    const float damage = fire ? fire->GetDamage(GetTransform().Position()) : 0;
    if (damage > 0) Log::Information("Damage: " + NumberText::General(damage));
}

}  // namespace Vekora::FireSystem
