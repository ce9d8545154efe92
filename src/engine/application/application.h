#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/application/app.h"
#include "engine/time/time.h"
#include "engine/types/type_registry.h"

namespace Engine {

/// The points of a frame at which services do their work, in the order they come.
enum class Phase {
    Platform,      ///< First, and also while the application is paused: the window's events.
    Physics,       ///< In each fixed step, after `OnFixedStep`.
    AfterPhysics,  ///< Once, after the fixed steps.
    Pointer,       ///< Before `OnFrame`.
    Background,    ///< After timers and tasks: the results of work that ran beside the frames.
    Animation,     ///< After the tweens.
    CameraRig,     ///< After `OnLateFrame`.
    Effects,       ///< Everything has its final place: what follows other objects, like particles and sound.
    Draw,
};

/// Where the loop gets its time.
class Clock {
public:
    virtual ~Clock() = default;

    virtual Duration Now();
    virtual void SleepUntil(Duration moment);
};

struct ApplicationOptions {
    /// Where files of the same path are in several, the first counts; so do its keys of "app.json".
    std::vector<std::filesystem::path> assetFolders;
    std::filesystem::path persistentFolder;
    /// A scene file to play instead of the build's first scene.
    std::filesystem::path scene;
    bool isEditor = false;
};

/// One run of the program: register the modules, `Start`, then `Run` or step it `Frame` by frame. Its destruction is
/// the quit. There is one at a time, and each starts with every `PerRun` afresh.
class Application {
public:
    /// Reads "app.json", and throws if it cannot. The engine's own module is registered already.
    explicit Application(ApplicationOptions options);
    Application(const Application&) = delete;
    ~Application();

    Module& AddModule(std::string name) { return TypeRegistry::Current().AddModule(std::move(name)); }
    void BeforeFirstScene(std::function<void()> hook) { beforeFirstScene.push_back(std::move(hook)); }
    void AfterFirstScene(std::function<void()> hook) { afterFirstScene.push_back(std::move(hook)); }
    /// Steps of one phase run in the order they were added.
    void During(Phase phase, std::function<void()> step) { steps[phase].push_back(std::move(step)); }

    /// Runs the start-up hooks around the load of the first scene. A scene that cannot be loaded throws.
    void Start();
    /// Runs paced frames until a quit is requested.
    void Run(Clock& clock);
    void Frame(Duration sincePreviousFrame);

    /// A paused application runs no frames, and has its stored settings on disk.
    void SetPaused(bool value);

private:
    void RunPhase(Phase phase);
    void Quit();

    std::vector<std::function<void()>> beforeFirstScene, afterFirstScene;
    std::map<Phase, std::vector<std::function<void()>>> steps;
    bool isPaused = false;
};

/// "assets" beside the executable.
std::filesystem::path ShippedAssetFolder();
/// The platform's folder for the player's files. It is created if need be; a failure throws.
std::filesystem::path PlatformPersistentFolder(const std::string& maker, const std::string& product);

}  // namespace Engine
