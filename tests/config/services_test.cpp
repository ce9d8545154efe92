/*
 * Runs the configuration services as a game would: resources are found, filled from their files,
 * initialized, and saved when a value changes. Unless a scene brings a service, the first Located
 * call after a start runs the load pass, so a test can damage files or limit the disk between
 * Restart and that call. FileOf, Wrapped and Writes tie an asset to its file on disk. The tests
 * then cover scene changes, damaged files, links, failed writes and other storage settings.
 * TakeProblems gives the logged errors, which several tests expect in exact number.
 */
#include <csignal>

#include <fmt/format.h>
#include <sys/resource.h>

#include "config/assets/switch_configs.h"
#include "config/services/vek_custom_asset_config_locator.h"
#include "config/services/vek_custom_asset_config_save_service.h"
#include "config_test.h"
#include "engine/assets/resources.h"
#include "engine/json/serializer.h"
#include "engine/storage/files.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using namespace Vekora;
using Engine::Ref;
using testing::ElementsAre;
using testing::HasSubstr;

template <class T>
Ref<T> Located() {
    return VekCustomAssetConfigLocator::Instance()->Get<T>();
}

// A configuration with two saved values, which counts its resets and asks for another
// configuration while it is being initialized. The second request enters the locator in the middle
// of a pass and must return, whether or not it finds one.
struct Journey : VekCustomAssetConfigBase {
    static void Describe(Engine::TypeOf<Journey>& type) {
        type.Field("Steps", &Journey::steps, SavedValue).Field("Place", &Journey::place, SavedValue);
    }
    void Reset() override { ++resets; }
    void RegisterEventHandlers() override {
        SaveOnChange(steps, place);
        Located<VekAudioConfig>();  // As a configuration that depends on another would.
    }
    using VekCustomAssetConfigBase::Disposables, VekCustomAssetConfigBase::OnUnloaded;

    Engine::Reactive<int> steps;
    Engine::Reactive<Engine::Vector3> place;
    int resets = 0;
};

// Lets a scene refer to a configuration outside the usual folder, so that loading the scene loads
// the asset too.
struct Holder : Engine::Behaviour {
    static void Describe(Engine::TypeOf<Holder>& type) { type.Field("config", &Holder::config); }
    ConfigRef config;
};

/// Makes every write fail after a few bytes, as a full disk does.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit is lowered. The hard limit stays, since an ordinary process could
        // not raise it again afterwards.
        const rlimit tiny{8, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        // The limit is lifted before the signal's handler returns, so that no write meets the
        // limit with the default action in force.
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
    }

