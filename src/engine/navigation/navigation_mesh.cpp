/*
 * Wraps a single Detour tile and searches it. `FindFoothold` turns a world position into the
 * nearest point on an allowed polygon; `FindNearest` returns that, and `FindPath` uses it for both
 * ends, then searches from polygon to polygon and pulls the route straight. The path search writes
 * to nodes kept in the shared query object, so calls of it on one mesh must not overlap, although
 * they are const.
 */
#include "engine/navigation/navigation_mesh.h"

#include <functional>
#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshQuery.h>

namespace Engine::Detail {
namespace {

/// A polygon's flags are the bit of its area.
dtQueryFilter FilterFor(int areaMask) {
    // The mask -1 becomes 0xFFFF, which admits every area, and 5 admits areas 0 and 2. No costs
    // are set, so the admitted areas count alike.
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask));
    return filter;
}

// Adds up a fan of triangles around corner 0. Larger triangles weigh more, so a slightly bent
// polygon gets a sensible average.
Vector3 NormalOf(const dtMeshTile& tile, const dtPoly& polygon) {
    const auto corner = [&](int index) { return glm::make_vec3(tile.verts + std::size_t{3} * polygon.verts[index]); };
    Vector3 sum;
    for (int i = 2; i < polygon.vertCount; ++i) sum += cross(corner(i - 1) - corner(0), corner(i) - corner(0));
    return Normalized(sum);
}

// Passes the library's batches on one polygon at a time, so no fixed-size result array can cut the
// search short.
class PolygonVisitor final : public dtPolyQuery {
public:
    using Visit = std::function<void(const dtMeshTile&, const dtPoly&, dtPolyRef)>;

    explicit PolygonVisitor(Visit visit) : visit(std::move(visit)) {}

    void process(const dtMeshTile* tile, dtPoly** polygons, dtPolyRef* ids, int count) override {
        for (int i = 0; i < count; ++i) visit(*tile, *polygons[i], ids[i]);
    }

private:
    Visit visit;
};

}  // namespace

// Detour's reference 0 means no polygon, which is how `FindPath` recognises a miss.
struct NavigationMesh::Foothold {
    NavigationHit hit;
    dtPolyRef polygon = 0;
};

NavigationMesh::NavigationMesh(unsigned char* tile, int size)
    : polygons(std::make_unique<dtNavMesh>()), query(std::make_unique<dtNavMeshQuery>()) {
    // The flag hands the block to the mesh only if `init` succeeds, so after a failure it has to
    // be freed here.
    if (dtStatusFailed(polygons->init(tile, size, DT_TILE_FREE_DATA))) {
        dtFree(tile);
        throw std::runtime_error("The navigation mesh cannot be loaded");
    }
    const dtMeshHeader& header = *std::as_const(*polygons).getTile(0)->header;
    polygonCount = header.polyCount;
    walkerHeight = header.walkableHeight;
    bounds = {glm::make_vec3(header.bmin), glm::make_vec3(header.bmax)};
    // With a search node for every polygon no path is ever cut short.
    if (dtStatusFailed(query->init(polygons.get(), std::clamp(polygonCount + 1, 16, 0xffff)))) throw std::bad_alloc();
}

// Defined here because the header only declares the Detour types, which must be complete to be
// deleted.
NavigationMesh::~NavigationMesh() = default;

NavigationHit NavigationMesh::FindNearest(Vector3 point, float maxDistance, int areaMask) const {
    return FindFoothold(point, maxDistance, areaMask).hit;
}

NavigationMesh::Foothold NavigationMesh::FindFoothold(Vector3 point, float maxDistance, int areaMask) const {
    Foothold nearest{{point}};
    // The library walks every tile of the box that it is given, also those that do not exist.
    const Bounds reach{point - maxDistance, point + maxDistance};
    if (!reach.Intersects(bounds)) return nearest;
    // Clipping also makes an unlimited `maxDistance` finite; the centre of an infinite box would
    // be infinity minus infinity.
    const Bounds box{max(reach.min, bounds.min), min(reach.max, bounds.max)};

    // Its own search for the nearest prefers a polygon underfoot to a nearer one.
    PolygonVisitor visitor([&](const dtMeshTile& tile, const dtPoly& polygon, dtPolyRef id) {
        Vector3 position;
        if (dtStatusFailed(query->closestPointOnPoly(id, value_ptr(point), value_ptr(position), nullptr))) return;
        // The corners of the box lie further off than `maxDistance`, about 3.46 for a distance of
        // 2, so the true distance is checked as well.
        if (const float away = distance(point, position); away <= maxDistance && away < nearest.hit.distance) {
            nearest = {{position, NormalOf(tile, polygon), away, polygon.flags, true}, id};
        }
    });
    const dtQueryFilter filter = FilterFor(areaMask);
    query->queryPolygons(value_ptr(box.Center()), value_ptr(box.Size() / 2.0f), &filter, &visitor);
    return nearest;
}

NavigationPath NavigationMesh::FindPath(Vector3 from, Vector3 to, int areaMask) const {
    const Foothold start = FindFoothold(from, walkerHeight, areaMask), end = FindFoothold(to, walkerHeight, areaMask);
    if (!start.polygon || !end.polygon) return {};
    const float* const first = value_ptr(start.hit.position);

    const dtQueryFilter filter = FilterFor(areaMask);
    // A corridor enters a polygon at most once, so it cannot need more places than there are
    // polygons.
    std::vector<dtPolyRef> corridor(polygonCount);
    int length = 0;
    query->findPath(start.polygon, end.polygon, first, value_ptr(end.hit.position), &filter, corridor.data(), &length,
                    polygonCount);
    if (length == 0) return {};

    Vector3 last;
    // If the end was out of reach, the corridor stops at the polygon found nearest to it, and the
    // path has to finish on that one.
    query->closestPointOnPoly(corridor[length - 1], value_ptr(end.hit.position), value_ptr(last), nullptr);
    // There is at most one corner for each border crossed, plus the two ends: 3 polygons share 2
    // borders, which makes 4. The unused places are cut off below.
    NavigationPath path{std::vector<Vector3>(length + 1), corridor[length - 1] == end.polygon};
    int count = 0;
    query->findStraightPath(first, value_ptr(last), corridor.data(), length, value_ptr(path.corners.front()), nullptr,
                            nullptr, &count, length + 1);
    path.corners.resize(count);
    return path;
}

}  // namespace Engine::Detail
