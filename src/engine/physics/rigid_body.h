#pragma once

#include <memory>

#include "engine/world/behaviour.h"

namespace Engine {

namespace Physics::Detail {
class Simulation;
class Solid;

/// A placement in double precision, so that small steps add up exactly however far from the origin they are taken.
struct Pose {
    glm::dvec3 position;
    glm::dquat rotation = NoRotation;
};
}  // namespace Physics::Detail

/// A set of world axes.
enum class Axes { None, X, Y, XY, Z, XZ, YZ, All };
void Describe(TypeOf<Axes>& type);

/// Moves its object in the fixed steps. A body is never damped and never falls asleep: left alone, it covers velocity
/// times time. Its shape is that of the colliders on its object and below; without any it passes through everything.
///
/// Between steps the transform is interpolated, and so trails the body by one step. Setting the transform puts the
/// body there at once, whatever lies between; the next step pushes it out of what it overlaps there, by the shortest
/// way. So a wall stops one that is walked by less than half its own width a step.
class RigidBody final : public Behaviour {
public:
    static void Describe(TypeOf<RigidBody>& type);

    RigidBody();
    ~RigidBody() override;

    /// Where the latest step, or whoever set the transform since, has left it.
    Vector3 Position();
    void SetPosition(Vector3 value);

    /// World units a second. Like the two below, the setter throws for a value that is not finite.
    Vector3 Velocity() const { return velocity; }
    void SetVelocity(Vector3 value);
    /// At once, whatever the mass.
    void ChangeVelocity(Vector3 change) { SetVelocity(Velocity() + change); }
    /// Degrees a second about each world axis.
    Vector3 AngularVelocity() const { return degrees(spin); }
    void SetAngularVelocity(Vector3 value);

    /// The constraints: the axes that it cannot move along, and those that it cannot turn about.
    void SetFrozenPosition(Axes value) { frozenPosition = value; }
    void SetFrozenRotation(Axes value) { frozenRotation = value; }

    void SetHasGravity(bool value) { hasGravity = value; }
    /// A kinematic body goes only where its transform is put. It pushes other bodies and enters zones.
    void SetKinematic(bool value) { isKinematic = value; }
    void SetInterpolated(bool value) { isInterpolated = value; }
    /// It must be above 0.
    float Mass() const { return mass; }
    void SetMass(float value);

private:
    friend class Physics::Detail::Simulation;

    void OnActivated() override;
    void OnDeactivated() override;

    /// Takes over what others have changed in the transform.
    void FollowTransform();
    void JumpToTransform();
    void BeginStep(Vector3 gravity);
    /// The step of a body that can touch nothing.
    void Coast();
    /// Puts the transform that share of the way through the latest step.
    void Show(double blend);
    void NoteShown();

    float mass = 1;
    bool hasGravity = true;
    bool isKinematic = false;
    bool isInterpolated = true;
    Axes frozenPosition = Axes::None, frozenRotation = Axes::None;

    glm::dvec3 velocity;
    glm::dvec3 spin;  ///< Radians a second.
    Physics::Detail::Pose pose, previousPose;
    Vector3 shownPosition;
    Quaternion shownRotation = NoRotation;
    std::unique_ptr<Physics::Detail::Solid> solid;  ///< Only while it has colliders and something can collide.
    RosterPlace amongBodies;
};

}  // namespace Engine
