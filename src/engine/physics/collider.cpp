/*
 * Builds the shapes of colliders and keeps them placed in the world. Activation adds a collider to
 * the current simulation and deactivation removes it. `Placed` works on demand: it returns the
 * cached placement while nothing has changed, moves it when the transform has, and has the
 * subclass make a new shape only when the old one was dropped or the scale differs.
 */
#include "engine/physics/collider.h"

#include "engine/physics/shapes.h"
#include "engine/physics/simulation.h"
#include "engine/physics/solver.h"
#include "engine/render/mesh_renderer.h"

namespace Engine {

using namespace Physics::Detail;

void Collider::Describe(TypeOf<Collider>& type) { type.Field("isZone", &Collider::isZone); }

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnActivated() { Simulation::Current().Add(*this); }
void Collider::OnDeactivated() { Simulation::Current().Remove(*this); }

const Collider::Placement& Collider::Placed() {
    const Transform& transform = GetTransform();
    // Dropping the shape defeats the early return below, so a changed mesh is noticed even while
    // the transform stands still.
    if (IsShapeOutdated()) Reshape();
    if (placement.shape && placement.revision == transform.Revision()) return placement;

    // The world scale of a turning object wavers in its last digits, which is no reason for a new shape.
    const Vector3 scale = transform.WorldScale();
    // The tolerance is relative: at scale (1, 1, 1) differences up to about 0.000017 pass. The
    // comparison is with the scale the shape was built at, so slow drift adds up and is caught in
    // the end.
    if (!placement.shape || distance(scale, placement.scale) > 1e-5f * length(scale)) {
        placement.shape = MakeShape(scale);
        placement.scale = scale;
    }
    placement.position = transform.TransformPoint(ShapeOrigin());
    placement.rotation = transform.Rotation();
    const Bounds turned = placement.shape->BoundsWhenTurned(placement.rotation);
    placement.bounds = {turned.min + placement.position, turned.max + placement.position};
    placement.revision = transform.Revision();
    return placement;
}

void BoxCollider::Describe(TypeOf<BoxCollider>& type) {
    type.Base<Collider>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

void BoxCollider::SetCenter(Vector3 value) {
    center = value;
    // Needed even for a mere move, since the transform's revision stays the same and the old
    // position would be returned.
    Reshape();
}

void BoxCollider::SetSize(Vector3 value) {
    size = value;
    Reshape();
}

// Half the scaled size, without the sign of a mirrored axis: size (2, 1, 1) at scale (-3, 1, 1)
// gives (3, 0.5, 0.5).
std::shared_ptr<Shape> BoxCollider::MakeShape(Vector3 scale) { return MakeBoxShape(abs(size * scale) * 0.5f); }

void SphereCollider::Describe(TypeOf<SphereCollider>& type) {
    type.Base<Collider>().Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
}

void SphereCollider::SetCenter(Vector3 value) {
    center = value;
    Reshape();
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    Reshape();
}

std::shared_ptr<Shape> SphereCollider::MakeShape(Vector3 scale) {
    const Vector3 radii = abs(scale * radius);
    // A radius of 0.5 at scale (1, -4, 2) gives 0.5, 2 and 1, so the sphere gets 2.
    return MakeSphereShape(std::max({radii.x, radii.y, radii.z}));
}

void MeshCollider::Describe(TypeOf<MeshCollider>& type) { type.Base<Collider>().Field("mesh", &MeshCollider::mesh); }

Ref<Mesh> MeshCollider::GetMesh() {
    if (mesh) return mesh;
    if (!filter) filter = GetComponent<MeshFilter>();
    return filter ? filter->GetMesh() : nullptr;
}

std::shared_ptr<Shape> MeshCollider::MakeShape(Vector3 scale) {
    // Recorded before the early return, so that `IsShapeOutdated` can also compare against a
    // missing or empty mesh.
    shapedMesh = GetMesh();
    shapedRevision = shapedMesh ? shapedMesh->Revision() : 0;
    if (!shapedMesh || shapedMesh->Triangles().empty()) return MakeSphereShape(0);
    std::vector<Vector3> vertices = shapedMesh->Vertices();
    for (Vector3& vertex : vertices) vertex *= scale;
    return MakeMeshShape(std::move(vertices), shapedMesh->Triangles());
}

bool MeshCollider::IsShapeOutdated() {
    const Ref<Mesh> current = GetMesh();
    // A destroyed mesh equals an empty handle, so when one of revision 3 is lost, only 0 against 3
    // shows the change.
    return current != shapedMesh || (current ? current->Revision() : 0) != shapedRevision;
}

}  // namespace Engine
