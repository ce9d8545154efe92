#pragma once

#include <span>

#include "engine/reactive/event.h"
#include "engine/render/mesh.h"
#include "engine/world/behaviour.h"

namespace Vekora {

struct VekMeshGeneratorMeshData {
    float RightMostPoint = 0;        ///< The largest x of the polyline.
    Engine::Ref<Engine::Mesh> Mesh;  ///< The listener owns it.
};

/// Turns a polyline in the xy plane into a mesh of thin boxes, one for each run of points that it takes for straight.
/// A box is 0.1 wide, to the left of its run, and reaches from z = 0.75 to an uneven face just short of z = 1.
class VekMeshGenerator : public Engine::Behaviour {
public:
    /// Fewer than two points are an out-of-range error.
    void Generate(std::span<const Engine::Vector2> points);

    Engine::Event<const VekMeshGeneratorMeshData&> OnMeshGenerated;

private:
    static float GetSlope(Engine::Vector2 p1, Engine::Vector2 p2);
    /// A point, not a direction: `p1` moved 0.1 to the left of the way to `p2`.
    static Engine::Vector2 GetNormal(Engine::Vector2 p1, Engine::Vector2 p2);
    static void AddBox(std::vector<Engine::Vector3>& vertices, Engine::Vector2 from, Engine::Vector2 to);
};

}  // namespace Vekora
