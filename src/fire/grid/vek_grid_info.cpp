/*
 * Builds, checks and queries the grid of a burning object. InitializeDimensions sizes the arrays,
 * the caller marks the flammable cells, and EndInitialization then derives the index lists from
 * those marks; a grid read from a file goes through Validate instead. The point methods turn a
 * position into a cell and let ForEachAround clip the box around it to the grid. Hit points are
 * shared with the spread pass, so they change through SharedCell.
 */
#include "fire/grid/vek_grid_info.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/maths/random.h"

namespace Vekora::FireSystem {
namespace {

using Engine::Vector3;

// The remainder lets a whole cell index stand in for its x: in rows of 4, index 11 gives 3, an
// end.
bool IsAtAnEnd(int coordinate, int length) { return coordinate % length == 0 || coordinate % length == length - 1; }

// Doubles hold the product of three large lengths, which an int could not, and the limit of 2^26
// keeps CellCount within an int. 512 x 512 x 256 is just allowed.
bool AreUsableLengths(Cell lengths) {
    const glm::dvec3 wide = lengths;
    return all(greaterThan(lengths, Cell(0))) && wide.x * wide.y * wide.z <= VekGridInfo::MostCells;
}

}  // namespace

void VekGridInfo::InitializeDimensions(int x, int y, int z) {
    if (!AreUsableLengths({x, y, z})) {
        throw std::length_error(fmt::format("A fire grid cannot have {} x {} x {} cells.", x, y, z));
    }
    XLength = x;
    YLength = y;
    ZLength = z;
    const std::size_t count = CellCount();
    Flammable.assign(count, false);
    FireSpreaded.assign(count, false);
    for (auto* values : {&HitPoint, &LifeTime, &Smoke}) values->assign(count, 0.0f);
    Positions.assign(count, {});
}

void VekGridInfo::EndInitialization() {
    FlammableIndexes.clear();
    BorderIndexes.clear();
    // x runs innermost, so index keeps step with IndexOf and both lists come out ascending.
    for (int z = 0, index = 0; z < ZLength; ++z) {
        for (int y = 0; y < YLength; ++y) {
            // The floor, y == 0, is no border by itself: of 3 x 3 x 3 cells, only the two at x = z
            // = 1 below the top stay out.
            const bool isRowOnBorder = IsAtAnEnd(z, ZLength) || y == YLength - 1;
            for (int x = 0; x < XLength; ++x, ++index) {
                if (Flammable[index]) FlammableIndexes.push_back(index);
                if (isRowOnBorder || x == 0 || x == XLength - 1) BorderIndexes.push_back(index);
            }
        }
    }
    FlammableIndexesHashSet = IndexSet(FlammableIndexes.begin(), FlammableIndexes.end());
    for (const int index : FlammableIndexes) {
        // Exactly 0 counts as not yet set and becomes cold; a flammable cell given another value
        // keeps it.
        if (HitPoint[index] != 0) continue;
        HitPoint[index] = HitPointTreshold;
        FireSpreaded[index] = false;
    }
    BorderEmit.assign(CellCount(), false);
    MeshBurnAmount.assign(FlammableIndexes.size(), 0.0f);
}

void VekGridInfo::Validate() const {
    using Engine::JsonError;
    // Comes first, because CellCount multiplies ints and could overflow on unchecked lengths.
    if (!AreUsableLengths(Lengths())) {
        throw JsonError(fmt::format("a grid cannot have {} x {} x {} cells", XLength, YLength, ZLength));
    }
    const int count = CellCount();
    const auto checkLength = [count](const char* key, const auto& values) {
        if (std::ssize(values) == count) return;
        throw JsonError(fmt::format("\"{}\" has {} entries for {} cells", key, values.size(), count));
    };
    const auto checkIndexes = [count](const char* key, const auto& indexes) {
        for (const int index : indexes) {
            if (index >= 0 && index < count) continue;
            throw JsonError(fmt::format("\"{}\" has the index {} among {} cells", key, index, count));
        }
    };
    checkLength("flammable", Flammable);
    checkLength("hitPoint", HitPoint);
    checkLength("lifeTime", LifeTime);
    checkLength("smoke", Smoke);
    checkLength("fireSpreaded", FireSpreaded);
    checkLength("borderEmit", BorderEmit);
    checkLength("positions", Positions);
    checkIndexes("flammableIndexes", FlammableIndexes);
    checkIndexes("flammableIndexesHashSet", FlammableIndexesHashSet);
    checkIndexes("borderIndexes", BorderIndexes);
    // Mesh keys go unchecked, as does the length of MeshBurnAmount; UpdateBurnAmounts skips a mesh
    // that has no place there.
    for (const MeshMapping& mesh : MeshToNodeMapping) checkIndexes("meshToNodeMapping", mesh.Value);
}

// In a grid of 4 x 3 x 2, index 17 leaves 5 in layer 1, hence the cell (1, 1, 1).
void VekGridInfo::GetDimensionIndexes(int index, int& x, int& y, int& z) const {
    const int inLayer = index % (XLength * YLength);
    z = index / (XLength * YLength);
    y = inLayer / XLength;
    x = inLayer % XLength;
}

Cell VekGridInfo::CellAt(int index) const {
    Cell cell;
    GetDimensionIndexes(index, cell.x, cell.y, cell.z);
    return cell;
}

int VekGridInfo::GetGridIndexOfLocalPosition(Vector3 position) const {
    // Unsigned, because the index of a point far below the grid does not fit and wraps.
    glm::uvec3 cell;
    for (int axis = 0; axis < 3; ++axis) {
        cell[axis] = GetIndex(position[axis], Mins[axis], CellSize[axis], static_cast<float>(Lengths()[axis] - 1));
    }
    return static_cast<int>(cell.x + XLength * (cell.y + YLength * cell.z));
}

Cell VekGridInfo::UnboundedCellOf(Vector3 point) const {
    const Vector3 steps = (point - Mins) / CellSize;
    return {RoundToCoordinate(steps.x), RoundToCoordinate(steps.y), RoundToCoordinate(steps.z)};
}

bool VekGridInfo::IsInsideTheGrid(Vector3 pos) const {
    const Vector3 low = ReferencePoint + Mins, high = ReferencePoint + Maxs;
    return IsBetween(pos.x, low.x, high.x) && IsBetween(pos.y, low.y, high.y) && IsBetween(pos.z, low.z, high.z);
}

Vector3 VekGridInfo::GetPositionAt(int index) const {
    return Mins + MaxsMinsDif * Vector3(CellAt(index)) / Vector3(Lengths());
}

Vector3 VekGridInfo::RandomOffset() const {
    using Engine::Random::Range;
    return Vector3{Range(0.0f, CellSize.x), Range(0.0f, CellSize.y), Range(0.0f, CellSize.z)};
}

void VekGridInfo::FireLocalPosition(Vector3 p, int circle) {
    // Clamped, so a point outside still ignites the nearest cells inside; CoolWorldPosition does
    // not clamp and may reach none.
    const Cell centre = clamp(UnboundedCellOf(p), Cell(0), Lengths() - 1);
    ForEachAround(centre, circle, [this](Cell cell) { HitPoint[IndexOf(cell)] = IgnitedHitPoint; });
}

void VekGridInfo::CoolWorldPosition(Vector3 p0, float hitPoint, int range) {
    const Cell centre = UnboundedCellOf(p0);
    const float fadedAt = 2 * static_cast<float>(range);
    ForEachAround(centre, range, [&](Cell cell) {
        const glm::dvec3 offset = glm::dvec3(cell) - glm::dvec3(centre);
        const float distance = std::sqrt(static_cast<float>(dot(offset, offset)));
        // With 40 and a range of 2, a cell one step away gets 30. Even a corner is less than twice
        // the range away, so the share never changes sign. Range 0 would divide zero by zero.
        const float share = range == 0 ? hitPoint : hitPoint - distance / fadedAt * hitPoint;
        // Update retries when the spread pass has written in between, so neither damage nor
        // cooling is lost.
        HitPoint[IndexOf(cell)].Update([share](float now) { return std::min<float>(share + now, HitPointTreshold); });
    });
}

bool VekGridInfo::CheckLocalPositionIsOnFire(Vector3 pos, float /*radius*/) const {
    bool isOnFire = false;
    ForEachAround(UnboundedCellOf(pos), 1, [&](Cell cell) { isOnFire = isOnFire || HitPoint[IndexOf(cell)] < 0; });
    return isOnFire;
}

bool VekGridInfo::CheckEdgeXAxis(int index, int axisIndex) const {
    return IsAtAnEnd(axisIndex, XLength) && IsAtAnEnd(CellAt(index).z, ZLength);
}

bool VekGridInfo::CheckEdgeYAxis(int index, int axisIndex) const {
    return IsAtAnEnd(axisIndex, YLength) && IsAtAnEnd(CellAt(index).z, ZLength);
}

bool VekGridInfo::CheckEdgeZAxis(int i, int axisIndex, int yAxisIndex) const {
    // Corners at z = 0 are left to the other two checks, which already report them.
    return axisIndex % ZLength != 0 && IsAtAnEnd(i, XLength) && IsAtAnEnd(yAxisIndex, YLength);
}

}  // namespace Vekora::FireSystem