private:
    rlimit usual{};
    // Going over the limit raises SIGXFSZ, which by default ends the process; ignored, it lets the
    // write fail with an error. As a member initializer this runs before the constructor body
    // lowers the limit.
    void (*usualHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

struct Configurations : ConfigTest {
    // Resources have to exist before Boot, and the fixture's constructor runs ahead of each test
    // body. Journey starts with Steps at 1, the value seen whenever its file is not used.
    Configurations() {
        AddResource("Data/Configuration/Journey.json", R"({"type": "Journey", "Steps": 1})");
        AddResource("Data/Configuration/VibrationConfig.json", R"({"type": "VekVibrationConfig"})");
    }
    void Prepare(Engine::Application& application) override {
        ConfigTest::Prepare(application);
        application.AddModule("Tests").Add<Journey, Holder>();
    }

    static fs::path FileOf(const Ref<Engine::Object>& config) {
        return VekCustomAssetConfigLoadService::Instance()->Config()->GetFilePath(*config, {});
    }
    static std::string Wrapped(std::string_view json) { return StringRecordCodec().Encode(json); }
    /// Whether `action` writes the configuration's file.
    static bool Writes(const Ref<Engine::Object>& config, const std::function<void()>& action) {
        // The file is removed first, so finding it afterwards proves that the action wrote it,
        // even with the same content.
        fs::remove(FileOf(config));
        action();
        return fs::exists(FileOf(config));
    }
};

TEST_F(Configurations, TheFirstStartWritesAFileWhoseNameAndBytesNeverChange) {
    Boot();
    EXPECT_TRUE(Located<VekVibrationConfig>()->IsEnabled().Value());
    // The id is spelled out instead of asked of the asset: if ids, key order or the record format
    // changed, files of earlier runs would no longer be found or read.
    EXPECT_EQ(Engine::Files::Read(DataFile("Data/Configuration/VibrationConfig_1432097487_.cache")),
              Wrapped(R"({"<IsEnabled>k__BackingField":{"Value":true,"HasValue":true},)"
                      R"("name":"VibrationConfig","hideFlags":0})"));
}

struct Placement : Configurations, testing::WithParamInterface<const char*> {};

TEST_P(Placement, ValuesSurviveASceneLoadAndARestart) {
    const std::string objects =
        fmt::format(fmt::runtime(GetParam()), fmt::arg("save", R"({"type": "VekCustomAssetConfigSaveService"})"),
                    fmt::arg("load", R"({"type": "VekCustomAssetConfigLoadService", "isAutoInitialized": true})"));
    AddScene("First", objects);
    AddScene("Second", objects);
    Boot();
    Located<Journey>()->steps.SetValue(7);
    Engine::Scenes::Load("Second");
    Frames(2);
    // One value is set before the scene load and one after it, so a service that was lost or
    // doubled with the first scene would show in the second value.
    Located<Journey>()->place.SetValue({0.1f, 0, 50});
    Restart();

    EXPECT_EQ(Located<Journey>()->steps.Value(), 7);
    EXPECT_EQ(Located<Journey>()->place.Value(), Engine::Vector3(0.1f, 0, 50));
}
// Load before save, save before load, each on its own object, either one alone, and neither: the
// order in which the services wake must not matter.
INSTANTIATE_TEST_SUITE_P(Services, Placement,
                         testing::Values(R"([{{"components": [{load}, {save}]}}])",
                                         R"([{{"components": [{save}, {load}]}}])",
                                         R"([{{"components": [{save}]}}, {{"components": [{load}]}}])",
                                         R"([{{"components": [{save}]}}])", R"([{{"components": [{load}]}}])", "[]"));

TEST_F(Configurations, OnlyARealChangeOfASubscribedValueWrites) {
    Boot();
    const auto journey = Located<Journey>();
    // The resource already gave 1, so this is no change and must not touch the disk.
    EXPECT_FALSE(Writes(journey, [&] { journey->steps.SetValue(1); }));
    EXPECT_TRUE(Writes(journey, [&] { journey->steps.SetValue(2); }));
    EXPECT_TRUE(Writes(journey, [&] { journey->Initialize(); }));
    // One subscription for each saved value; the second Initialize above must not add two more.
    EXPECT_EQ(journey->Disposables().Count(), 2U);

    // Unloading ends the subscriptions, yet the asset still counts as initialized.
    journey->OnUnloaded();
    EXPECT_FALSE(Writes(journey, [&] { journey->steps.SetValue(3); }));
    EXPECT_TRUE(journey->IsInitialized());
}

TEST_F(Configurations, AnAssetNamedDefaultIsLeftAlone) {
    AddResource("Data/Configuration/Sound/Default.json", R"({"type": "VekAudioConfig"})");
    Boot();
    EXPECT_FALSE(Located<VekAudioConfig>());
    const auto pattern = Engine::Resources::Load<VekAudioConfig>("Data/Configuration/Sound/Default");
    // Three ways that would write another asset's file must all do nothing for one with this name.
    EXPECT_FALSE(Writes(pattern, [&] {
        pattern->Initialize();
        pattern->IsEnabled().SetValue(false);
        VekCustomAssetConfigExt::Save(*pattern);
    }));
    EXPECT_FALSE(pattern->IsInitialized());
}

TEST_F(Configurations, ALaterSceneBringsItsOwnButTheStartSceneDoesNotRefresh) {
    AddResource("Elsewhere/Side.json", R"({"type": "Journey"})");
    AddScene("First");
    AddScene("Second", R"([{"components": [{"type": "Holder", "config": "Elsewhere/Side"}]}])");
    Boot();
    // The query is lazy: every ToVector below runs it anew, so the same variable shows the set
    // before and after the scene load.
    const auto names = VekCustomAssetConfigLocator::Instance()->GetAll<Journey>().Select(
        [](const Ref<Journey>& journey) { return journey->Name(); });
    Engine::CreateAsset<Journey>("Made");
    // Loading the start scene again leaves "Made" undiscovered; the load of "Second" picks it up
    // together with "Side".
    Engine::Scenes::Load("First");
    Frames();
    EXPECT_THAT(names.ToVector(), ElementsAre("Journey"));

    Engine::Scenes::Load("Second");
    Frames();
    EXPECT_THAT(names.ToVector(), ElementsAre("Journey", "Made", "Side"));
    // Get keeps giving the earlier configuration, though there are now three of the type.
    EXPECT_EQ(Located<Journey>()->Name(), "Journey");
    EXPECT_TRUE(Engine::Resources::Load<Journey>("Elsewhere/Side")->IsInitialized());
}

TEST_F(Configurations, AnAssetThatCannotBeLoadedOrNamedIsSkippedAndTheOthersLiveOn) {
    // The asset loads, but the backslash in its name is refused when its file path is made. It is
    // then left out of GetAll as well.
    AddResource("Data/Configuration/Odd\\Name.json", R"({"type": "Journey"})");
    AddResource("Data/Configuration/Stray.json", R"({"type": "NoSuchConfig"})");
    AddScene("First");
    AddScene("Second");
    Boot();
    EXPECT_TRUE(Located<VekVibrationConfig>());
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Stray.json"), HasSubstr(R"("Odd\Name_)")));
    Located<Journey>()->steps.SetValue(4);
    Located<VekVibrationConfig>()->IsEnabled().SetValue(false);
    Restart();

    EXPECT_EQ(Located<Journey>()->steps.Value(), 4);
    EXPECT_FALSE(Located<VekVibrationConfig>()->IsEnabled().Value());
    EXPECT_THAT(VekCustomAssetConfigLocator::Instance()->GetAll<Journey>().ToVector(), testing::SizeIs(1));
    // A restart begins a new run, so both problems are reported once more. The scene load and the
    // explicit Load below stay silent about them.
    EXPECT_THAT(TakeProblems(), testing::SizeIs(2));
    const auto later = Engine::CreateAsset<Journey>("Later");
    Engine::Scenes::Load("Second");
    Frames();
    VekCustomAssetConfigLoadService::Instance()->Load();
    EXPECT_TRUE(later->IsInitialized());
    EXPECT_TRUE(fs::exists(FileOf(later)));
    EXPECT_THAT(TakeProblems(), testing::IsEmpty()) << "Each is logged once in a run";
}

