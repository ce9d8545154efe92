/*
 * Shows a prepared effect by activating its object, where it stands or at a given point.
 */
#include "ui/effects/vek_effects_player.h"

namespace Vekora::UI {

void VekEffectsPlayer::Describe(Engine::TypeOf<VekEffectsPlayer>& type) {
    type.Field("effects", &VekEffectsPlayer::effects)
        .Operation("Play", &VekEffectsPlayer::Play)
        .Operation("PlayAt", &VekEffectsPlayer::PlayAt);
}

void VekEffectsPlayer::PlayAt(Engine::Vector3 position) {
    // Moved before activation, so it does not start in its old place.
    effects->GetTransform().SetPosition(position);
    Play();
}

}  // namespace Vekora::UI
