#pragma once

#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "fire/simulation/voxelizer.h"

namespace Vekora::FireSystem {

/// Builds the grid of an object from its meshes, beside the frames. A mesh's index in the grid is its place in the
/// list. Destroying the extractor abandons the builds that have not been handed over.
class VekMeshGridExtractor {
public:
    using Callback = std::function<void(std::shared_ptr<VekGridInfo>)>;

    explicit VekMeshGridExtractor(std::vector<Engine::Ref<Engine::MeshFilter>> meshFilters)
        : meshFilters(std::move(meshFilters)) {}

    /// Takes the meshes as they stand now, measured from the position of `parent`. `callBack` gets the complete grid
    /// in a later frame, if `parent` is still there, and may destroy the extractor. A failure is logged instead.
    void GenerateGridAsync(const Engine::Transform& parent, Callback callBack);

    /// The build proper; see `Voxelizer::GenerateGrid`.
    static std::shared_ptr<VekGridInfo> GenerateGrid(const Voxelizer::Vertices& vertices,
                                                     const Voxelizer::Triangles& triangles, Engine::Vector3 cellCount,
                                                     float resolution) {
        return Voxelizer::GenerateGrid(vertices, triangles, cellCount, resolution);
    }

private:
    std::vector<Engine::Ref<Engine::MeshFilter>> meshFilters;
    std::vector<std::jthread> workers;
};

}  // namespace Vekora::FireSystem
