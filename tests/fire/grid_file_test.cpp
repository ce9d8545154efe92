/*
 * Checks that a fire grid survives being saved as JSON and loaded again, and how odd paths, links
 * and malformed files are treated. Written saves a grid under the name Shed and returns the raw
 * text; a later read by that name depends on the file it left behind. Changed builds on it: it
 * alters one key of a small saved grid and returns the text, which the tests hand straight to the
 * reader without going through the disk again.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "config/config_module.h"
#include "engine/application/app.h"
#include "engine/storage/files.h"
#include "fire/files/vek_grid_info_json.h"
#include "fire/samples.h"
#include "support/engine_test.h"

namespace {

using namespace Testing;
using namespace Testing::FireSamples;
using namespace Vekora;
using namespace Vekora::FireSystem;
using Engine::Json;
using testing::ElementsAre;

class GridFiles : public BootedTest {
protected:
    void Prepare(Engine::Application& application) override { RegisterConfig(application); }

    std::string Written(const VekGridInfo& grid) {
        VekGridInfoJsonWriter(GetFileInfoByDataPath(VekAppDataPath::Default, "Shed")).Write(grid);
        return Engine::Files::Read(DataFile("Data/GridInfos/Shed.json"));
    }

    /// The file of a 2 x 1 x 1 grid whose second cell is fuel, with one key changed.
    std::string Changed(std::string_view key, std::string_view value) {
        // The file holds a capitalised and a lower-case form of each key, and this changes just
        // the form named by `key`. With fuel at x = 1 of two cells, the fuel lists hold [1] and
        // mesh 0 maps to [1].
        Json file = Json::Parse(Written(*ColdGrid({2, 1, 1}, [](Cell cell) { return cell.x == 1; })));
        return file.Set(key, Json::Parse(value)).Dump();
    }

    VekGridInfoJsonReader reader;
};

TEST_F(GridFiles, EachKindOfRootHasItsPathAndANameCannotLeaveIt) {
    const auto pathOf = [](VekAppDataPath kind) { return GetFileInfoByDataPath(kind, "Warehouse")->GetFullPath(); };
    for (const VekAppDataPath kind : {VekAppDataPath::Default, VekAppDataPath::PersistentDataPath, VekAppDataPath{7}}) {
        EXPECT_EQ(pathOf(kind), DataFile("Data/GridInfos/Warehouse.json"));
    }
    EXPECT_EQ(pathOf(VekAppDataPath::Resources), "Data/GridInfos/Warehouse");
    for (const char* name : {"../Warehouse", "a\\b"}) {
        EXPECT_THAT([name] { ReadJsonGridInfoByFileName(name); }, ThrowsWith("cannot be a path"));
    }
    EXPECT_THAT(VekByDateGridInfoFileNameGenerator().Generate("Shed"),
                testing::MatchesRegex(R"(Shed-[0-9]{4}\.[0-9]{2}\.[0-9]{2} [0-9]{2}\.[0-9]{2})"));
}

TEST_F(GridFiles, TheFileHoldsEveryValueTwiceInAFixedOrder) {
    const auto grid = Meshes{{{{0, 0.1f, 0}}}, {{0, 0, 0}}}.Voxelize();
    grid->EndInitialization();
    // The first 23 keys are capitalised; the next 23 repeat the same values in lower-case form and
    // in another order. 0.1f must print as 0.1, not as the digits of its nearest double.
    EXPECT_EQ(Written(*grid),
              R"({"IsFireStarted":false,"Flammable":[true],"BorderEmit":[false],"FireSpreaded":[false],)"
              R"("Resolution":0.5,"HitPoint":[50.0],"LifeTime":[100.0],"MeshBurnAmount":[0.0],"Smoke":[0.0],)"
              R"("MeshToNodeMapping":{"0":[0]},"FlammableIndexes":[0],"FlammableIndexesHashSet":[0],)"
              R"("XLength":1,"YLength":1,"ZLength":1,"BorderIndexes":[0],"CellSize":{"x":1.0,"y":1.0,"z":1.0},)"
              R"("Maxs":{"x":0.0,"y":0.1,"z":0.0},"MaxsMinsDif":{"x":0.0,"y":0.0,"z":0.0},)"
              R"("Mins":{"x":0.0,"y":0.1,"z":0.0},"PivotPoint":{"x":0.0,"y":0.0,"z":0.0},)"
              R"("Positions":[{"x":0.0,"y":0.1,"z":0.0}],"ReferencePoint":{"x":0.0,"y":0.0,"z":0.0},)"
              R"("isFireStarted":false,"referencePoint":{"x":0.0,"y":0.0,"z":0.0},"resolution":0.5,)"
              R"("xLength":1,"yLength":1,"zLength":1,"mins":{"x":0.0,"y":0.1,"z":0.0},)"
              R"("maxs":{"x":0.0,"y":0.1,"z":0.0},"maxsMinsDif":{"x":0.0,"y":0.0,"z":0.0},"flammable":[true],)"
              R"("flammableIndexes":[0],"flammableIndexesHashSet":[0],"hitPoint":[50.0],"lifeTime":[100.0],)"
              R"("smoke":[0.0],"fireSpreaded":[false],"borderIndexes":[0],"borderEmit":[false],)"
              R"("positions":[{"x":0.0,"y":0.1,"z":0.0}],"meshBurnAmount":[0.0],)"
              R"("cellSize":{"x":1.0,"y":1.0,"z":1.0},"pivotPoint":{"x":0.0,"y":0.0,"z":0.0},)"
              R"("meshToNodeMapping":{"0":[0]}})");
}

TEST_F(GridFiles, AFileWhoseStatusCannotBeReadIsNotThere) {
    namespace fs = std::filesystem;
    const fs::path folder = DataFile("Data/GridInfos");
    // Checks first that the status query itself reports an error, so that the setup really
    // produces the case meant, then that reading returns null instead of throwing. The assignment
    // sits inside EXPECT_NO_THROW so that its result can be checked afterwards.
    const auto expectAbsent = [](const std::string& name, const char* why) {
        std::error_code error;
        EXPECT_NE(fs::status(GetFileInfoByDataPath(VekAppDataPath::Default, name)->GetFullPath(), error).type(),
                  fs::file_type::regular)
            << why;
        EXPECT_TRUE(error) << why;
        std::shared_ptr<VekGridInfo> grid;
        EXPECT_NO_THROW(grid = ReadJsonGridInfoByFileName(name)) << why;
        EXPECT_EQ(grid, nullptr) << why;
    };
    fs::create_directories(folder);
    fs::create_symlink("Loop.json", folder / "Loop.json");
    expectAbsent("Loop", "a link to itself");
    expectAbsent(std::string(300, 'a'), "a name too long");
    // The folder has to go before a plain file can take its place. A path below that file can then
    // no longer be resolved.
    fs::remove_all(folder);
    Engine::Files::Replace(folder, "");
    expectAbsent("Shed", "a folder that is a file");
}

TEST_F(GridFiles, ALinkInPlaceOfTheFileIsNeitherReadNorWrittenThrough) {
    namespace fs = std::filesystem;
    const fs::path file = DataFile("Data/GridInfos/Shed.json"), other = DataFile("../Shed.json");
    const std::string grid = Written(*ColdGrid({1, 1, 1}));
    // The valid grid moves out of the data folder and a link takes its old place, so a reader that
    // followed the link would succeed. It must throw LinkError instead.
    fs::rename(file, other);
    fs::create_symlink(other, file);
    EXPECT_THROW(ReadJsonGridInfoByFileName("Shed"), Engine::Files::LinkError);

    // Writing replaces the link itself with a regular file: the name now yields the grid of two
    // cells, while the link's former target keeps its old text.
    Written(*ColdGrid({2, 1, 1}));
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(ReadJsonGridInfoByFileName("Shed")->XLength, 2);
    EXPECT_EQ(Engine::Files::Read(other), grid);
}

TEST_F(GridFiles, TheFolderOfALocationMustBeThereForItsFileToBe) {
    // A location of one's own, whose file is not in its folder.
    struct Apart : VekDefaultGridInfoJsonFileInfo {
        using VekDefaultGridInfoJsonFileInfo::VekDefaultGridInfoJsonFileInfo;
        std::string GetFullPath() const override { return (Engine::App::PersistentFolder() / "Shed.json").string(); }
    };
    const auto apart = std::make_shared<Apart>("Shed");
    const std::filesystem::path folder = DataFile("Data/GridInfos"), file = DataFile("Shed.json");
    // Written has to run before the folder is removed, since it saves a file into that folder.
    // What remains is a valid file at the overridden path, yet the read gives null because the
    // folder is missing.
    Engine::Files::Replace(file, Written(*ColdGrid({1, 1, 1})));
    std::filesystem::remove_all(folder);
    EXPECT_EQ(VekGridInfoJsonReader(apart).Read(), nullptr);

    VekGridInfoJsonWriter(apart).Write(*ColdGrid({2, 1, 1}));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(VekGridInfoJsonReader(apart).Read()->XLength, 2);
}

TEST_F(GridFiles, AGridReadsBackTheSameAlsoFromEitherHalfOfItsFile) {
    EXPECT_EQ(ReadJsonGridInfoByFileName("Shed"), nullptr);
    const auto grid = RandomMeshes(1, 12, 2, Vector3(1)).Voxelize();
    grid->EndInitialization();
    grid->FireLocalPosition({}, 1);
    const std::string text = Written(*grid);
    EXPECT_TRUE(Written(*ReadJsonGridInfoByFileName("Shed")) == text);

    const Json::Members keys = Json::Parse(text).AsObject();
    // Each half of 23 keys describes a complete grid by itself. A key added to the format changes
    // this number, which has to stay half of the total.
    for (const auto half : {keys.begin(), keys.begin() + 23}) {
        EXPECT_TRUE(Written(*reader.Read(Json(Json::Members(half, half + 23)).Dump())) == text);
    }
}

TEST_F(GridFiles, LaterKeysDecideButTheSetAndTheMapAreMerged) {
    EXPECT_THAT(reader.Read(Changed("hitPoint", "[1, 2]"))->HitPoint, ElementsAre(1, 2));
    // The two forms of the set are united: [1] from the earlier key and [0] from the later one
    // give {0, 1}.
    EXPECT_THAT(reader.Read(Changed("flammableIndexesHashSet", "[0]"))->FlammableIndexesHashSet,
                testing::UnorderedElementsAre(0, 1));
    // The earlier key supplies meshes 7 and 0, then the later one sets mesh 0 to [1]. That
    // replaces [0, 0], while mesh 7 and the order of the entries stay.
    EXPECT_EQ(reader.Read(Changed("MeshToNodeMapping", R"({"7": [1], "0": [0, 0]})"))->MeshToNodeMapping,
              (VekGridInfo::MeshMap{{7, {1}}, {0, {1}}}));
    EXPECT_NE(reader.Read(Changed("unknown", "1")), nullptr);
}

TEST_F(GridFiles, AGridThatDoesNotFitItsOwnLengthsIsAParseError) {
    // Each pair alters a valid grid of two cells, so 2 is the first index out of range and a list
    // of one or three entries does not fit. The length 2147483647 would overflow an int once
    // multiplied by 2, and 1e60 is beyond a float.
    const std::pair<const char*, const char*> faults[] = {
        {"xLength", "3"},
        {"yLength", "-1"},
        {"zLength", "2147483647"},
        {"flammable", "[true]"},
        {"hitPoint", "[1, 2, 3]"},
        {"lifeTime", "[]"},
        {"smoke", "[0, 1e60]"},
        {"borderEmit", "[]"},
        {"positions", "[]"},
        {"flammableIndexes", "[2]"},
        {"flammableIndexesHashSet", "[2]"},
        {"borderIndexes", "[-1]"},
        {"meshToNodeMapping", R"({"0": [2]})"},
        {"meshToNodeMapping", R"({"first": [0]})"},
    };
    for (const auto& [key, value] : faults) EXPECT_THROW(reader.Read(Changed(key, value)), Engine::JsonError) << key;
    for (const char* text : {"{}", "[]", R"({"xLength": )"}) EXPECT_THROW(reader.Read(text), Engine::JsonError) << text;
    EXPECT_THAT([this] { reader.Read(); }, ThrowsWith("FileInfo cannot be 'null'"));
}

}  // namespace
