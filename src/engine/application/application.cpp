/*
 * Carries an application from its settings to its last flush. Construction reads app.json and sets
 * up the one running instance, `Start` loads the first scene between two rounds of hooks, `Run`
 * repeats and paces frames until a quit is requested, and destruction takes down scenes, assets
 * and jobs. The functions of `App` answer from that instance and throw when there is none. The
 * order of steps within a frame is fixed, and later steps build on what earlier ones have done.
 */
#include "engine/application/application.h"

#include <ranges>
#include <stdexcept>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/application/engine_module.h"
#include "engine/assets/authored_reader.h"
#include "engine/assets/data_asset.h"
#include "engine/assets/scenes.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/object/per_run.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "engine/time/main_thread.h"
#include "engine/time/scheduler.h"
#include "engine/tween/tween.h"
#include "engine/world/behaviour.h"
#include "engine/world/world.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Kept apart from the `PerRun` values, whose destructors may still ask for it.
struct Current {
    ApplicationOptions options;
    Json settings;
    App::Pacing pacing;
    bool isQuitRequested = false;
};
std::unique_ptr<Current> current;

Current& Running() {
    if (!current) throw std::logic_error("No application is running");
    return *current;
}

Json ReadSettings(const std::vector<fs::path>& assetFolders) {
    Json settings;
    // Read from the last folder to the first, so that the first has the last word. Whole top-level
    // keys are replaced: an object under the same key is not merged with the one below it.
    for (const fs::path& folder : std::views::reverse(assetFolders)) {
        const fs::path file = folder / "app.json";
        if (!fs::exists(file)) continue;
        Detail::InFile(file.string(), [&] {
            const Json read = Json::Parse(Files::Read(file));
            for (const auto& [key, value] : read.AsObject()) settings.Set(key, value);
        });
    }
    if (settings.IsNull()) {
        throw std::runtime_error(fmt::format("The assets are missing: there is no app.json in {}",
                                             assetFolders.empty() ? "any folder" : assetFolders.back().string()));
    }
    // Checked once, after merging, so a wrong type shows up at startup and not when some code
    // first asks for the value.
    Detail::InFile("app.json", [&settings] {
        for (const char* key : {"identifier", "version"}) JsonError::Within(key, [&] { settings.At(key).AsText(); });
        JsonError::Within("scenes", [&settings] {
            for (const Json& path : settings.At("scenes").AsArray()) path.AsText();
        });
    });
    return settings;
}

fs::path TakePath(char* path, const char* what) {
    if (!path) throw std::runtime_error(fmt::format("Cannot find {}: {}", what, SDL_GetError()));
    // Takes over the string that SDL allocated. The path returned is a copy, made before this
    // frees it.
    const std::unique_ptr<char, decltype(&SDL_free)> owned(path, &SDL_free);
    return fs::path(path).parent_path();  // Without the closing separator.
}

void EndFrame() {
    Detail::DestroyCondemned();
    // The locals of abandoned tasks go first: they may still point into their owners.
    Detail::DropEndedJobs();
    Detail::FreeDestroyed();
}

}  // namespace

Duration Clock::Now() { return std::chrono::steady_clock::now().time_since_epoch(); }
// Takes a moment on the same scale as `Now`, counted from the epoch of the steady clock; changes
// to the system's time do not affect it.
void Clock::SleepUntil(Duration moment) {
    std::this_thread::sleep_until(std::chrono::steady_clock::time_point(moment));
}

Application::Application(ApplicationOptions options) {
    if (current) throw std::logic_error("An application is running already");
    // Comes before anything global is touched: if the settings cannot be read, `current` stays
    // null and another application can still be made.
    Json settings = ReadSettings(options.assetFolders);
    Detail::PerRunBase::ResetAll();
    current = std::make_unique<Current>(Current{std::move(options), std::move(settings)});
    // Comes last, so that `App` can already be asked while modules register.
    Register(*this);
}

Application::~Application() {
    // An exception must not leave a destructor, and the steps below have to happen even if
    // quitting fails.
    Log::Guarded({}, [this] { Quit(); });
    Detail::PerRunBase::ResetAll();
    current.reset();
}

// A failing hook does not keep the others from running, but loading the first scene is not
// guarded, and its failure reaches the caller.
void Application::Start() {
    for (const auto& hook : beforeFirstScene) Log::Guarded({}, hook);
    Detail::LoadFirstScene(current->options.scene);
    for (const auto& hook : afterFirstScene) Log::Guarded({}, hook);
}

void Application::Run(Clock& clock) {
    constexpr Duration pausedInterval = std::chrono::milliseconds(50);
    Duration previous = clock.Now(), due = previous;
    while (!current->isQuitRequested) {
        const Duration now = clock.Now();
        Frame(now - std::exchange(previous, now));

        // Read anew for each frame, so a change of pacing takes effect at once.
        const int rate = current->pacing.targetFrameRate;
        const Duration interval = isPaused ? pausedInterval : ToDuration(rate > 0 ? 1.0 / rate : 0);
        // Frames keep to a beat, so oversleeping does not add up; only one that is a whole beat late starts a new one.
        due = std::max(due + interval, clock.Now() - interval);
        // With a beat of 16 ms and a frame due at 100 ms, a loop that gets here at 105 sleeps
        // until 116. One that gets here at 140 has its next frame due at 124, which is past, so it
        // goes on without sleeping.
        clock.SleepUntil(due);
    }
}

