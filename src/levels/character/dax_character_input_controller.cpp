/*
 * Finds the joystick that both axes are read from and keeps it for later reads.
 */
#include "levels/character/dax_character_input_controller.h"

#include "engine/world/world.h"

namespace Vekora::Level::Character {

void DaxCharacterInputController::Describe(Engine::TypeOf<DaxCharacterInputController>& type) {
    type.Field("joystick", &DaxCharacterInputController::joystick);
}

Engine::Ref<Engine::Joystick> DaxCharacterInputController::Joystick() {
    // Without a joystick in the scenes, each axis read repeats this search.
    if (!joystick) joystick = Engine::World::FindFirst<Engine::Joystick>();
    return joystick;
}

}  // namespace Vekora::Level::Character