TEST_F(Configurations, ADamagedFileCostsOneLogLineAndNothingElse) {
    Boot();
    // Changed and saved so that each round can show that damage to Journey's file does not reach
    // the other configuration.
    Located<VekVibrationConfig>()->IsEnabled().SetValue(false);
    const fs::path file = FileOf(Located<Journey>());
    // The first 22 bytes come before the length field, so the cases can join them to a length and
    // text of their own.
    const std::string sound = Engine::Files::Read(file), header = sound.substr(0, 22);

    // The third case claims 2,147,483,647 bytes (28 set bits, then 7 shifted by 28) with three
    // left, and has to fail without waiting for them. The fifth claims one byte, so "}" stands
    // where the end mark belongs. Offsets 1, 8, 9 and 13 lie in the 17-byte header, and 17 is the
    // kind of the record after it. 1e39 is beyond a float's range of about 3.4e38.
    const std::pair<std::string, const char*> cases[]{
        {"", "ends early"},
        {sound.substr(0, sound.size() - 1), "ends early"},
        {header + "\xFF\xFF\xFF\xFF\x07{}\x0B", "ends early"},
        {header + "\xFF\xFF\xFF\xFF\xFF\xFF", "length field"},
        {header + "\x01{}\x0B", "does not end"},
        {"{}", "header"},
        {sound.substr(0, 1) + "\x02" + sound.substr(2), "header"},
        {sound.substr(0, 8) + "\x7F" + sound.substr(9), "header"},
        {sound.substr(0, 9) + "\x02" + sound.substr(10), "header"},
        {sound.substr(0, 13) + "\x01" + sound.substr(14), "header"},
        {sound.substr(0, 17) + "\x05 another kind of record", "no JSON text"},
        {Wrapped(R"({"<Steps>k__BackingField":{"Val)"), "parse error"},
        {Wrapped("[]"), "expected an object"},
        {Wrapped(R"({"<Steps>k__BackingField":null})"), "found null"},
        {Wrapped(R"({"<Steps>k__BackingField":{"Value":"nine"}})"), "expected a whole number"},
        {Wrapped(R"({"<Place>k__BackingField":{"Value":{"x":1,"y":1e39}}})"), "too large"},
        {Wrapped(std::string(100'000, '[')), "nested deeper"},
    };
    for (const auto& [bytes, complaint] : cases) {
        SCOPED_TRACE(complaint);
        // Written while the application runs: Restart must not save unchanged values on the way
        // out, or the damage would be gone before it is read.
        Engine::Files::Replace(file, bytes);
        Restart();
        EXPECT_FALSE(Located<VekVibrationConfig>()->IsEnabled().Value());
        EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr(complaint)));
        EXPECT_EQ(Engine::Files::Read(file), sound) << "The values of the resource should have been written anew";
        EXPECT_EQ(Engine::Files::Read(fs::path(file) += ".damaged"), bytes);
    }
    // `.damaged` holds the newest bad bytes, while the empty content of the first case has moved
    // to `.damaged.1` and was not overwritten by later rounds.
    EXPECT_EQ(Engine::Files::Read(fs::path(file) += ".damaged.1"), "") << "The first should be kept too";
}

TEST_F(Configurations, ALinkInPlaceOfAFileIsSetAsideAndNeverFollowed) {
    Boot();
    Located<Journey>()->steps.SetValue(5);
    const fs::path file = FileOf(Located<Journey>());
    // Another program's files, outside the data folder.
    const fs::path journey = DataFile("../journey.cache"), other = DataFile("../other");
    fs::copy_file(file, journey);
    Engine::Files::Replace(other, "other");
    // Quits before the links are made, so that nothing the application does on its way out can
    // touch them.
    Quit();
    fs::remove(file);
    fs::create_symlink(journey, file);
    // A link waiting at the temporary name beside the file must not be written through either;
    // "other" is checked at the end.
    fs::create_symlink(other, fs::path(file) += ".tmp");
    Boot();
    // 1 is the resource's value. 5 would mean that the link had been followed and read.
    EXPECT_EQ(Located<Journey>()->steps.Value(), 1);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("is a link")));
    EXPECT_TRUE(fs::is_symlink(fs::path(file) += ".damaged"));

    Located<Journey>()->steps.SetValue(6);
    Restart();
    EXPECT_EQ(Located<Journey>()->steps.Value(), 6);
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_THAT(Engine::Files::Read(journey), HasSubstr(R"("Value":5,)"));
    EXPECT_EQ(Engine::Files::Read(other), "other");
}

TEST_F(Configurations, AFileCannotRenameItsAssetAndNeedNotHaveEveryKey) {
    Boot();
    // The name is ignored, since the file path is built from it. "hideFlags" is applied, the
    // unknown "gone" is passed over, and Steps, having no key, keeps the resource's 1.
    Engine::Files::Replace(FileOf(Located<Journey>()), Wrapped(R"({"name":"../Default","hideFlags":4,"gone":1})"));
    Restart();
    EXPECT_EQ(Located<Journey>()->Name(), "Journey");
    EXPECT_EQ(Located<Journey>()->HideFlags(), 4);
    EXPECT_EQ(Located<Journey>()->steps.Value(), 1);
}

TEST_F(Configurations, OnAFullDiskTheGameStartsAndPlaysAndTheOldFilesStayWhole) {
    Boot();
    Located<Journey>()->steps.SetValue(5);
    const fs::path file = FileOf(Located<Journey>());
    const std::string before = Engine::Files::Read(file);
    Restart();
    int restored = 0, heard = 0;
    {
        const FullDisk full;
        // The load pass runs here, under the limit: reading works and gives 5, while each
        // configuration's save fails.
        const auto journey = Located<Journey>();
        restored = journey->steps.Value();
        journey->steps.Subscribe(journey, [&heard](int steps) { heard = steps; });
        // The change must reach the subscriber although saving it fails. An automatic save logs
        // its error, whereas the explicit Save below throws.
        journey->steps.SetValue(6);
        EXPECT_THROW(VekCustomAssetConfigExt::Save(*journey), std::system_error);
    }
    EXPECT_EQ(restored, 5);
    EXPECT_EQ(heard, 6);
    EXPECT_EQ(Engine::Files::Read(file), before);
    // One line for each file, although Journey's save failed several times inside the block.
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Journey_"), HasSubstr("VibrationConfig_")));

    Located<Journey>()->steps.SetValue(7);
    // JSON has no form for NaN, so this save fails before the file is replaced, and the 7 saved
    // just before survives the restart.
    Located<Journey>()->place.SetValue(Engine::Vector3(NAN));
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("not finite")));
    Restart();
    EXPECT_EQ(Located<Journey>()->steps.Value(), 7);
}

