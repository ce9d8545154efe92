/*
 * Builds a navigation mesh with Recast and packs it for Detour. `Build` runs the stages in a fixed
 * order, each reading what the one before it left: `Grid` measures the grounds and the walker in
 * cells, `TraceFloor` finds the cells to stand on, `MakePolygons` outlines them, and `Pack` lays
 * polygons and heights out in one block. Nowhere to stand gives null, while a failed stage throws;
 * the intermediate data is released either way.
 */
#include <stdexcept>

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/navigation/navigation_mesh.h"

namespace Engine::Detail {
namespace {

constexpr float MostCellsAcross = 4096;
// The slack leaves room for the two and a half cells that `Grid` adds to the height.
constexpr float MostCellsUp = RC_SPAN_MAX_HEIGHT - 8;

// Ties an allocation to the library's own release function, so that an exception in a later stage
// frees it too.
template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* made, void (*release)(T*)) {
    if (!made) throw std::bad_alloc();
    return {made, release};
}

// The library's log is off, so a failure arrives as a bare false, and `step` is what tells the
// stages apart.
void Require(bool isDone, const char* step) {
    if (!isDone) throw std::runtime_error(fmt::format("Building the navigation mesh failed while {}", step));
}

/// The cells that the grounds are traced in, and the walker measured in them.
struct Grid {
    Grid(std::span<const NavigationGround> grounds, const Walker& walker, float cellSize) : cellSize(cellSize) {
        if (cellSize <= 0 || walker.height <= 0 || walker.radius < 0 || walker.stepHeight < 0) {
            throw std::invalid_argument("The cell size and the walker's measures must be positive");
        }
        for (const NavigationGround& ground : grounds) {
            for (const Vector3& vertex : ground.vertices) bounds.Include(vertex);
        }
        const Vector3 size = bounds.Size();
        // Negating "all are less" also refuses a NaN. The height only has to be finite, since the
        // cells stretch to fit it.
        if (!all(lessThan(size / cellSize, Vector3(MostCellsAcross, Infinity, MostCellsAcross)))) {
            throw std::invalid_argument(fmt::format("A navigation mesh of {} by {} units needs larger cells than {}",
                                                    size.x, size.z, cellSize));
        }
        // Cells 0.15 wide are 0.0375 high, which covers about 306 units; a scene 500 units high
        // gets cells of about 0.061 instead.
        cellHeight = std::max(cellSize / 4, size.y / MostCellsUp);
        // Starting half a cell lower means that the lowest ground is rounded up by exactly half a
        // cell, which `Pack` takes off again.
        bounds.min -= Vector3(cellSize, cellHeight / 2, cellSize);
        bounds.max += Vector3(cellSize, cellHeight * 2, cellSize);
        rcCalcGridSize(value_ptr(bounds.min), value_ptr(bounds.max), cellSize, &width, &depth);

        // The library keeps a clearance in 8 bits, and a distance from an edge, doubled, likewise.
        walkerHeight = std::clamp(Truncate(std::ceil(walker.height / cellHeight)), 3, 255);
        // Height and radius are rounded up and the step down, each to the stricter side. With the
        // default walker and cells of 0.15 by 0.0375, the height is 54 cells, the step 10 and the
        // radius 4.
        walkerClimb = Truncate(std::min(walker.stepHeight / cellHeight, MostCellsUp));
        walkerRadius = std::min(Truncate(std::ceil(walker.radius / cellSize)), 127);
    }

    Bounds bounds{Vector3(Infinity), Vector3(-Infinity)};
    float cellSize, cellHeight;
    int width = 0, depth = 0;
    int walkerHeight, walkerClimb, walkerRadius;
};

/// Finds the cells that the walker can stand on. The library's area 0 is "none", so ours are stored one higher.
void TraceFloor(rcContext& context, std::span<const NavigationGround> grounds, const Grid& grid, float maxSlope,
                rcCompactHeightfield& floor) {
    const auto solid = Own(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, grid.width, grid.depth, value_ptr(grid.bounds.min),
                                value_ptr(grid.bounds.max), grid.cellSize, grid.cellHeight),
            "making its grid");
    for (const NavigationGround& ground : grounds) {
        const float* vertices = value_ptr(ground.vertices.front());
        const int vertexCount = static_cast<int>(ground.vertices.size());
        const int count = static_cast<int>(ground.triangles.size() / 3);
        std::vector<unsigned char> areas(count, ground.isWalkable ? ground.area + 1 : RC_NULL_AREA);
        // Triangles that are too steep or face downwards lose their area here. They are still
        // traced, like unwalkable ground, so that they block the way.
        rcClearUnwalkableTriangles(&context, maxSlope, vertices, vertexCount, ground.triangles.data(), count,
                                   areas.data());
        Require(
            rcRasterizeTriangles(&context, vertices, vertexCount, ground.triangles.data(), areas.data(), count, *solid),
            "tracing its meshes");
    }
    // Both filters look at neighbouring cells and at what hangs above, so all grounds must be in
    // by now. The first drops cells beside a fall deeper than a step, the second those with too
    // little headroom.
    rcFilterLedgeSpans(&context, grid.walkerHeight, grid.walkerClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, grid.walkerHeight, *solid);
    // Shrinking the floor by the radius is what lets the searches treat the walker as a point.
    Require(rcBuildCompactHeightfield(&context, grid.walkerHeight, grid.walkerClimb, *solid, floor) &&
                rcErodeWalkableArea(&context, grid.walkerRadius, floor),
            "finding its floor");
}