void Application::Frame(Duration sincePreviousFrame) {
    // Taken before the platform phase, whose steps may change the pause.
    const bool wasPaused = isPaused;
    RunPhase(Phase::Platform);
    // The platform phase runs even during a pause, which leaves its steps a chance to end it.
    if (isPaused) return;
    // The first frame after a pause counts as no time, so nothing leaps ahead by what passed
    // meanwhile.
    Detail::AdvanceTime(wasPaused ? Duration::zero() : sincePreviousFrame);

    Detail::ServeSceneRequests();
    Detail::AdvanceInput();
    Hooks::RunReady();

    // Runs as often as the fixed steps need to catch up with the frame's time, which may be not at
    // all. Physics follows the hooks and jobs of each step, so it sees what they have just set.
    while (Detail::NextFixedStep()) {
        Hooks::RunFixedStep();
        Detail::PollJobs(FrameTiming::FixedStep);
        RunPhase(Phase::Physics);
    }
    RunPhase(Phase::AfterPhysics);

    RunPhase(Phase::Pointer);
    Hooks::RunFrame();

    Detail::PollJobs(FrameTiming::Frame);
    RunPhase(Phase::Background);
    Detail::RunPostedWork();

    // Tweens go before clips, so where both move a member the clip's pose is what stays. The late
    // hooks then see the finished pose.
    Detail::AdvanceTweens();
    RunPhase(Phase::Animation);

    Hooks::RunLateFrame();
    Detail::PollJobs(FrameTiming::LateFrame);
    RunPhase(Phase::CameraRig);
    RunPhase(Phase::Effects);
    if (App::IsEditor()) Hooks::RunEditorDraw();
    RunPhase(Phase::Draw);

    // What was destroyed during the frame is freed only here, after drawing.
    EndFrame();
    Detail::HandOverStoredSettings();
}

void Application::SetPaused(bool value) {
    if (std::exchange(isPaused, value) == value) return;
    Hooks::RunAppPause(value);
    // A paused frame returns before it hands over stored settings, so what is waiting is written
    // now.
    if (value) Detail::FlushStoredSettings();
}

void Application::RunPhase(Phase phase) {
    // Each step has its own guard, so one that fails does not hold up the rest of the phase.
    for (const auto& step : steps[phase]) Log::Guarded({}, step);
}

void Application::Quit() {
    Hooks::RunAppQuit();
    Detail::FlushStoredSettings();

    // A hook of anything that goes may create something else.
    for (bool isEmpty = false; !isEmpty;) {
        // Scenes and assets go in the reverse of their order in the lists.
        for (Detail::LoadedScene& scene : std::views::reverse(Detail::LoadedScenes())) Detail::EmptyScene(scene);
        const std::vector<Ref<DataAsset>> assets = Assets::Loaded<DataAsset>();
        for (const Ref<DataAsset>& asset : std::views::reverse(assets)) DestroyImmediately(asset);
        // `assets` was listed before they were destroyed, so a pass that destroyed any is followed
        // by another. The loop ends with a pass that finds no assets and leaves the active scene
        // without roots.
        isEmpty = assets.empty() && Detail::ActiveScene().roots.empty();
    }
    Detail::DropAllJobs();
    EndFrame();
    // Writes what the hooks stored while everything was being taken down.
    Detail::FlushStoredSettings();
}

const Json& App::Settings() { return Running().settings; }
const std::string& App::Identifier() { return Settings().At("identifier").AsText(); }
const std::string& App::Version() { return Settings().At("version").AsText(); }
const std::vector<fs::path>& App::AssetFolders() { return Running().options.assetFolders; }
const fs::path& App::PersistentFolder() { return Running().options.persistentFolder; }
bool App::IsEditor() { return Running().options.isEditor; }
void App::RequestQuit() { Running().isQuitRequested = true; }
App::Pacing& App::FramePacing() { return Running().pacing; }

fs::path App::FindAsset(const fs::path& relative) {
    for (const fs::path& folder : AssetFolders()) {
        if (fs::exists(folder / relative)) return folder / relative;
    }
    // If no folder has the file, the result is where the last one would keep it, so check that it
    // exists where that matters. There is at least one folder, since the constructor fails without
    // an app.json.
    return AssetFolders().back() / relative;
}

fs::path ShippedAssetFolder() { return TakePath(SDL_GetBasePath(), "the program's folder") / "assets"; }

// SDL creates this folder if it is not there yet.
fs::path PlatformPersistentFolder(const std::string& maker, const std::string& product) {
    return TakePath(SDL_GetPrefPath(maker.c_str(), product.c_str()), "a folder for the saved game");
}

}  // namespace Engine
