/*
 * Picks the world point where a fire is to start, from a nearby collider or a random mesh vertex,
 * and stores it through the base class's setter; a search that finds nothing returns before that,
 * so the old point stays.
 */
#include "fire/components/vek_fire_start_position_setter.h"

#include <array>

#include "engine/log/log.h"
#include "engine/maths/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"

namespace Vekora::FireSystem {

using namespace Engine;

void VekFireStartPositionSetter::Describe(TypeOf<VekFireStartPositionSetter>& type) {
    type.Field("fireStartPosition", &VekFireStartPositionSetter::fireStartPosition);
}

void VekNearestColliderFireStartPositionSetter::Execute() {
    const Vector3 position = GetTransform().Position();
    std::array<Ref<Collider>, 1> first;
    // The step limits how exactly the nearest is found: colliders 0.21 and 0.29 away both first
    // meet the sphere at about 0.3, and either may be the one reported.
    for (float radius = 0; radius <= LargestRadius; radius += 0.1f) {
        if (Physics::OverlapSphere(position, radius, first) == 0) continue;
        const Bounds box = first[0]->WorldBounds();
        return SetFireStartPosition(clamp(position, box.min, box.max));
    }
}

void VekRandomMeshFilterFireStartPositionSetter::Execute() {
    Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    if (!filter) filter = GetSceneObject().GetComponentInChildren<MeshFilter>();
    if (!filter) return Log::Information("Didn't found any MeshFilter to set fire start position.", this);
    const Ref<Mesh> mesh = filter->GetMesh();
    if (!mesh || mesh->Vertices().empty()) return;
    const int vertex = Random::Range(0, static_cast<int>(mesh->Vertices().size()));
    // Vertices are in the mesh's own space, so the transform of the filter, which may be a
    // child's, has to bring them into the world.
    SetFireStartPosition(filter->GetTransform().TransformPoint(mesh->Vertices()[vertex]));
}

}  // namespace Vekora::FireSystem
