/*
 * Holds slow, literal versions of two steps: turning triangles into a grid, and one pass of
 * spreading fire and smoke. Voxelize sizes the grid, moves the vertices to cell coordinates and
 * calls FillGrid for each triangle; Pass changes a finished grid in place. The order of float
 * operations, of random draws and of cells put into a list is part of the result, so regrouping an
 * expression can change it.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "fire/simulation/voxelizer.h"

/// The fire's rules written out one step at a time, with no thought for speed. The real ones must give the same bits,
/// and are timed against these.
namespace Testing::FireReference {

using Engine::Vector3;
using Vekora::FireSystem::VekGridInfo;
namespace Voxelizer = Vekora::FireSystem::Voxelizer;

/// Returns whether the fire is out.
inline bool Pass(VekGridInfo& grid, float hitDelta, std::mt19937& random) {
    const int X = grid.XLength, Y = grid.YLength, Z = grid.ZLength;
    std::vector<bool> processed(grid.Flammable.size());
    std::vector<std::pair<int, float>> gathered;  // Cell and smoke, in the order they were put in.
    bool isExtinguished = true;

    for (int i = 0; i < X * Y * Z; ++i) {
        // Both values are taken before the neighbourhood is walked, which includes the cell
        // itself. Damage or smoke it gives itself does not affect the rest of this visit, while
        // cells visited later see the change.
        const float h = grid.HitPoint[i], s = grid.Smoke[i];
        gathered.assign(1, {i, s});
        int x, y, z;
        grid.GetDimensionIndexes(i, x, y, z);
        for (int dx = x == 0 ? 0 : -1; dx <= (x == X - 1 ? 0 : 1); ++dx) {
            for (int dy = y == 0 ? 0 : -1; dy <= (y == Y - 1 ? 0 : 1); ++dy) {
                for (int dz = z == 0 ? 0 : -1; dz <= (z == Z - 1 ? 0 : 1); ++dz) {
                    const int n = i + dx + X * (dy + Y * dz);
                    if (h < 5 && grid.Flammable[n] && !processed[n]) {
                        // A number is drawn only when unprocessed fuel is found, so the sequence
                        // of draws depends on the visiting order. With hitDelta 0.4 and a draw of
                        // 150 the damage is 0.6.
                        const float d = hitDelta * float(std::uniform_int_distribution(0, 299)(random)) / 100;
                        // The test comes before the subtraction, so a value just above -30 may end
                        // below it.
                        if (grid.HitPoint[n] > -30) grid.HitPoint[n] = grid.HitPoint[n] - d;
                        if (grid.LifeTime[n] > 0) grid.LifeTime[n] = std::clamp(grid.LifeTime[n] - d, 0.0f, 100.0f);
                        processed[n] = true;
                        grid.Smoke[n] = grid.Smoke[n] + 0.25f;
                    }
                    // Fuel takes no smoke from its neighbours, but a smoking fuel cell shares its
                    // own, being the first entry of the list.
                    if (s > 0 && !grid.FlammableIndexesHashSet.contains(n) &&
                        std::ranges::find(gathered, n, &std::pair<int, float>::first) == gathered.end()) {
                        gathered.emplace_back(n, grid.Smoke[n]);
                    }
                }
            }
        }
        if (gathered.size() >= 2) {
            double sum = 0;
            for (const auto& [cell, smoke] : gathered) sum += smoke;
            const float mean = float(sum / double(gathered.size()));
            for (const auto& [cell, smoke] : gathered) grid.Smoke[cell] = mean;
        }
        if (h < 5) isExtinguished = false;
    }

    for (const int b : grid.BorderIndexes) {
        if (grid.Smoke[b] > 1) {
            grid.Smoke[b] = grid.Smoke[b] - 0.25f;
            grid.BorderEmit[b] = true;
        }
    }
    for (const auto& [m, cells] : grid.MeshToNodeMapping) {
        // A mesh number without an entry is skipped. For three cells with life times 100, 25 and
        // 100 the amount is 1 - 225 / 300 = 0.25.
        if (m >= std::ssize(grid.MeshBurnAmount)) continue;
        double fuel = 0;
        for (const int cell : cells) fuel += grid.LifeTime[cell];
        grid.MeshBurnAmount[m] = 1 - float(fuel) / float(int(cells.size()) * 100);
    }
    return isExtinguished;
}

inline void FillGrid(VekGridInfo& grid, std::map<int, std::vector<int>>& map, Vector3 p1, Vector3 p2, Vector3 p3,
                     int m) {
    const int c1 = grid.IndexOf(int(p1.x), int(p1.y), int(p1.z));
    for (float a = 0; a <= 0.99f; a += 0.01f) {
        for (float f = 0; f <= 0.99f && a + f <= 0.99f; f += 0.01f) {
            // The three weights add up to about 0.99, not 1, and the casts cut off fractions, so
            // samples lean towards cell 0.
            const float g = 0.99f - (a + f);
            const int p = grid.IndexOf(int((p1.x * a + p2.x * f) + p3.x * g), int((p1.y * a + p2.y * f) + p3.y * g),
                                       int((p1.z * a + p2.z * f) + p3.z * g));
            grid.Flammable[p] = true;
            grid.HitPoint[p] = grid.HitPoint[c1];
            grid.LifeTime[p] = grid.LifeTime[c1];
            grid.Smoke[p] = 0;
            grid.FireSpreaded[p] = false;
            std::vector<int>& cells = map[m];
            if (std::ranges::find(cells, p) == cells.end()) cells.push_back(p);
        }
    }
}

inline std::shared_ptr<VekGridInfo> Voxelize(const Voxelizer::Vertices& vertices,
                                             const Voxelizer::Triangles& triangles) {
    Vector3 min(std::numeric_limits<float>::max()), max = -min, cellSize, last;
    for (const auto& mesh : vertices) {
        for (const Vector3& vertex : mesh) min = glm::min(min, vertex), max = glm::max(max, vertex);
    }
    for (int a = 0; a < 3; ++a) {
        const float extent = max[a] - min[a];
        // An extent of 3 gives a count of 7 and cells of 4/7. Then 3 / (4/7) = 5.25 rounds to a
        // last coordinate of 5, so the grid has 6 cells, not 7.
        const int count = int(std::ceil(std::abs(extent) * 2)) + 1;
        cellSize[a] = (extent + 1) / float(count);
        last[a] = std::nearbyint(extent / cellSize[a]);
    }
    auto grid = std::make_shared<VekGridInfo>();
    grid->InitializeDimensions(int(last.x) + 1, int(last.y) + 1, int(last.z) + 1);

    Voxelizer::Vertices cells = vertices;
    for (auto& mesh : cells) {
        for (Vector3& v : mesh) {
            for (int a = 0; a < 3; ++a) v[a] = std::min(std::nearbyint((v[a] - min[a]) / cellSize[a]), last[a]);
        }
    }
    // Has to come before FillGrid, which copies these values from the cell of a triangle's first
    // corner.
    for (int i = 0; i < grid->CellCount(); ++i) grid->HitPoint[i] = 50, grid->LifeTime[i] = 100, grid->Smoke[i] = 0;

    std::map<int, std::vector<int>> map;
    for (int m = 0; m < std::ssize(cells); ++m) {
        const std::vector<int>& t = triangles[m];
        for (std::size_t k = 0; k < t.size(); k += 3) {
            FillGrid(*grid, map, cells[m][t[k]], cells[m][t[k + 1]], cells[m][t[k + 2]], m);
        }
    }
    for (auto& [m, touched] : map) grid->MeshToNodeMapping.push_back({m, std::move(touched)});

    grid->Mins = min;
    grid->Maxs = max;
    grid->MaxsMinsDif = max - min;
    grid->CellSize = cellSize;
    grid->Resolution = 0.5f;
    for (int x = 0; x < grid->XLength; ++x) {
        for (int y = 0; y < grid->YLength; ++y) {
            for (int z = 0; z < grid->ZLength; ++z) {
                // Positions advance by the fixed 0.5, not by CellSize.
                grid->Positions[grid->IndexOf(x, y, z)] = min + Vector3(x, y, z) * 0.5f;
            }
        }
    }
    return grid;
}

}  // namespace Testing::FireReference
