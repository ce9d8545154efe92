#pragma once

#include <string>

#include "engine/assets/scenes.h"

namespace Vekora::Level {

/// A scene of the build that is a level.
struct DaxLevelScene {
    bool IsTutorial = false;
    int BuildIndex = 0;
    int LevelIndex = 0;  ///< The number at the end of the name.
    std::string Name;    ///< The file's name without folder and extension.
    std::string Path;    ///< As the build's scene list gives it.

    void Load(Engine::LoadMode mode = Engine::LoadMode::Single) const { Engine::Scenes::Load(BuildIndex, mode); }
    void Load(Engine::LoadParameters parameters) const { Load(parameters.mode); }
    void LoadAsync(Engine::LoadMode mode = Engine::LoadMode::Single) const {
        Engine::Scenes::LoadAsync(BuildIndex, mode);
    }
    void LoadAsync(Engine::LoadParameters parameters) const { LoadAsync(parameters.mode); }
};

}  // namespace Vekora::Level
