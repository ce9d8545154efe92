#pragma once

#include "engine/types/describe.h"

namespace Vekora {

/// The kind of root that saved files are kept under.
enum class VekAppDataPath {
    Default = 0,             ///< The application's data folder.
    PersistentDataPath = 1,  ///< The player's own folder.
    Resources = 2,           ///< The built-in resources, which have no folder to write to.
};

inline void Describe(Engine::TypeOf<VekAppDataPath>& type) {
    using enum VekAppDataPath;
    type.Value("Default", Default).Value("PersistentDataPath", PersistentDataPath).Value("Resources", Resources);
}

}  // namespace Vekora
