/*
 * Covers the path from storage settings to a file and back into an asset. BootWith turns JSON
 * fields into a settings resource, boots, and loads the settings that the path, writer, reader and
 * converter tests work on. The tests fix exact bytes and names, because files written earlier have
 * to stay readable.
 */
#include "engine/storage/files.h"

#include <fmt/format.h>

#include "config/assets/switch_configs.h"
#include "config/storage/config_files.h"
#include "config_test.h"
#include "engine/assets/resources.h"
#include "engine/json/serializer.h"

namespace Testing {
namespace {

using namespace Vekora;
using namespace std::string_view_literals;

struct ConfigFiles : ConfigTest {
    /// Boots with storage settings that have these fields.
    void BootWith(std::string_view fields = {}) {
        // The fields go ahead of "type", so text passed in has to end with a comma. The resource
        // must be added before Boot for the load below to find it.
        AddResource("Settings.json", fmt::format(R"({{{}"type": "VekCustomAssetConfigLoadServiceConfig"}})", fields));
        Boot();
        settings = Engine::Resources::Load<VekCustomAssetConfigLoadServiceConfig>("Settings");
        sound = Engine::CreateAsset<VekAudioConfig>("Sound");
    }

    Engine::Ref<VekCustomAssetConfigLoadServiceConfig> settings;
    Engine::Ref<VekAudioConfig> sound;
    std::filesystem::path file = DataFile("New/Folder/file");
};

TEST_F(ConfigFiles, APathIsTheRootAndANameThatCannotLeaveIt) {
    BootWith(R"("directoryNames": [],)");
    // The name, the id and the joined parts are separated by underscores. Without parts the
    // underscore after the id stays: "Sound_<id>_.cache", against "Sound_<id>_a_b.cache" for two
    // parts.
    EXPECT_EQ(settings->GetFilePath(*sound, {}), DataFile(fmt::format("Sound_{}_.cache", sound->Id())));
    settings->SetRootPath("/other");
    EXPECT_EQ(settings->GetFilePath(*sound, {"a", "b"}), fmt::format("/other/Sound_{}_a_b.cache", sound->Id()));

    // A backslash counts as a separator on every platform, and the check covers the asset's own
    // name as well as the parts.
    EXPECT_THAT([&] { settings->GetFilePath(*sound, {"..\\up"}); }, ThrowsWith("path separator"));
    sound->SetName("../Sound");
    EXPECT_THAT([&] { settings->GetFilePath(*sound, {}); }, ThrowsWith("path separator"));
}

TEST_F(ConfigFiles, TheResourcesAreNoRoot) {
    BootWith(R"("dataPath": "Resources",)");
    // An empty root stands for "nowhere to write", so asking for a path has to throw instead of
    // giving one relative to the working directory.
    EXPECT_EQ(settings->RootPath(), "");
    EXPECT_THROW(settings->GetFilePath(*sound, {}), std::invalid_argument);
}

TEST_F(ConfigFiles, ABinaryFileIsOneStringRecord) {
    BootWith();
    const VekCustomAssetConfigLoadServiceConfigWriter writer(settings);
    const VekCustomAssetConfigLoadServiceConfigReader reader(settings);
    EXPECT_THROW(reader.Read(file), std::system_error);

    // The length is stored seven bits a byte, lowest first, with the top bit set while more
    // follow: 200 is 72 + 128, hence C8 01, and 16,384 is 1 shifted by 14, hence 80 80 01. The
    // sizes shrink, so a write that left the old tail in place would show.
    for (const auto& [size, lengthField] : {std::pair{16'384, "\x80\x80\x01"}, {200, "\xC8\x01"}, {127, "\x7F"}}) {
        const std::string text(size, 'x');
        writer.Write(file, text);
        // The 22 bytes skipped here come before the length field; the last check of this test
        // compares them too.
        EXPECT_EQ(Engine::Files::Read(file).substr(22), lengthField + text + "\x0B");
        EXPECT_EQ(reader.Read(file), text);
    }
    writer.Write(file, "{}");
    // The text holds zero bytes, so it needs the sv suffix; as a plain C string it would end at
    // once.
    EXPECT_EQ(Engine::Files::Read(file), "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0\2{}\x0B"sv);
}

TEST_F(ConfigFiles, AByteOrderMarkSelectsTheCharacterSetOfAPlainFile) {
    BootWith();
    // The UTF-32 little-endian mark FF FE 00 00 begins with the UTF-16 mark FF FE, so the longer
    // one has to be tried first. Bytes without a mark are read as UTF-8.
    for (const std::string_view bytes :
         {"é😀"sv, "\xEF\xBB\xBFé😀"sv, "\xFF\xFE\xE9\0\x3D\xD8\0\xDE"sv, "\xFE\xFF\0\xE9\xD8\x3D\xDE\0"sv,
          "\xFF\xFE\0\0\xE9\0\0\0\0\xF6\1\0"sv, "\0\0\xFE\xFF\0\0\0\xE9\0\1\xF6\0"sv}) {
        VekCustomAssetConfigLoadServiceConfigWriter(settings).Write(file, bytes, false);
        EXPECT_EQ(VekCustomAssetConfigLoadServiceConfigReader(settings).Read(file, false), "é😀");
    }
}

TEST_F(ConfigFiles, AFillReplacesValuesAndKeepsWhatWasSetBeforeAnError) {
    BootWith();
    const VekCustomAssetConfigLoadServiceConfigJsonConverter converter(settings);
    const Engine::Reactive<bool> before = sound->IsEnabled();
    // The flag is filled before "hideFlags" fails on its text value. The error is logged, not
    // thrown, and the flag keeps its new value.
    converter.PopulateObject(R"({"<IsEnabled>k__BackingField":{"Value":false},"hideFlags":"x"})", *sound);

    EXPECT_FALSE(sound->IsEnabled().Value());
    EXPECT_TRUE(before.Value());
    EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr("hideFlags")));
    // These settings are shared by the process, so a fill must leave them as it found them, even
    // after an error.
    EXPECT_EQ(Engine::JsonSerializer::DefaultSettings()->objectCreation, Engine::ObjectCreation::Reuse);

    Engine::JsonSerializer::DefaultSettingsProvider() = nullptr;
    EXPECT_THAT([&] { converter.PopulateObject("{}", *sound); }, ThrowsWith("no default JSON settings"));
}

}  // namespace
}  // namespace Testing
