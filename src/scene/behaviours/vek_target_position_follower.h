#pragma once

#include "engine/world/behaviour.h"

namespace Vekora {

/// Glides after its target, at an offset along the world's axes.
class VekTargetPositionFollower : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<VekTargetPositionFollower>& type);

    Engine::Vector3 Offset() const { return offset; }
    void SetOffset(Engine::Vector3 value) { offset = value; }
    Engine::Ref<Engine::Transform> Target() const { return target; }
    void SetTarget(const Engine::Ref<Engine::Transform>& value) { target = value; }

    /// Looks steeply down from behind.
    void ResetCamera();
    /// Looks from a lower angle, and moves further back and aside with every call.
    void SetCamera();

protected:
    void OnLateFrame() override;

private:
    Engine::Vector3 offset;
    Engine::Ref<Engine::Transform> target;
    Engine::Vector3 velocity;
};

}  // namespace Vekora
