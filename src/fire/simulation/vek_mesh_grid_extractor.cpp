/*
 * Copies the meshes on the calling thread, lets a worker voxelize the copies, and posts the
 * outcome to the main thread. Meshes and transforms are read only before the worker starts. One
 * stop token serves both halves: it cuts the build short and also cancels a result that is already
 * posted.
 */
#include "fire/simulation/vek_mesh_grid_extractor.h"

#include <exception>
#include <stop_token>
#include <string>

#include "engine/log/log.h"
#include "engine/time/main_thread.h"

namespace Vekora::FireSystem {
namespace {

/// All that a worker touches, apart from its new grid.
struct Build {
    Engine::Lifetime owner;
    VekMeshGridExtractor::Callback callBack;
    Voxelizer::Vertices vertices;
    Voxelizer::Triangles triangles;
};

void Run(const std::stop_token& stop, Build build) {
    std::shared_ptr<VekGridInfo> grid;
    std::string failure;
    try {
        grid = Voxelizer::GenerateGrid(build.vertices, build.triangles, Voxelizer::ChooseCellCount(build.vertices),
                                       Voxelizer::Resolution, stop);
        if (grid) grid->EndInitialization();
    } catch (const std::exception& error) {
        // `EndInitialization` may be what threw, with a grid already there. Null is what marks a
        // failure in the posted call.
        grid.reset();
        failure = error.what();
    }
    Engine::PostToMainThread(build.owner, [stop, grid, failure, callBack = std::move(build.callBack)] {
        // A stopped build gives null with an empty `failure`, so this check must come before the
        // one that logs. The token keeps its state alive after the thread is gone.
        if (stop.stop_requested()) return;
        if (!grid) return Engine::Log::Error(failure);
        callBack(grid);
    });
}

}  // namespace

void VekMeshGridExtractor::GenerateGridAsync(const Engine::Transform& parent, Callback callBack) {
    Build build{parent, std::move(callBack)};
    const Engine::Vector3 origin = parent.Position();
    for (const Engine::Ref<Engine::MeshFilter>& filter : meshFilters) {
        const Engine::Mesh& mesh = *filter->GetMesh();
        const Engine::Transform& place = filter->GetTransform();
        for (Engine::Vector3& vertex : build.vertices.emplace_back(mesh.Vertices())) {
            vertex = place.TransformPoint(vertex) - origin;
        }
        build.triangles.push_back(mesh.Triangles());
    }
    // `std::jthread` passes its own stop token as the first argument of `Run`. Finished threads
    // stay in the list until the extractor goes.
    workers.emplace_back(Run, std::move(build));
}

}  // namespace Vekora::FireSystem
