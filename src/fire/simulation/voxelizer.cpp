#include "fire/simulation/voxelizer.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/log/log.h"

namespace Vekora::FireSystem::Voxelizer {
namespace {

using Engine::Vector3;

/// The weights of a triangle's samples add up to this, which draws every triangle a little towards the first cell.
/// Stored grids were made that way.
constexpr float WeightSum = 0.99f;
constexpr float WeightStep = 0.01f;
constexpr int SampleCount = 5050;
/// Samples are worked out a batch at a time, in a loop that the compiler turns into vector instructions.
constexpr int BatchSize = 64;
constexpr int BatchCount = (SampleCount + BatchSize - 1) / BatchSize;

struct Batch {
    std::array<float, BatchSize> first{}, second{}, third{};  ///< The weight of each corner.
};

/// The weights are running sums, rounding and all. The last batch is filled up with its last sample.
constexpr std::array<Batch, BatchCount> Samples = [] {
    std::array<Batch, BatchCount> batches;
    int count = 0;
    float lastA = 0, lastF = 0;
    const auto add = [&](float a, float f) {
        Batch& batch = batches.at(count / BatchSize);
        const int place = count++ % BatchSize;
        batch.first[place] = lastA = a;
        batch.second[place] = lastF = f;
        batch.third[place] = WeightSum - (a + f);
    };
    for (float a = 0; a <= WeightSum; a += WeightStep) {
        for (float f = 0; a + f <= WeightSum; f += WeightStep) add(a, f);
    }
    while (count < BatchCount * BatchSize) add(lastA, lastF);
    return batches;
}();

/// Coordinates that are not numbers take no part.
Engine::Bounds BoundsOf(const Vertices& vertices) {
    constexpr float Largest = std::numeric_limits<float>::max();
    Engine::Bounds bounds{Vector3(Largest), Vector3(-Largest)};
    for (const std::vector<Vector3>& mesh : vertices) {
        for (const Vector3& vertex : mesh) {
            for (int axis = 0; axis < 3; ++axis) {
                bounds.min[axis] = std::min(bounds.min[axis], vertex[axis]);
                bounds.max[axis] = std::max(bounds.max[axis], vertex[axis]);
            }
        }
    }
    return bounds;
}

std::shared_ptr<VekGridInfo> MakeColdGrid(const Engine::Bounds& bounds, Vector3 cellCount, float resolution) {
    auto grid = std::make_shared<VekGridInfo>();
    grid->Mins = bounds.min;
    grid->Maxs = bounds.max;
    grid->MaxsMinsDif = bounds.Size();
    grid->CellSize = (bounds.Size() + 1.0f) / cellCount;
    grid->Resolution = resolution;

    Cell lengths;
    for (int axis = 0; axis < 3; ++axis) {
        const float last = grid->MaxsMinsDif[axis] / grid->CellSize[axis];
        if (!(last >= 0 && last < VekGridInfo::MostCells)) {
            throw std::length_error(fmt::format("A fire grid cannot span {} units.", grid->MaxsMinsDif[axis]));
        }
        lengths[axis] = RoundToCoordinate(last) + 1;
    }
    grid->InitializeDimensions(lengths.x, lengths.y, lengths.z);

    std::ranges::fill(grid->HitPoint, float{VekGridInfo::HitPointTreshold});
    std::ranges::fill(grid->LifeTime, VekGridInfo::FullFuel);
    auto position = grid->Positions.begin();
    for (int z = 0; z < lengths.z; ++z) {
        for (int y = 0; y < lengths.y; ++y) {
            for (int x = 0; x < lengths.x; ++x) *position++ = bounds.min + Vector3(x, y, z) * resolution;
        }
    }
    return grid;
}

/// The cell of each vertex.
Vertices ToCells(Vertices vertices, const VekGridInfo& grid) {
    const Vector3 last = grid.Lengths() - 1;
    Cell cell;
    for (std::vector<Vector3>& mesh : vertices) {
        for (Vector3& vertex : mesh) {
            try {
                for (int axis = 0; axis < 3; ++axis) {
                    cell[axis] = GetIndex(vertex[axis], grid.Mins[axis], grid.CellSize[axis], last[axis]);
                }
                vertex = cell;
            } catch (const std::overflow_error&) {
                Engine::Log::Error(fmt::format("{}-{}-{}", cell.x, cell.y, cell.z));
                vertex = {};
            }
        }
    }
    return vertices;
}

/// Marks the cells of triangles, one mesh after another.
class Marker {
public:
    explicit Marker(VekGridInfo& grid) : grid(grid), lastMesh(grid.CellCount(), -1) {}

