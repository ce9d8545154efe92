#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/maths/maths.h"
#include "engine/types/describe.h"
#include "fire/grid/cell_coordinates.h"
#include "fire/grid/shared_cell.h"

namespace Vekora::FireSystem {

/// The box of equal cells on which an object burns. Its points are in grid space: measured from the object's position,
/// along the world's axes. The cell (x, y, z) has the index x + XLength * (y + YLength * z).
///
/// While a spreader works on the grid, the values of its `SharedCell`s are all that may change.
class VekGridInfo {
public:
    /// The flammable cells that one mesh touches, in the order it first did.
    struct MeshMapping {
        int Key = 0;
        std::vector<int> Value;

        bool operator==(const MeshMapping&) const = default;
    };
    /// One entry for each mesh index, in the order the meshes were added.
    struct MeshMap : std::vector<MeshMapping> {
        using vector::vector;
    };
    struct IndexSet : std::unordered_set<int> {
        using unordered_set::unordered_set;
    };

    /// Above this much smoke a cell shows it, and a border cell vents.
    static constexpr float SmokeEmitTreshold = 1;
    /// The hit point of a cold cell.
    static constexpr int HitPointTreshold = 50;
    static constexpr float IgnitedHitPoint = -25;
    static constexpr float FullFuel = 100;
    static constexpr std::int64_t MostCells = 1 << 26;

    static void Describe(Engine::TypeOf<VekGridInfo>& type);

    VekGridInfo() = default;
    VekGridInfo(const VekGridInfo&) = delete;
    VekGridInfo(VekGridInfo&&) = default;
    VekGridInfo& operator=(VekGridInfo&&) = default;

    /// Sets the lengths and makes the arrays of a new grid, all zero. More than `MostCells` is an error.
    void InitializeDimensions(int x, int y, int z);
    /// Completes a grid whose flammable cells are marked: the index lists, the vent flags and the burn amounts.
    void EndInitialization();
    /// Throws a `JsonError` unless every array and every index fits the lengths.
    void Validate() const;

    Cell Lengths() const { return {XLength, YLength, ZLength}; }
    int CellCount() const { return XLength * YLength * ZLength; }
    int IndexOf(int xIndex, int yIndex, int zIndex) const { return xIndex + XLength * (yIndex + YLength * zIndex); }
    int IndexOf(Cell cell) const { return IndexOf(cell.x, cell.y, cell.z); }
    /// Does not mind the faces.
    int GetNeighbourIndex(int index, int x, int y, int z) const { return index + IndexOf(x, y, z); }
    void GetDimensionIndexes(int index, int& x, int& y, int& z) const;
    Cell CellAt(int index) const;
    /// Below the grid's lower bounds the result is negative, or a cell of another row or layer.
    int GetGridIndexOfLocalPosition(Engine::Vector3 position) const;
    /// Takes a world point. The bounds themselves are outside.
    bool IsInsideTheGrid(Engine::Vector3 pos) const;

    /// Calls `visit` with each cell of the grid that is at most `reach` from `centre` on every axis; z varies fastest.
    template <class Visitor>
    void ForEachAround(Cell centre, int reach, Visitor&& visit) const {
        const glm::i64vec3 lengths = Lengths();
        const Cell first = clamp(glm::i64vec3(centre) - std::int64_t{reach}, glm::i64vec3(0), lengths);
        const Cell end = clamp(glm::i64vec3(centre) + (std::int64_t{reach} + 1), glm::i64vec3(0), lengths);
        for (int x = first.x; x < end.x; ++x) {
            for (int y = first.y; y < end.y; ++y) {
                for (int z = first.z; z < end.z; ++z) visit(Cell(x, y, z));
            }
        }
    }

    /// The random ones add up to a cell's size on each axis, and are for the main thread.
    Engine::Vector3 GetPositionAt(int index) const;
    Engine::Vector3 GetRandomPositionAt(int index) const { return GetPositionAt(index) + RandomOffset(); }
    Engine::Vector3 GetCachedPositionAt(int index) const { return Positions[index]; }
    Engine::Vector3 GetCachedRandomPositionAt(int index) const { return Positions[index] + RandomOffset(); }

