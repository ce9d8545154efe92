#pragma once

#include "engine/world/behaviour.h"

/// Start points. One on a burnable object, or below it, lights the fire as soon as the grid is there.
namespace Vekora::FireSystem {

class IVekFireStartPositionSetter {
public:
    virtual ~IVekFireStartPositionSetter() = default;
    /// A world point.
    virtual Engine::Vector3 FireStartPosition() const = 0;
    virtual void SetFireStartPosition(Engine::Vector3 value) = 0;
    /// Works out a new start position, and keeps the old one if it finds none.
    virtual void Execute() = 0;
};

class VekFireStartPositionSetter : public Engine::Behaviour, public virtual IVekFireStartPositionSetter {
public:
    static void Describe(Engine::TypeOf<VekFireStartPositionSetter>& type);

    Engine::Vector3 FireStartPosition() const override { return fireStartPosition; }
    void SetFireStartPosition(Engine::Vector3 value) override { fireStartPosition = value; }

protected:
    VekFireStartPositionSetter() = default;

private:
    Engine::Vector3 fireStartPosition;
};

/// The nearest point of the box around the first collider that a growing sphere meets, whatever its object.
class VekNearestColliderFireStartPositionSetter : public VekFireStartPositionSetter {
public:
    static constexpr float LargestRadius = 50;

    void Execute() override;
};

/// A random vertex of the object's mesh, or else of the first mesh below it.
class VekRandomMeshFilterFireStartPositionSetter : public VekFireStartPositionSetter {
public:
    void Execute() override;
};

}  // namespace Vekora::FireSystem