TEST_F(Configurations, ASaveThatFailedIsTriedAgainAtPauseAndAtQuit) {
    Boot();
    const fs::path file = FileOf(Located<Journey>());
    // The limit ends with the lambda, so the retry at pause or quit finds a working disk.
    const auto failToSave = [](int steps) {
        const FullDisk full;
        Located<Journey>()->steps.SetValue(steps);
    };
    failToSave(8);
    app->SetPaused(true);
    EXPECT_THAT(Engine::Files::Read(file), HasSubstr(R"("Value":8,)"));
    app->SetPaused(false);
    failToSave(9);
    Restart();
    EXPECT_EQ(Located<Journey>()->steps.Value(), 9);
    // One report for each of the two failures: the successful save between them lets the second be
    // logged again.
    EXPECT_THAT(TakeProblems(), testing::SizeIs(2));
}

TEST_F(Configurations, WithoutDefaultJsonSettingsTheFirstPassFailsAndWritesNothing) {
    Boot();
    Located<Journey>()->steps.SetValue(5);
    const fs::path file = FileOf(Located<Journey>());
    const std::string before = Engine::Files::Read(file);
    Restart();
    // Has to follow Restart and precede the first Located call, which starts the pass. The file
    // itself is sound, so the error must reach the caller instead of having the file set aside or
    // overwritten.
    Engine::JsonSerializer::DefaultSettingsProvider() = nullptr;
    EXPECT_THAT([] { Located<Journey>(); }, ThrowsWith("no default JSON settings"));
    EXPECT_EQ(Engine::Files::Read(file), before);
    EXPECT_FALSE(fs::exists(fs::path(file) += ".damaged"));
}

