#pragma once

#include "engine/assets/data_asset.h"
#include "engine/world/behaviour.h"
#include "game/runner/character.h"

namespace Engine {
class MeshRenderer;
class RigidBody;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Vekora::Brisko {

/// An opponent. It runs straight ahead at one speed, and is hidden while it is far from the player.
class AIController : public Engine::Behaviour, public virtual ICharacter {
public:
    static void Describe(Engine::TypeOf<AIController>& type);

    /// Every fixed step sets it to 35 again.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

protected:
    void OnReady() override;
    void OnDestructed() override { UnRegisterEventHandlers(); }
    virtual void RegisterEventHandlers();
    virtual void UnRegisterEventHandlers() { restart.End(); }

private:
    void OnFixedStep() override;
    void SetVisible(bool value);
    /// Opponents stay where they are: the scene that follows has new ones.
    void SetPositionZero() {}

    float speed = 0;
    Engine::Ref<Engine::Transform> playerTransform;
    Engine::Ref<Engine::SkinnedMeshRenderer> aiMesh;
    Engine::Ref<Engine::MeshRenderer> aiShadow;
    Engine::Ref<Engine::SceneObject> trailVisible;
    Engine::Vector3 movement;
    Engine::Ref<Engine::RigidBody> rb;
    Engine::Subscription restart;
};

/// Speeds of an opponent, for designers. The game does not act on them.
struct AICustomerAsset : Engine::DataAsset {
    static void Describe(Engine::TypeOf<AICustomerAsset>& type);

    float _speed = 0;
    float _randomSpeed = 0;
};

}  // namespace Vekora::Brisko
