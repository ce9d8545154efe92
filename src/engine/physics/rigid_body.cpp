/*
 * Keeps a body's pose in double precision beside the transform that other code sees, and carries
 * changes both ways. The transform as last read or written is remembered, and whatever differs
 * from that counts as set by others. A step runs BeginStep, then Coast or the solver, then Show;
 * between steps Show blends the last two poses.
 */
#include "engine/physics/rigid_body.h"

#include <stdexcept>

#include "engine/physics/simulation.h"
#include "engine/physics/solver.h"

namespace Engine {

using namespace Physics::Detail;

namespace {

Vector3 Finite(Vector3 velocity) {
    if (any(isnan(velocity)) || any(isinf(velocity))) throw std::invalid_argument("A body's velocity must be finite");
    return velocity;
}

}  // namespace

void Describe(TypeOf<Axes>& type) {
    type.Value("None", Axes::None).Value("X", Axes::X).Value("Y", Axes::Y).Value("Z", Axes::Z);
    type.Value("XY", Axes::XY).Value("XZ", Axes::XZ).Value("YZ", Axes::YZ).Value("All", Axes::All);
}

void RigidBody::Describe(TypeOf<RigidBody>& type) {
    type.OnePerObject()
        .Property("mass", &RigidBody::Mass, &RigidBody::SetMass)
        .Field("hasGravity", &RigidBody::hasGravity)
        .Field("isKinematic", &RigidBody::isKinematic)
        .Field("isInterpolated", &RigidBody::isInterpolated)
        .Field("frozenPosition", &RigidBody::frozenPosition)
        .Field("frozenRotation", &RigidBody::frozenRotation);
}

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

Vector3 RigidBody::Position() {
    if (!IsRunning()) return GetTransform().Position();
    FollowTransform();
    return pose.position;
}

void RigidBody::SetPosition(Vector3 value) {
    GetTransform().SetPosition(value);
    FollowTransform();
    // Set outright, because FollowTransform passes over an axis whose new value equals the shown
    // one, although the body may be ahead there.
    pose.position = previousPose.position = value;
}

void RigidBody::SetVelocity(Vector3 value) { velocity = Finite(value); }
void RigidBody::SetAngularVelocity(Vector3 value) { spin = radians(glm::dvec3(Finite(value))); }

void RigidBody::SetMass(float value) {
    // NaN fails this test too and is turned away with 0 and below.
    if (value > 0) {
        mass = value;
    } else {
        throw JsonError("the mass must be above 0");
    }
}

void RigidBody::OnActivated() {
    JumpToTransform();
    Simulation::Current().Add(*this);
}

void RigidBody::OnDeactivated() { Simulation::Current().Remove(*this); }

void RigidBody::FollowTransform() {
    // Axis by axis: code that steers sideways writes the other two back as it read them, one step behind the body.
    const Vector3 position = GetTransform().Position();
    for (int axis = 0; axis < 3; ++axis) {
        // With the body at x 1 but shown at 0.9, code that writes back x 0.9 and y 2 moves y to 2
        // and leaves x at 1.
        if (position[axis] != shownPosition[axis]) pose.position[axis] = previousPose.position[axis] = position[axis];
    }
    if (const Quaternion rotation = GetTransform().Rotation(); rotation != shownRotation) {
        pose.rotation = previousPose.rotation = rotation;
    }
    NoteShown();
}

void RigidBody::JumpToTransform() {
    NoteShown();
    pose = previousPose = {shownPosition, shownRotation};
}

void RigidBody::BeginStep(Vector3 gravity) {
    if (isKinematic) return JumpToTransform();
    FollowTransform();
    previousPose = pose;
    // Velocity changes before the body moves, so one that starts at rest already falls in its
    // first step. Freezing comes after, or gravity would leak into a frozen axis.
    if (hasGravity) velocity += glm::dvec3(gravity) * StepSeconds;
    velocity *= Freedom(frozenPosition);
    spin *= Freedom(frozenRotation);
}

void RigidBody::Coast() {
    pose.position += velocity * StepSeconds;
    // Without spin there is no axis to divide out. Multiplying from the left turns the body about
    // world axes, and normalizing keeps rounding errors from piling up.
    if (const double rate = length(spin); rate > 0) {
        pose.rotation = normalize(angleAxis(rate * StepSeconds, spin / rate) * pose.rotation);
    }
}

void RigidBody::Show(double blend) {
    if (isKinematic) return;
    // First takes in what others have set, which the writes below would otherwise undo.
    FollowTransform();
    const Vector3 position = previousPose.position + (pose.position - previousPose.position) * blend;
    if (position != shownPosition) GetTransform().SetPosition(position);
    const Quaternion rotation(
        pose.rotation == previousPose.rotation ? pose.rotation : slerp(previousPose.rotation, pose.rotation, blend));
    if (rotation != shownRotation) GetTransform().SetRotation(rotation);
    // Read back from the transform, so that the next FollowTransform does not take these writes
    // for someone else's.
    NoteShown();
}

void RigidBody::NoteShown() {
    shownPosition = GetTransform().Position();
    shownRotation = GetTransform().Rotation();
}

}  // namespace Engine
