/*
 * Turns requests to load scenes into changes of the list of loaded scenes. The public calls only
 * look a scene up in the build list and queue it; `ServeSceneRequests` later works through the
 * queue in order and hands the requests to `LoadNow`, which builds the objects, admits them and
 * raises the event. The first scene does not go through the queue. The build list, the queue and
 * both events are one state that belongs to the run.
 */
#include "engine/assets/scenes.h"

#include <deque>

#include <fmt/format.h>

#include "engine/application/app.h"
#include "engine/assets/hierarchy_builder.h"
#include "engine/log/log.h"
#include "engine/object/per_run.h"
#include "engine/world/world.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct Request {
    Scene scene;
    LoadMode mode;
    bool readsAhead;
};

struct State {
    State() {
        for (const Json& path : App::Settings().At("scenes").AsArray()) {
            // The index is the size of the list before the entry goes in, so it equals the entry's
            // position. `Ask` relies on that when it uses an index as a subscript.
            buildList.push_back({fs::path(path.AsText()).stem(), path.AsText(), static_cast<int>(buildList.size())});
        }
    }

    std::vector<Scene> buildList;
    std::deque<Request> requests;
    Event<const Scene&, LoadMode> loaded;
    Event<const Scene&> unloaded;
};
PerRun<State> state;

// A negative index marks a scene that was given as a file and is not in the build list; its path
// is used as it stands.
fs::path FileOf(const Scene& scene) { return scene.buildIndex < 0 ? fs::path(scene.path) : App::FindAsset(scene.path); }

const Detail::AuthoredFile& Read(const Scene& scene) { return Detail::ReadAuthoredFile(FileOf(scene), scene.path); }

void UnloadAll() {
    std::list<Detail::LoadedScene>& scenes = Detail::LoadedScenes();
    // The active scene goes last: it takes in whatever the hooks of the others create.
    while (scenes.size() > 1) {
        Detail::EmptyScene(scenes.back());
        Log::Guarded({}, [&scenes] { state->unloaded.Raise(scenes.back().scene); });
        // Handlers of the event run while the scene is still in the list and may have put objects
        // into it, so it is emptied again before its entry goes.
        Detail::EmptyScene(scenes.back());
        scenes.pop_back();
    }
}

void LoadNow(const Scene& scene, LoadMode mode) {
    // Built before anything is unloaded, so that a faulty file costs nothing.
    const std::vector<SceneObject*> roots = Detail::BuildScene(Read(scene));
    if (mode == LoadMode::Single) UnloadAll();
    Hierarchy::Admit(roots, Detail::LoadedScenes().emplace_back(Detail::LoadedScene{scene, {}}));
    Log::Guarded({}, [&] { state->loaded.Raise(scene, mode); });
}

void Ask(int buildIndex, LoadMode mode, bool readsAhead) {
    if (buildIndex < 0 || buildIndex >= std::ssize(state->buildList)) {
        return Log::Error(fmt::format("The build has no scene with the index {}", buildIndex));
    }
    state->requests.push_back({state->buildList[buildIndex], mode, readsAhead});
}

// The first match wins. If the list has "a/Cave.json" and then "b/Cave.json", the name "Cave"
// gives the first, and the second can only be had by its path or index.
void Ask(std::string_view name, LoadMode mode, bool readsAhead) {
    for (const Scene& scene : state->buildList) {
        if (scene.name == name || scene.path == name) return Ask(scene.buildIndex, mode, readsAhead);
    }
    Log::Error(fmt::format("The build has no scene named \"{}\"", name));
}

}  // namespace

void Describe(TypeOf<LoadMode>& type) { type.Value("Single", LoadMode::Single).Value("Additive", LoadMode::Additive); }

const std::vector<Scene>& Scenes::BuildList() { return state->buildList; }
const Scene& Scenes::Active() { return Detail::ActiveScene().scene; }
void Scenes::Load(int buildIndex, LoadMode mode) { Ask(buildIndex, mode, false); }
void Scenes::Load(std::string_view name, LoadMode mode) { Ask(name, mode, false); }
void Scenes::LoadAsync(int buildIndex, LoadMode mode) { Ask(buildIndex, mode, true); }
void Scenes::LoadAsync(std::string_view name, LoadMode mode) { Ask(name, mode, true); }
Event<const Scene&, LoadMode>& Scenes::Loaded() { return state->loaded; }
Event<const Scene&>& Scenes::Unloaded() { return state->unloaded; }

void Detail::LoadFirstScene(const fs::path& file) {
    for (const Scene& scene : state->buildList) {
        std::error_code missing;
        // Comparing the files themselves finds a listed scene however its path is spelled, so that
        // it keeps its build index. With the error code, a file that does not exist counts as no
        // match instead of throwing here.
        if (file.empty() || fs::equivalent(file, FileOf(scene), missing)) return LoadNow(scene, LoadMode::Single);
    }
    if (file.empty()) throw std::runtime_error("The build's scene list is empty");
    LoadNow({file.stem(), file, -1}, LoadMode::Single);
}

void Detail::ServeSceneRequests() {
    std::deque<Request>& requests = state->requests;
    // A scene that asks for another as it wakes gets its frame first.
    for (std::size_t waiting = requests.size(); waiting > 0; --waiting) {
        const Request request = requests.front();
        // The flag is cleared in the queue, not in the copy, and the request stays at the front,
        // so later ones cannot overtake it. If the file cannot be read, the request is dropped.
        if (std::exchange(requests.front().readsAhead, false)) {
            if (!Log::Guarded({}, [&request] { Read(request.scene); })) requests.pop_front();
            return;
        }
        // Removed before loading, which can run hooks that add requests; the copy outlives the
        // entry.
        requests.pop_front();
        Log::Guarded({}, [&request] { LoadNow(request.scene, request.mode); });
    }
}

}  // namespace Engine