    /// The corners are cell coordinates.
    void FillGrid(Vector3 corner1, Vector3 corner2, Vector3 corner3, int mesh) {
        int left = CountUnmarked(min(corner1, min(corner2, corner3)), max(corner1, max(corner2, corner3)), mesh);
        const int row = grid.XLength, layer = grid.IndexOf(0, 0, 1);
        for (const Batch& batch : Samples) {
            if (left == 0) return;
            std::array<int, BatchSize> cells;
            for (int i = 0; i < BatchSize; ++i) {
                const float a = batch.first[i], f = batch.second[i], g = batch.third[i];
                // No weight is negative and they add up to less than 1, so a sample is always in the grid.
                cells[i] = static_cast<int>(corner1.x * a + corner2.x * f + corner3.x * g) +
                           static_cast<int>(corner1.y * a + corner2.y * f + corner3.y * g) * row +
                           static_cast<int>(corner1.z * a + corner2.z * f + corner3.z * g) * layer;
            }
            const int* const marks = lastMesh.data();
#pragma GCC unroll 8
            for (const int cell : cells) {
                if (marks[cell] == mesh) [[likely]]
                    continue;
                Mark(cell, mesh);
                --left;
            }
        }
    }

private:
    /// No fewer than the cells that a triangle with these bounds can still add to the mesh. The many small triangles
    /// of a detailed mesh mostly have none.
    int CountUnmarked(Vector3 low, Vector3 high, int mesh) const {
        constexpr float Slack = 1e-5f;  // Far more than the rounding of a sample.
        const Cell first = low * (WeightSum - Slack), last = high * (WeightSum + Slack), size = last - first + 1;
        if (const int cells = size.x * size.y * size.z; cells > BatchSize) return cells;
        int unmarked = 0;
        for (int z = first.z; z <= last.z; ++z) {
            for (int y = first.y; y <= last.y; ++y) {
                for (int x = first.x; x <= last.x; ++x) unmarked += lastMesh[grid.IndexOf(x, y, z)] != mesh;
            }
        }
        return unmarked;
    }

    void Mark(int cell, int mesh) {
        VekGridInfo::MeshMap& map = grid.MeshToNodeMapping;
        if (map.empty() || map.back().Key != mesh) map.push_back({mesh, {}});
        map.back().Value.push_back(cell);
        grid.Flammable[cell] = true;
        lastMesh[cell] = mesh;
    }

    VekGridInfo& grid;
    std::vector<int> lastMesh;  ///< For each cell, the latest mesh that touched it.
};

}  // namespace

Vector3 ChooseCellCount(const Vertices& vertices) {
    return Vector3(glm::dvec3(ceil(abs(BoundsOf(vertices).Size()) * 2.0f)) + 1.0);
}

std::shared_ptr<VekGridInfo> GenerateGrid(const Vertices& vertices, const Triangles& triangles, Vector3 cellCount,
                                          float resolution, const std::stop_token& stop) {
    std::shared_ptr<VekGridInfo> grid = MakeColdGrid(BoundsOf(vertices), cellCount, resolution);
    const Vertices cells = ToCells(vertices, *grid);
    Marker marker(*grid);
    for (int mesh = 0; mesh < std::ssize(cells); ++mesh) {
        const std::vector<int>& indexes = triangles.at(mesh);
        const auto corner = [&](std::size_t place) {
            if (place < indexes.size() && indexes[place] >= 0 && indexes[place] < std::ssize(cells[mesh])) {
                return cells[mesh][indexes[place]];
            }
            throw std::out_of_range(fmt::format("Triangle {} of mesh {} lacks a vertex.", place / 3, mesh));
        };
        for (std::size_t k = 0; k < indexes.size(); k += 3) {
            if (stop.stop_requested()) return nullptr;
            marker.FillGrid(corner(k), corner(k + 1), corner(k + 2), mesh);
        }
    }
    return grid;
}

}  // namespace Vekora::FireSystem::Voxelizer
