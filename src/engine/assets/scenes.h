#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/reactive/event.h"
#include "engine/world/scene_object.h"

namespace Engine {

enum class LoadMode {
    Single,    ///< Replaces every loaded scene.
    Additive,  ///< Joins them.
};
void Describe(TypeOf<LoadMode>& type);

struct LoadParameters {
    LoadMode mode = LoadMode::Single;
};

/// Loading scenes. Requests are served in order, at the start of a frame. One for a scene that the build does not
/// have, or whose file is not valid, is logged and leaves the loaded scenes as they are.
namespace Scenes {

/// The scenes of the application's setting "scenes", by build index.
const std::vector<Scene>& BuildList();
/// The scene that new objects join.
const Scene& Active();

/// The scene is there in the next frame. A name may also be the path in the build's list.
void Load(int buildIndex, LoadMode mode = LoadMode::Single);
void Load(std::string_view name, LoadMode mode = LoadMode::Single);
/// Spreads the work: the next frame reads the file while the game goes on, and the one after it has the scene.
void LoadAsync(int buildIndex, LoadMode mode = LoadMode::Single);
void LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);

/// After the `OnCreated` and `OnActivated` hooks of the scene's components, and before their `OnReady`.
Event<const Scene&, LoadMode>& Loaded();
/// After the scene's objects have been destroyed.
Event<const Scene&>& Unloaded();

}  // namespace Scenes

namespace Detail {
/// Loads the build's first scene, or the given file, at once. A failure is thrown.
void LoadFirstScene(const std::filesystem::path& file);
void ServeSceneRequests();
}  // namespace Detail

}  // namespace Engine
