#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/maths/maths.h"
#include "engine/render/material.h"

namespace Engine {

class Mesh;

enum class Blend {
    Alpha,     ///< Covers what is behind it as far as it is opaque.
    Additive,  ///< Adds its light.
};
void Describe(TypeOf<Blend>& type);

/// A corner of a triangle that is made anew in every frame. Such triangles are unlit, fogged and seen from both sides;
/// solid things hide them, and they hide nothing.
struct EffectVertex {
    Vector3 position;  ///< In world space.
    Vector2 uv;        ///< From the bottom left of the texture.
    Color color;       ///< Not premultiplied.
};

struct EffectLook {
    /// Null is a soft round white dot. So u = 0.5 across a ribbon gives it soft sides, and (0.5, 0.5) at every corner a
    /// solid shape.
    const Texture* texture = nullptr;
    Blend blend = Blend::Alpha;
    int renderQueue = RenderQueues::Transparent;
};

struct PointLight {
    Vector3 position;
    Color color;
    float intensity = 1;
    float range = 10;
};

/// What the renderers want drawn in one frame. It is plain data, and none of its pointers outlasts the frame.
class DrawList {
public:
    struct MeshEntry {
        const Mesh* mesh;
        std::span<const Ref<Material>> materials;
        Matrix4 localToWorld;
        Bounds bounds;  ///< In world space.
        std::size_t firstBone, boneCount;
        Color tint{};
    };

    struct EffectEntry {
        EffectLook look;
        Vector3 center;
        std::size_t firstVertex, firstIndex, indexCount;
    };

    /// `pose` takes each bone's space to the world.
    void AddMesh(const Mesh& mesh, std::span<const Ref<Material>> materials, const Matrix4& localToWorld,
                 const Bounds& bounds, std::span<const Matrix4> pose = {});

    /// Starts a group of triangles, which are drawn in the order they are added. Groups are sorted by the depth of
    /// their `center`, and neighbours with the same texture are drawn together.
    void BeginEffect(const EffectLook& look, Vector3 center);
    /// The corners in their order around it.
    void AddQuad(const EffectVertex& a, const EffectVertex& b, const EffectVertex& c, const EffectVertex& d);
    /// A ribbon: the left and the right corner of each of its cross-sections in turn.
    void AddStrip(std::span<const EffectVertex> corners);
    /// Three of `indexes` into `corners` make a triangle.
    void AddTriangles(std::span<const EffectVertex> corners, std::span<const int> indexes);

    /// Offer as many as there are: the few that matter most to each mesh light it.
    void AddLight(const PointLight& light) { lights.push_back(light); }

    /// Keeps the memory.
    void Clear();

    std::vector<MeshEntry> meshes;
    std::vector<Matrix4> bones;
    std::vector<EffectEntry> effects;
    std::vector<EffectVertex> effectVertices;
    std::vector<std::uint32_t> effectIndexes;
    std::vector<PointLight> lights;
};

}  // namespace Engine
