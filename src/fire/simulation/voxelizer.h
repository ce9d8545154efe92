#pragma once

#include <memory>
#include <stop_token>
#include <vector>

#include "fire/grid/vek_grid_info.h"

/// From triangles to flammable cells, on plain arrays and on any thread.
namespace Vekora::FireSystem::Voxelizer {

/// For each mesh, its vertices in grid space.
using Vertices = std::vector<std::vector<Engine::Vector3>>;
/// For each mesh, three vertex indexes to a triangle.
using Triangles = std::vector<std::vector<int>>;

inline constexpr float Resolution = 0.5f;

/// About two cells to a unit of the vertices' bounds. The grid may come out with fewer.
Engine::Vector3 ChooseCellCount(const Vertices& vertices);

/// A cold grid with every cell marked that a triangle passes through; `EndInitialization` is still to run on it.
///
/// A vertex that is not a number is logged and counts as the first cell. A triangle without its vertices, and bounds
/// that need more than `VekGridInfo::MostCells`, throw. Once `stop` is requested the result is null.
std::shared_ptr<VekGridInfo> GenerateGrid(const Vertices& vertices, const Triangles& triangles,
                                          Engine::Vector3 cellCount, float resolution,
                                          const std::stop_token& stop = {});

}  // namespace Vekora::FireSystem::Voxelizer
