#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/navigation/navigation.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine::Detail {

/// Triangles in world space, all of one kind.
struct NavigationGround {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    int area = 0;
    bool isWalkable = true;
};

/// The polygons on which one walker can stand, and the searches through them.
class NavigationMesh {
public:
    /// Null when there is nowhere to stand. Unusable measures, or grounds too wide for the cell size, throw.
    static std::unique_ptr<NavigationMesh> Build(std::span<const NavigationGround> grounds, const Walker& walker,
                                                 float cellSize);

    /// Takes over the library's block of `size` bytes.
    NavigationMesh(unsigned char* tile, int size);
    ~NavigationMesh();

    NavigationHit FindNearest(Vector3 point, float maxDistance, int areaMask) const;
    NavigationPath FindPath(Vector3 from, Vector3 to, int areaMask) const;

private:
    struct Foothold;

    Foothold FindFoothold(Vector3 point, float maxDistance, int areaMask) const;

    std::unique_ptr<dtNavMesh> polygons;
    std::unique_ptr<dtNavMeshQuery> query;
    int polygonCount = 0;
    float walkerHeight = 0;
    Bounds bounds;
};

}  // namespace Engine::Detail
