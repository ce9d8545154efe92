#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/application/application.h"
#include "engine/world/behaviour.h"

namespace Testing {

/// The real engine without a window, in a temporary folder of its own, on a clock and with input that the caller
/// drives. Tests get it through `EngineTest`; benchmarks use it directly.
class Sandbox {
public:
    static constexpr Engine::Duration FrameLength = std::chrono::milliseconds(10);

    Sandbox();
    Sandbox(const Sandbox&) = delete;
    virtual ~Sandbox();

    // Before `Boot`: the assets.

    /// Writes a scene file and appends it to the build's scene list. `objects` is the text of its list of objects.
    void AddScene(const std::string& name, std::string_view objects = "[]");
    /// `file` is a resource path with its extension.
    void AddResource(const std::string& file, std::string_view content);
    /// Lays the shipped assets under the sandbox's own. Without an `AddScene` the build is the game's.
    void UseShippedAssets();
    /// Boots tests/scenes/`name`.json, with the resources beside it and the shipped ones.
    void UseTrialScene(const std::string& name);

    /// Starts an application and loads its first scene (an empty one if none was added). No frame has run yet.
    void Boot();
    void Quit() { app.reset(); }
    /// Quits, and boots again on the same data folder.
    void Restart();

    void Frames(int count = 1);
    void Seconds(double seconds);

    /// A finger at a point in pixels from the bottom left. Each of these runs the frames that deliver it.
    void Press(Engine::Vector2 point);
    void DragTo(Engine::Vector2 point);
    void Lift();
    void TapAt(Engine::Vector2 point);

    /// A new object with one component.
    template <class T>
    static Engine::Ref<T> Spawn(std::string name = "Object") {
        return Engine::SceneObject::Create(std::move(name))->AddComponent<T>();
    }

    /// A path below the persistent data folder.
    std::filesystem::path DataFile(const std::filesystem::path& relative) const;

    Engine::ApplicationOptions options;
    Engine::Json appSettings;  ///< What "app.json" will hold.
    std::unique_ptr<Engine::Application> app;

protected:
    /// Runs at every boot before the first scene loads: the place to register modules and to replace edges.
    virtual void Prepare(Engine::Application&) {}

private:
    std::filesystem::path folder;
    Engine::Json::Array scenes;
    Engine::Vector2 finger;
};

}  // namespace Testing
