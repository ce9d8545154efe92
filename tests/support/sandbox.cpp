/*
 * Runs an application in a temporary folder of its own and plays it by hand. Scenes, resources and
 * settings are gathered first; Boot writes app.json and starts the application from them. Frames
 * then advances it, and the finger functions queue input and run a frame that takes it in. The
 * destructor quits and removes the folder.
 */
#include "support/sandbox.h"

#include <cstdlib>
#include <fstream>

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/maths/random.h"

namespace Testing {

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& file, std::string_view content) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

}  // namespace

Sandbox::Sandbox() {
    std::string pattern = fs::temp_directory_path() / "brisko-XXXXXX";
    // mkdtemp replaces the six X in place, so afterwards pattern holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
    folder = pattern;
    options.assetFolders = {folder / "assets"};
    options.persistentFolder = folder / "data";
    appSettings.Set("identifier", "com.vekora.brisko").Set("version", "1.0.0");
}

Sandbox::~Sandbox() {
    // The application must be gone before its folder is. The error code keeps a failed removal
    // from throwing out of the destructor.
    Quit();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

void Sandbox::AddScene(const std::string& name, std::string_view objects) {
    const std::string path = fmt::format("scenes/{}.json", name);
    Write(folder / "assets" / path, fmt::format(R"({{"objects": {}}})", objects));
    scenes.emplace_back(path);
}

void Sandbox::AddResource(const std::string& file, std::string_view content) {
    Write(folder / "assets/resources" / file, content);
}

void Sandbox::UseShippedAssets() { options.assetFolders.push_back(Engine::ShippedAssetFolder()); }

void Sandbox::UseTrialScene(const std::string& name) {
    const fs::path trials = Engine::ShippedAssetFolder().parent_path() / "trial_scenes";
    options.scene = trials / (name + ".json");
    options.assetFolders.push_back(trials);
    UseShippedAssets();
}

void Sandbox::Boot() {
    // The sandbox's own asset folder is the single entry until another is added. The new scene
    // stays in the list, so a Restart does not add it again.
    if (scenes.empty() && options.assetFolders.size() == 1) AddScene("Empty");
    if (!scenes.empty()) appSettings.Set("scenes", scenes);
    Write(folder / "assets/app.json", appSettings.Dump());
    app = std::make_unique<Engine::Application>(options);
    // The fixed seed starts each boot from the same random sequence. Prepare must register the
    // types before Start loads a scene that names them.
    Engine::Random::Seed(1);
    Prepare(*app);
    app->Start();
}

void Sandbox::Restart() {
    Quit();
    Boot();
}

void Sandbox::Frames(int count) {
    while (count-- > 0) app->Frame(FrameLength);
}

void Sandbox::Seconds(double seconds) { Frames(static_cast<int>(Engine::ToDuration(seconds) / FrameLength)); }

void Sandbox::Press(Engine::Vector2 point) {
    // The point is remembered, so Lift raises the finger where it last was.
    Engine::InputQueue::PressFinger(0, finger = point);
    Frames();
}

void Sandbox::DragTo(Engine::Vector2 point) {
    Engine::InputQueue::MoveFinger(0, finger = point);
    Frames();
}

void Sandbox::Lift() {
    Engine::InputQueue::LiftFinger(0, finger);
    Frames();
}

void Sandbox::TapAt(Engine::Vector2 point) {
    Press(point);
    Lift();
}

fs::path Sandbox::DataFile(const fs::path& relative) const { return options.persistentFolder / relative; }

}  // namespace Testing
