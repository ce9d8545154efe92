/*
 * Turns a grid into JSON and back. Describe lists the members under both of their names, and the
 * record functions of the grid's codec work from that list, with the two PlainCodec
 * specialisations handling the index set and the mesh map. Reading fills the grid in place and
 * validates it only once the whole record is in, because arrays and indexes are judged against
 * lengths that may come later.
 */
#include <algorithm>
#include <charconv>
#include <string>
#include <unordered_map>

#include "fire/grid/vek_grid_info.h"

using Grid = Vekora::FireSystem::VekGridInfo;

// A grid file holds every value twice: under its public name, and then under its stored one.
void Grid::Describe(Engine::TypeOf<VekGridInfo>& type) {
    constexpr Engine::Mark Public = Engine::Mark::Public;
    type.Field("IsFireStarted", &Grid::IsFireStarted, Public)
        .Field("Flammable", &Grid::Flammable, Public)
        .Field("BorderEmit", &Grid::BorderEmit, Public)
        .Field("FireSpreaded", &Grid::FireSpreaded, Public)
        .Field("Resolution", &Grid::Resolution, Public)
        .Field("HitPoint", &Grid::HitPoint, Public)
        .Field("LifeTime", &Grid::LifeTime, Public)
        .Field("MeshBurnAmount", &Grid::MeshBurnAmount, Public)
        .Field("Smoke", &Grid::Smoke, Public)
        .Field("MeshToNodeMapping", &Grid::MeshToNodeMapping, Public)
        .Field("FlammableIndexes", &Grid::FlammableIndexes, Public)
        .Field("FlammableIndexesHashSet", &Grid::FlammableIndexesHashSet, Public)
        .Field("XLength", &Grid::XLength, Public)
        .Field("YLength", &Grid::YLength, Public)
        .Field("ZLength", &Grid::ZLength, Public)
        .Field("BorderIndexes", &Grid::BorderIndexes, Public)
        .Field("CellSize", &Grid::CellSize, Public)
        .Field("Maxs", &Grid::Maxs, Public)
        .Field("MaxsMinsDif", &Grid::MaxsMinsDif, Public)
        .Field("Mins", &Grid::Mins, Public)
        .Field("PivotPoint", &Grid::PivotPoint, Public)
        .Field("Positions", &Grid::Positions, Public)
        .Field("ReferencePoint", &Grid::ReferencePoint, Public);
    // Each entry names the same member as one above, so a new member needs a line in both chains.
    // Validate reports its errors under the names used here.
    type.Field("isFireStarted", &Grid::IsFireStarted)
        .Field("referencePoint", &Grid::ReferencePoint)
        .Field("resolution", &Grid::Resolution)
        .Field("xLength", &Grid::XLength)
        .Field("yLength", &Grid::YLength)
        .Field("zLength", &Grid::ZLength)
        .Field("mins", &Grid::Mins)
        .Field("maxs", &Grid::Maxs)
        .Field("maxsMinsDif", &Grid::MaxsMinsDif)
        .Field("flammable", &Grid::Flammable)
        .Field("flammableIndexes", &Grid::FlammableIndexes)
        .Field("flammableIndexesHashSet", &Grid::FlammableIndexesHashSet)
        .Field("hitPoint", &Grid::HitPoint)
        .Field("lifeTime", &Grid::LifeTime)
        .Field("smoke", &Grid::Smoke)
        .Field("fireSpreaded", &Grid::FireSpreaded)
        .Field("borderIndexes", &Grid::BorderIndexes)
        .Field("borderEmit", &Grid::BorderEmit)
        .Field("positions", &Grid::Positions)
        .Field("meshBurnAmount", &Grid::MeshBurnAmount)
        .Field("cellSize", &Grid::CellSize)
        .Field("pivotPoint", &Grid::PivotPoint)
        .Field("meshToNodeMapping", &Grid::MeshToNodeMapping);
}

namespace Engine {
namespace {

using Indexes = Codec<std::vector<int>>;

// Refuses a key unless all of it is one int: "12a" leaves a rest, and "", "+7" or a number beyond
// 32 bits fails to parse. "-3" passes, and UpdateBurnAmounts later skips such a mesh.
int ReadMeshIndex(const std::string& key) {
    int index = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    if (error != std::errc() || end != key.data() + key.size()) throw JsonError("expected a mesh index as the key");
    return index;
}

}  // namespace

// Inserting drops duplicates, so reading the same list under both names leaves the set as one
// reading would.
template <>
void PlainCodec<Grid::IndexSet>::Read(Grid::IndexSet& value, const Json& json, Reader& reader) {
    std::vector<int> indexes;
    Indexes::Read(indexes, json, reader);
    value.insert(indexes.begin(), indexes.end());
}

template <>
Json PlainCodec<Grid::IndexSet>::Write(const Grid::IndexSet& value, Writer& writer) {
    std::vector<int> indexes(value.begin(), value.end());
    // The order of an unordered set is unspecified; sorting makes equal sets give equal output.
    std::ranges::sort(indexes);
    return Indexes::Write(indexes, writer);
}

template <>
void PlainCodec<Grid::MeshMap>::Read(Grid::MeshMap& value, const Json& json, Reader& reader) {
    std::unordered_map<int, std::size_t> places;
    // Seeded with the entries already there, so a mesh met again under its second name reuses its
    // entry. Places are positions, not pointers, because push_back may move the entries.
    for (std::size_t i = 0; i < value.size(); ++i) places.emplace(value[i].Key, i);
    for (const auto& entry : json.AsObject()) {
        JsonError::Within(entry.first, [&] {
            // The old size is the place that push_back is about to fill: after meshes 4 and 9, the
            // key "7" gets place 2, while "9" finds place 1.
            const auto [place, isNew] = places.emplace(ReadMeshIndex(entry.first), value.size());
            if (isNew) value.push_back({place->first, {}});
            Indexes::Read(value[place->second].Value, entry.second, reader);
        });
    }
}

template <>
Json PlainCodec<Grid::MeshMap>::Write(const Grid::MeshMap& value, Writer& writer) {
    Json::Members members;
    // Appending keeps the meshes in their order, and to_string makes keys that ReadMeshIndex takes
    // back.
    for (const auto& [mesh, cells] : value) members.emplace_back(std::to_string(mesh), Indexes::Write(cells, writer));
    return members;
}

void Codec<Grid>::Read(Grid& grid, const Json& json, Reader& reader) {
    reader.ReadRecord(TypeFor<Grid>(), &grid, json);
    // Throws after the grid has been filled, so a caller that catches the error is left holding
    // the refused values.
    grid.Validate();
}

Json Codec<Grid>::Write(const Grid& grid, Writer& writer) { return writer.WriteRecord(TypeFor<Grid>(), &grid); }

void Codec<Grid>::Copy(Grid& grid, const Grid& original, const Remap& remap) {
    TypeFor<Grid>().CopyStored(&grid, &original, remap);
}

}  // namespace Engine
