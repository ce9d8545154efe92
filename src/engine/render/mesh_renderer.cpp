#include "engine/render/mesh_renderer.h"

#include <array>

#include <fmt/format.h>

namespace Engine {

void MeshFilter::Describe(TypeOf<MeshFilter>& type) { type.Field("mesh", &MeshFilter::mesh); }

void MeshRenderer::Describe(TypeOf<MeshRenderer>& type) { type.Base<Renderer>(); }

void MeshRenderer::Submit(const View& view, DrawList& list) {
    if (!filter) filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->GetMesh().Get() : nullptr;
    if (!mesh) return;
    const Matrix4& localToWorld = GetTransform().LocalToWorld();
    const Bounds bounds = mesh->GetBounds().Transformed(localToWorld);
    if (view.Sees(bounds)) list.AddMesh(*mesh, SharedMaterials(), localToWorld, bounds);
}

void SkinnedMeshRenderer::Describe(TypeOf<SkinnedMeshRenderer>& type) {
    type.Base<Renderer>()
        .Field("mesh", &SkinnedMeshRenderer::mesh)
        .Property("bones", &SkinnedMeshRenderer::Bones, &SkinnedMeshRenderer::SetBones);
}

void SkinnedMeshRenderer::SetBones(std::vector<Ref<Transform>> value) {
    if (value.size() > MaxBones) throw JsonError(fmt::format("a mesh follows at most {} bones", MaxBones));
    bones = std::move(value);
}

void SkinnedMeshRenderer::Submit(const View& view, DrawList& list) {
    if (!mesh) return;
    const Matrix4& localToWorld = GetTransform().LocalToWorld();
    Bounds bounds = mesh->GetBounds().Transformed(localToWorld);
    std::array<Matrix4, MaxBones> pose;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        pose[i] = bones[i] ? bones[i]->LocalToWorld() : localToWorld;
        const Bounds aroundBone = mesh->GetBounds().Transformed(pose[i]);
        bounds.Include(aroundBone.min);
        bounds.Include(aroundBone.max);
    }
    if (view.Sees(bounds)) list.AddMesh(*mesh, SharedMaterials(), localToWorld, bounds, {pose.data(), bones.size()});
}

}  // namespace Engine
