#pragma once

#include <vector>

#include "engine/render/mesh_parts.h"

namespace Engine::Detail {

struct Corner {
    Vector3 position;
    Vector2 uv;
    float height = 0;  ///< From 0 where the part has its `color` to 1 where it has its `topColor`.
};

/// A convex polygon with its corners clockwise.
struct Face {
    std::vector<Corner> corners;
    bool isCurved = true;  ///< Whether smooth shading blends it with its neighbours.

    /// As long as the face is large.
    Vector3 AreaNormal() const;
};

/// The surface of any shape but `Mesh`, around the origin and at the part's size, not mirrored.
std::vector<Face> FacesOf(const MeshPart& part);

}  // namespace Engine::Detail
