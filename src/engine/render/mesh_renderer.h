#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Gives its object a shape.
class MeshFilter final : public Component {
public:
    static void Describe(TypeOf<MeshFilter>& type);

    Ref<Mesh> GetMesh() const { return mesh; }
    void SetMesh(const Ref<Mesh>& value) { mesh = value; }

private:
    Ref<Mesh> mesh;
};

/// Shows the mesh of its object's `MeshFilter`. A sub-mesh without a material is lit and opaque in its own colours.
class MeshRenderer final : public Renderer {
public:
    static void Describe(TypeOf<MeshRenderer>& type);

    void Submit(const View& view, DrawList& list) override;

private:
    Ref<MeshFilter> filter;
};

/// Shows a jointed mesh, each triangle of which follows one of the `bones` rigidly.
class SkinnedMeshRenderer final : public Renderer {
public:
    static void Describe(TypeOf<SkinnedMeshRenderer>& type);

    Ref<Mesh> GetMesh() const { return mesh; }
    void SetMesh(const Ref<Mesh>& value) { mesh = value; }
    /// The renderer's own transform stands in for a bone that is missing.
    const std::vector<Ref<Transform>>& Bones() const { return bones; }
    void SetBones(std::vector<Ref<Transform>> value) { bones = std::move(value); }

    void Submit(const View& view, DrawList& list) override;

private:
    Ref<Mesh> mesh;
    std::vector<Ref<Transform>> bones;
    std::vector<Matrix4> pose;  ///< Kept for its memory.
};

}  // namespace Engine
