#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <random>

#include "fire/simulation/voxelizer.h"

/// Grids and meshes for the fire's tests and benchmarks.
namespace Testing::FireSamples {

using Engine::Vector3;
using Vekora::FireSystem::Cell;
using Vekora::FireSystem::VekGridInfo;
namespace Voxelizer = Vekora::FireSystem::Voxelizer;

/// A complete, cold grid of one mesh, whose cell (x, y, z) is at the point (x, y, z).
inline std::shared_ptr<VekGridInfo> ColdGrid(Cell lengths, const std::function<bool(Cell)>& isFlammable = {}) {
    auto grid = std::make_shared<VekGridInfo>();
    grid->InitializeDimensions(lengths.x, lengths.y, lengths.z);
    grid->Resolution = 1;
    grid->CellSize = Vector3(1);
    grid->Maxs = grid->MaxsMinsDif = lengths - 1;
    for (int i = 0; i < grid->CellCount(); ++i) {
        grid->Flammable[i] = isFlammable && isFlammable(grid->CellAt(i));
        grid->HitPoint[i] = 50;
        grid->LifeTime[i] = 100;
        grid->Positions[i] = grid->CellAt(i);
    }
    grid->EndInitialization();
    if (isFlammable) grid->MeshToNodeMapping.push_back({0, grid->FlammableIndexes});
    return grid;
}

struct Meshes {
    Voxelizer::Vertices vertices;
    Voxelizer::Triangles triangles;

    std::shared_ptr<VekGridInfo> Voxelize() const {
        return Voxelizer::GenerateGrid(vertices, triangles, Voxelizer::ChooseCellCount(vertices), 0.5f);
    }
};

/// Meshes scattered through `space`, with triangles from far smaller than a cell to many cells across. Every third
/// triangle lies flat along an axis, as walls and floors do.
inline Meshes RandomMeshes(unsigned seed, int meshCount, int trianglesEach, Vector3 space) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> unit(-0.5f, 0.5f);
    const auto point = [&] { return Vector3{unit(random), unit(random), unit(random)}; };
    Meshes meshes;
    for (int m = 0; m < meshCount; ++m) {
        std::vector<Vector3>& vertices = meshes.vertices.emplace_back();
        std::vector<int>& triangles = meshes.triangles.emplace_back();
        const Vector3 place = point() * space;
        for (int t = 0; t < trianglesEach; ++t) {
            const Vector3 middle = place + point() * 3.0f;
            Vector3 size(std::exp2(unit(random) * 6));
            if (t % 3 == 0) size[t / 3 % 3] = 0;
            for (int corner = 0; corner < 3; ++corner) {
                triangles.push_back(static_cast<int>(vertices.size()));
                vertices.push_back(middle + point() * size);
            }
        }
    }
    return meshes;
}

}  // namespace Testing::FireSamples