void MakePolygons(rcContext& context, rcCompactHeightfield& floor, rcPolyMesh& polygons) {
    // With cells of 0.15, islands below 0.36 square units are dropped, and regions below 9 are
    // merged into a neighbour where possible.
    constexpr int smallestIsland = 16, largestToMerge = 400;  // Cells.
    constexpr float outlineError = 1.3f;                      // Cells.
    const auto outlines = Own(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildDistanceField(&context, floor) &&
                rcBuildRegions(&context, floor, /*borderSize=*/0, smallestIsland, largestToMerge) &&
                rcBuildContours(&context, floor, outlineError, /*maxEdgeLen=*/0, *outlines),
            "outlining its regions");
    // `polygons` stays empty, which `Build` answers with null.
    if (outlines->nconts == 0) return;
    Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, polygons), "making its polygons");
    // Takes back the shift by one: area 3 is stored as 4 and gets the flag 1 << 3 = 8, the bit
    // that area masks are tested against.
    for (int i = 0; i < polygons.npolys; ++i) polygons.flags[i] = 1 << (polygons.areas[i] - 1);
}

std::unique_ptr<NavigationMesh> Pack(const rcPolyMesh& polygons, rcPolyMeshDetail& heights, const Grid& grid,
                                     const Walker& walker) {
    // Tracing rounds every height up to the top of its cell, and the library lifts the inner points by one cell more.
    const float rounding = grid.cellHeight / 2;
    // These are world positions and move one by one. The polygons' corners are whole cells counted
    // from `bmin`, so lowering that moves them together. With cells 0.0375 high, the former drop
    // by 0.05625 and the latter by 0.01875.
    for (int i = 0; i < heights.nverts; ++i) heights.verts[3 * i + 1] -= rounding + grid.cellHeight;

    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyFlags = polygons.flags;
    tile.polyAreas = polygons.areas;
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    tile.detailMeshes = heights.meshes;
    tile.detailVerts = heights.verts;
    tile.detailVertsCount = heights.nverts;
    tile.detailTris = heights.tris;
    tile.detailTriCount = heights.ntris;
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);
    tile.bmin[1] -= rounding;
    // These three are in world units, unlike the cell counts in `Grid`. The height comes back out
    // of the tile's header as the limit for the ends of a path.
    tile.walkableHeight = walker.height;
    tile.walkableRadius = walker.radius;
    tile.walkableClimb = walker.stepHeight;
    tile.cs = grid.cellSize;
    tile.ch = grid.cellHeight;
    tile.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&tile, &data, &size), "packing its polygons");
    return std::make_unique<NavigationMesh>(data, size);
}

}  // namespace

std::unique_ptr<NavigationMesh> NavigationMesh::Build(std::span<const NavigationGround> grounds, const Walker& walker,
                                                      float cellSize) {
    // Without grounds the bounds in `Grid` would stay inside out.
    if (grounds.empty()) return nullptr;
    const Grid grid(grounds, walker, cellSize);
    rcContext context(/*state=*/false);

    const auto floor = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    TraceFloor(context, grounds, grid, walker.maxSlope, *floor);
    const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    MakePolygons(context, *floor, *polygons);
    if (polygons->npolys == 0) return nullptr;

    // Samples the heights inside the polygons from `floor`, which must still be alive here. Cells
    // of 0.15 by 0.0375 give a sample every 0.9 units and an allowed error of 0.075.
    const auto heights = Own(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    Require(rcBuildPolyMeshDetail(&context, *polygons, *floor, /*sampleDist=*/6 * cellSize,
                                  /*sampleMaxError=*/2 * grid.cellHeight, *heights),
            "measuring its heights");
    return Pack(*polygons, *heights, grid, walker);
}

}  // namespace Engine::Detail
