#pragma once

#include <cstdint>
#include <vector>

#include "engine/maths/maths.h"
#include "engine/world/scene_object.h"

namespace Engine {

enum class Space { Self, World };

/// What stays as it is when a transform changes its parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// The place of a scene object in the hierarchy and in space. Every scene object has exactly one.
class Transform : public Component {
public:
    static void Describe(TypeOf<Transform>& type);

    /// Empty for a root.
    Ref<Transform> Parent() const { return parent; }
    /// Becomes the last child of `newParent`, or a root of its scene when that is empty.
    void SetParent(const Ref<Transform>& newParent, Keep keep = Keep::WorldPlacement);
    Transform& Root();
    /// Active or not. The list changes with the hierarchy: copy it before a loop that may change that.
    const std::vector<Ref<Transform>>& Children() const { return children; }

    Vector3 LocalPosition() const { return LocalOrigin() + offset; }
    void SetLocalPosition(Vector3 value) { SetOffset(value - LocalOrigin()); }
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion value);
    Vector3 LocalEulerAngles() const { return ToEuler(localRotation); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value);

    Vector3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vector3 value);
    Quaternion Rotation() const { return World().rotation; }
    void SetRotation(Quaternion value);
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    /// Exact unless a turned child is skewed by an unevenly scaled parent.
    Vector3 WorldScale() const;

    Vector3 Right() const { return Rotation() * WorldRight; }
    Vector3 Up() const { return Rotation() * WorldUp; }
    Vector3 Forward() const { return Rotation() * WorldForward; }

    const Matrix4& LocalToWorld() const { return World().matrix; }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4(local, 1); }
    /// Along an axis that is scaled to nothing the result is 0.
    Vector3 InverseTransformPoint(Vector3 world) const;
    /// Changes whenever the world placement may have, so that a service can tell without comparing it.
    std::uint32_t Revision() const { return World().revision; }

    void Translate(Vector3 distance, Space space = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
    /// Does nothing for the point that it stands on.
    void LookAt(Vector3 point);

protected:
    /// The point of the parent's space that `Offset` is measured from. A subclass that has one of its own calls
    /// `Invalidate` when it moves.
    virtual Vector3 LocalOrigin() const { return {}; }
    Vector3 Offset() const { return offset; }
    void SetOffset(Vector3 value);
    void Invalidate();

private:
    friend class Hierarchy;
    friend class SceneObject;

    struct Placement {
        Matrix4 matrix;
        Quaternion rotation;
        std::uint32_t revision = 0;
    };

    const Placement& World() const {
        if (isStale) Refresh();
        return world;
    }
    void Refresh() const;

    Transform* parent = nullptr;
    std::vector<Ref<Transform>> children;
    Vector3 offset;
    Quaternion localRotation = NoRotation;
    Vector3 localScale{1};
    mutable bool isStale = true;  ///< When set, so it is in every descendant.
    mutable Placement world;
};

}  // namespace Engine
