#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"

namespace Engine {

/// Keeps what `DebugDraw` is given in a frame, and turns it into triangles.
class DebugShapes {
public:
    void Add(const DebugDraw::Shape& shape);
    void Submit(const View& view, DrawList& list);

private:
    std::vector<DebugDraw::Shape> shapes;
    std::int64_t frame = 0;  ///< The one that the shapes belong to.
    Ref<Mesh> cube, sphere;
};

}  // namespace Engine
