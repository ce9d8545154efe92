/*
 * Turns the meshes of a scene into navigation meshes and answers position and path queries on
 * them. A surface joins a per-run roster when it is activated; `Built` then gathers the grounds
 * below it and builds at most once until it is deactivated. Queries go through the roster, build
 * what is not built yet, and take the surface whose mesh is nearest.
 */
#include "engine/navigation/navigation.h"

#include <fmt/format.h>

#include "engine/application/application.h"
#include "engine/log/log.h"
#include "engine/navigation/navigation_mesh.h"
#include "engine/object/per_run.h"
#include "engine/render/mesh_renderer.h"

namespace Engine {
namespace {

PerRun<Roster<NavigationSurface>> surfaces;

// The vertices are copies in world space, so the result does not follow later moves. Reversing the
// whole index list of a mirrored mesh turns each triangle round: 0 1 2, 3 4 5 becomes 5 4 3, 2 1
// 0.
std::vector<Detail::NavigationGround> GroundsBelow(SceneObject& root, LayerMask layers) {
    std::vector<Detail::NavigationGround> grounds;
    for (const Ref<MeshFilter>& filter : root.GetComponentsInChildren<MeshFilter>()) {
        SceneObject& object = filter->GetSceneObject();
        const Ref<Mesh> mesh = filter->GetMesh();
        if (!mesh || mesh->Triangles().empty() || !layers.Contains(object.Layer())) continue;

        Detail::NavigationGround& ground =
            grounds.emplace_back(Detail::NavigationGround{mesh->Vertices(), mesh->Triangles()});
        const Transform& transform = object.GetTransform();
        for (Vector3& vertex : ground.vertices) vertex = transform.TransformPoint(vertex);
        // A mirrored mesh would face downwards.
        if (determinant(transform.LocalToWorld()) < 0) std::ranges::reverse(ground.triangles);
        if (const Ref<NavigationArea> kind = object.GetComponentInParents<NavigationArea>()) {
            ground.area = kind->Area();
            ground.isWalkable = kind->IsWalkable();
        }
    }
    return grounds;
}

struct Nearest {
    NavigationHit hit;
    Detail::NavigationMesh* mesh = nullptr;
};

Nearest NearestOfAll(Vector3 point, float maxDistance, int areaMask) {
    Nearest nearest{{point}};
    surfaces->ForEach([&](NavigationSurface& surface) {
        Detail::NavigationMesh* mesh = surface.Built();
        if (!mesh) return;
        const NavigationHit hit = mesh->FindNearest(point, maxDistance, areaMask);
        // A miss has an infinite distance and so replaces nothing; of two equal distances the
        // first one stays.
        if (hit.distance < nearest.hit.distance) nearest = {hit, mesh};
    });
    return nearest;
}

}  // namespace

void RegisterNavigation(Application&, Module& module) { module.Add<Walker, NavigationSurface, NavigationArea>(); }

NavigationHit Navigation::FindNearest(Vector3 point, float maxDistance, int areaMask) {
    return NearestOfAll(point, maxDistance, areaMask).hit;
}

NavigationPath Navigation::FindPath(Vector3 from, Vector3 to, int areaMask) {
    // The distance is unlimited because this only picks the surface; its mesh then holds both ends
    // to the walker's height.
    Detail::NavigationMesh* mesh = NearestOfAll(from, Infinity, areaMask).mesh;
    return mesh ? mesh->FindPath(from, to, areaMask) : NavigationPath();
}

void Walker::Describe(TypeOf<Walker>& type) {
    type.Field("radius", &Walker::radius)
        .Field("height", &Walker::height)
        .Field("stepHeight", &Walker::stepHeight)
        .Field("maxSlope", &Walker::maxSlope);
}

void NavigationSurface::Describe(TypeOf<NavigationSurface>& type) {
    type.Field("layers", &NavigationSurface::layers)
        .Field("walker", &NavigationSurface::walker)
        .Field("cellSize", &NavigationSurface::cellSize);
}

// Defined here, where `NavigationMesh` can be completed, because the `unique_ptr` has to be able
// to delete it.
NavigationSurface::NavigationSurface() = default;
NavigationSurface::~NavigationSurface() = default;

Detail::NavigationMesh* NavigationSurface::Built() {
    // The flag is set before the build, so that one that throws is not repeated at each query; the
    // mesh then stays null until the next activation.
    if (!std::exchange(isBuilt, true)) {
        Log::Guarded(this, [this] {
            mesh = Detail::NavigationMesh::Build(GroundsBelow(GetSceneObject(), layers), walker, cellSize);
        });
    }
    return mesh.get();
}

void NavigationSurface::OnActivated() { surfaces->Add(*this, amongSurfaces); }

// Destroys the mesh, so a pointer from `Built` must not be kept beyond this. Clearing `isBuilt`
// makes the next activation trace the meshes afresh.
void NavigationSurface::OnDeactivated() {
    surfaces->Remove(amongSurfaces);
    mesh.reset();
    isBuilt = false;
}

void NavigationArea::Describe(TypeOf<NavigationArea>& type) {
    type.Property("area", &NavigationArea::Area, &NavigationArea::SetArea)
        .Field("isWalkable", &NavigationArea::isWalkable);
}

// Areas 0 to 15 are as many as the 16 bits of a polygon's flags can tell apart. A refused value
// leaves the old one in place.
void NavigationArea::SetArea(int value) {
    if (value < 0 || value >= Navigation::AreaCount) {
        throw JsonError(fmt::format("an area is a number from 0 to {}", Navigation::AreaCount - 1));
    }
    area = value;
}

}  // namespace Engine