    void SetFlammable(int xIndex, int yIndex, int zIndex, bool flammable) {
        Flammable.at(IndexOf(xIndex, yIndex, zIndex)) = flammable;
    }

    // These three take points in grid space. One so far away that its coordinates overflow is an error.

    /// Ignites the cell nearest to `p` and those up to `circle` cells from it, flammable or not.
    void FireLocalPosition(Engine::Vector3 p, int circle);
    /// Raises the cells up to `range` cells from `p0`: by `hitPoint` there, falling to nothing at twice the range.
    void CoolWorldPosition(Engine::Vector3 p0, float hitPoint, int range);
    /// Looks one cell each way, whatever the radius.
    bool CheckLocalPositionIsOnFire(Engine::Vector3 pos, float radius) const;

    /// Given a cell and its coordinates, these three together tell whether it lies on one of the box's twelve edges.
    bool CheckEdgeXAxis(int index, int axisIndex) const;
    bool CheckEdgeYAxis(int index, int axisIndex) const;
    bool CheckEdgeZAxis(int i, int axisIndex, int yAxisIndex) const;

    bool IsFireStarted = false;
    Engine::Vector3 ReferencePoint;  ///< The object's world position when it adopted the grid.
    float Resolution = 0;            ///< The step of `Positions`, which is not the size of a cell.
    int XLength = 0, YLength = 0, ZLength = 0;
    Engine::Vector3 Mins, Maxs, MaxsMinsDif;  ///< The bounds of the meshes.
    std::vector<bool> Flammable;
    std::vector<int> FlammableIndexes;  ///< Ascending.
    IndexSet FlammableIndexesHashSet;
    /// 50 is cold. Below 5 a cell spreads the fire, from 0 down it shows flames, and below 0 it does damage.
    std::vector<SharedCell<float>> HitPoint;
    std::vector<SharedCell<float>> LifeTime;  ///< The fuel that is left, from 100 to 0.
    std::vector<SharedCell<float>> Smoke;
    std::vector<bool> FireSpreaded;            ///< Never set; grid files have it.
    std::vector<int> BorderIndexes;            ///< The sides and the top, ascending.
    std::vector<SharedCell<bool>> BorderEmit;  ///< The cell has vented smoke that has not been shown yet.
    std::vector<Engine::Vector3> Positions;
    /// By mesh index, from 0 (untouched) to 1 (burnt out). It is as long as `FlammableIndexes`, so a mesh may lack one.
    std::vector<SharedCell<float>> MeshBurnAmount;
    Engine::Vector3 CellSize;
    Engine::Vector3 PivotPoint;  ///< The world position of the object's origin when it adopted the grid.
    MeshMap MeshToNodeMapping;

private:
    static bool IsBetween(float value, float min, float max) { return min < value && value < max; }

    /// The cell that would hold the point if the grid went on for ever.
    Cell UnboundedCellOf(Engine::Vector3 point) const;
    Engine::Vector3 RandomOffset() const;
};

}  // namespace Vekora::FireSystem

namespace Engine {

/// Entries that are read join those already there. The set is written ascending.
ENGINE_PLAIN_CODEC(Vekora::FireSystem::VekGridInfo::IndexSet);
ENGINE_PLAIN_CODEC(Vekora::FireSystem::VekGridInfo::MeshMap);

/// Whichever file a grid comes from, one that does not fit its own lengths is refused.
template <>
struct Codec<Vekora::FireSystem::VekGridInfo> {
    using Grid = Vekora::FireSystem::VekGridInfo;

    static void Read(Grid& grid, const Json& json, Reader& reader);
    static Json Write(const Grid& grid, Writer& writer);
    static void Copy(Grid& grid, const Grid& original, const Remap& remap);
};

}  // namespace Engine
