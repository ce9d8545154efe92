/*
 * Stores each placement relative to the parent and works out the world placement only when it is
 * read. Setters change the local values and mark the transform and its descendants stale; the next
 * read refreshes it, and its stale ancestors before it. World setters convert their value into the
 * parent's space and end in the local ones.
 */
#include "engine/world/transform.h"

#include <stdexcept>

#include "engine/types/describe.h"

namespace Engine {
namespace {

Vector3 DividedOrZero(Vector3 value, Vector3 divisor) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    return value;
}

}  // namespace

void Transform::Describe(TypeOf<Transform>& type) {
    type.Property("position", &Transform::Offset, &Transform::SetOffset)
        .Property("rotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .Property("scale", &Transform::LocalScale, &Transform::SetLocalScale);
}

void Transform::SetParent(const Ref<Transform>& newParent, Keep keep) {
    if (newParent.Get() == parent || IsBeingDestroyed()) return;
    if (newParent && newParent->IsBeingDestroyed()) throw std::logic_error("The new parent is being destroyed");
    // Catches the transform itself and all its descendants as new parent; a cycle would make Root
    // and Refresh recurse without end.
    for (const Transform* above = newParent.Get(); above; above = above->parent) {
        if (above == this) throw std::invalid_argument("A transform cannot be placed under itself");
    }

    // Taken before the move, which changes what these are derived from.
    const Vector3 position = Position(), scale = WorldScale();
    const Quaternion rotation = Rotation();
    GetSceneObject().MoveUnder(newParent.Get());
    if (keep == Keep::WorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        // With a local scale of 1, WorldScale shows what the new parents contribute. If the old
        // world scale was 6 and they contribute 2, the local scale becomes 3.
        SetLocalScale(Vector3(1));
        SetLocalScale(DividedOrZero(scale, WorldScale()));
    }
    // Comes last, so that hooks find the final placement.
    GetSceneObject().UpdateActivity();
}

Transform& Transform::Root() { return parent ? parent->Root() : *this; }

void Transform::SetOffset(Vector3 value) {
    offset = value;
    Invalidate();
}

void Transform::SetLocalRotation(Quaternion value) {
    localRotation = value;
    Invalidate();
}

void Transform::SetLocalScale(Vector3 value) {
    localScale = value;
    Invalidate();
}

void Transform::SetPosition(Vector3 value) { SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value); }

void Transform::SetRotation(Quaternion value) {
    SetLocalRotation(parent ? normalize(conjugate(parent->Rotation()) * value) : value);
}

Vector3 Transform::WorldScale() const {
    if (!parent) return localScale;
    // Turning the axes back leaves the scale on the diagonal; any skew lies beside it and is
    // dropped.
    const glm::mat3 unturned = mat3_cast(conjugate(Rotation())) * glm::mat3(LocalToWorld());
    return {unturned[0][0], unturned[1][1], unturned[2][2]};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Goes down from the root, undoing at each level what Refresh builds, in reverse: position,
    // rotation, scale.
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return DividedOrZero(conjugate(localRotation) * (inParent - LocalPosition()), localScale);
}

void Transform::Translate(Vector3 distance, Space space) {
    SetPosition(Position() + (space == Space::Self ? Rotation() * distance : distance));
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
    // The new turn is multiplied on the right and so acts in the transform's own space; a world
    // axis must be brought there first.
    const Vector3 ownAxis = space == Space::Self ? axis : conjugate(Rotation()) * axis;
    SetLocalRotation(normalize(localRotation * AngleAxis(degrees, ownAxis)));
}

void Transform::LookAt(Vector3 point) {
    if (!NearlyEqual(point, Position())) SetRotation(LookRotation(point - Position()));
}

void Transform::Invalidate() {
    // May stop here because a stale transform has only stale descendants. Refresh keeps that true
    // by refreshing the parent first.
    if (isStale) return;
    isStale = true;
    for (const Ref<Transform>& child : children) child->Invalidate();
}

void Transform::Refresh() const {
    const glm::mat3 axes = mat3_cast(localRotation);
    const Matrix4 local(Vector4(axes[0] * localScale.x, 0), Vector4(axes[1] * localScale.y, 0),
                        Vector4(axes[2] * localScale.z, 0), Vector4(LocalPosition(), 1));
    world.matrix = parent ? parent->LocalToWorld() * local : local;
    world.rotation = parent ? parent->Rotation() * localRotation : localRotation;
    // Counts refreshes, not changes: three setters between two reads raise it by one.
    ++world.revision;
    isStale = false;
}

}  // namespace Engine
