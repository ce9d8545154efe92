#pragma once

#include "engine/world/behaviour.h"

namespace Vekora::UI {

/// Plays a prepared effect by activating its object. An effect that is to play again must deactivate itself.
class VekEffectsPlayer : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<VekEffectsPlayer>& type);

    void Play() { effects->SetActive(true); }
    /// Moves it to that point of the world first.
    void PlayAt(Engine::Vector3 position);

private:
    Engine::Ref<Engine::SceneObject> effects;  ///< Must be set, and is normally inactive.
};

}  // namespace Vekora::UI
