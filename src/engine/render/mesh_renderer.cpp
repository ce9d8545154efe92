/*
 * Turns mesh components into entries of a frame's draw list. Both renderers take the mesh's own
 * bounds into world space, ask the view whether it sees them, and only then add the mesh with its
 * materials.
 */
#include "engine/render/mesh_renderer.h"

namespace Engine {

void MeshFilter::Describe(TypeOf<MeshFilter>& type) { type.Field("mesh", &MeshFilter::mesh); }

void MeshRenderer::Describe(TypeOf<MeshRenderer>& type) { type.Base<Renderer>(); }

void MeshRenderer::Submit(const View& view, DrawList& list) {
    // Looked up again for as long as the reference tests empty, so a filter that is added later is
    // still found.
    if (!filter) filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->GetMesh().Get() : nullptr;
    if (!mesh) return;
    const Matrix4& localToWorld = GetTransform().LocalToWorld();
    const Bounds bounds = mesh->GetBounds().Transformed(localToWorld);
    if (view.Sees(bounds)) list.AddMesh(*mesh, SharedMaterials(), localToWorld, bounds);
}

void SkinnedMeshRenderer::Describe(TypeOf<SkinnedMeshRenderer>& type) {
    type.Base<Renderer>().Field("mesh", &SkinnedMeshRenderer::mesh).Field("bones", &SkinnedMeshRenderer::bones);
}

void SkinnedMeshRenderer::Submit(const View& view, DrawList& list) {
    if (!mesh) return;
    const Matrix4& localToWorld = GetTransform().LocalToWorld();
    Bounds bounds = mesh->GetBounds().Transformed(localToWorld);
    pose.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        pose[i] = bones[i] ? bones[i]->LocalToWorld() : localToWorld;
        // Which vertices follow this bone is not looked up, so the box of the whole mesh is placed
        // at it. The union is roomy.
        const Bounds aroundBone = mesh->GetBounds().Transformed(pose[i]);
        bounds.Include(aroundBone.min);
        bounds.Include(aroundBone.max);
    }
    if (view.Sees(bounds)) list.AddMesh(*mesh, SharedMaterials(), localToWorld, bounds, pose);
}

}  // namespace Engine