TEST_F(Configurations, AFolderThatCannotBeMadeDoesNotStopTheStart) {
    Boot();
    // A plain file now stands where the folder belongs, so neither configuration can be saved.
    // Each logs one problem and is still initialized.
    Engine::Files::Replace(DataFile("Data"), "in the way");
    Located<Journey>()->steps.SetValue(2);
    EXPECT_TRUE(Located<VekVibrationConfig>()->IsInitialized());
    EXPECT_THAT(TakeProblems(), testing::SizeIs(2));
}

TEST_F(Configurations, TheWholeSetIsDeletedResetAndSaved) {
    Boot();
    const auto saves = VekCustomAssetConfigSaveService::Instance();
    Engine::CreateAsset<VekAudioConfig>("Gone");
    // The destroyed asset was already found by the pass, so the operations on the whole set below
    // have to cope with its being gone.
    Engine::DestroyImmediately(Located<VekAudioConfig>());
    // Made after the pass and therefore outside the set: SaveAll passes over it until Refresh
    // takes it in.
    const auto unseen = Engine::CreateAsset<Journey>("Unseen");

    saves->DeleteAllSave();
    saves->HardReset();
    // Checked after HardReset, so the reset must not bring the deleted file back.
    EXPECT_FALSE(fs::exists(FileOf(Located<VekVibrationConfig>())));
    EXPECT_EQ(Located<Journey>()->resets, 1);
    EXPECT_TRUE(Writes(Located<Journey>(), [&] { saves->SaveAll(); }));
    EXPECT_FALSE(Writes(unseen, [&] { saves->SaveAll(); }));
    EXPECT_TRUE(Writes(unseen, [] { VekCustomAssetConfigLoadService::Instance()->Refresh(); }));
}

TEST_F(Configurations, TheStorageSettingsAmongTheResourcesChooseFolderFormAndSerializer) {
    // The empty folder name adds nothing to the path, which becomes "Saves/Journey_<id>_.txt".
    AddResource("Data/Configuration/VekCustomAssetConfigServiceConfig.json",
                R"({"type": "VekCustomAssetConfigLoadServiceConfig", "isBinary": false, "fileExtension": ".txt",
                    "jsonSerializerType": "EngineJson", "directoryNames": ["Saves", ""]})");
    Boot();
    Located<Journey>()->steps.SetValue(3);
    Located<Journey>()->place.SetValue({1, 2, 3});
    Restart();
    // Located runs the load pass before the file is read, so this is the text after a round trip.
    // This serializer writes neither name nor hideFlags, and a vector has just the form "value".
    EXPECT_EQ(Engine::Files::Read(DataFile(fmt::format("Saves/Journey_{}_.txt", Located<Journey>()->Id()))),
              R"({"<Steps>k__BackingField":{"Value":3,"HasValue":true},)"
              R"("<Place>k__BackingField":{"value":{"x":1.0,"y":2.0,"z":3.0}}})");
}

}  // namespace
}  // namespace Testing
