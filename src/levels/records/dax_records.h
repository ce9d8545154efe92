#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/types/describe.h"

namespace Vekora::Level {

/// Each is stored under its name.
enum class DaxPrefKeys { LevelInfo, UserInfo, CurrentLevel, UnlockedMaxLevel };
void Describe(Engine::TypeOf<DaxPrefKeys>& type);

/// How far the player has come.
struct DaxLevelInfoEntity {
    static void Describe(Engine::TypeOf<DaxLevelInfoEntity>& type);
    /// The stored record. Null when there is none, and when it cannot be read, which is logged.
    static std::shared_ptr<DaxLevelInfoEntity> ReadStored();

    int CurrentLevelIndex = 0;  ///< The level to load. It wraps around.
    int FakeLevelIndex = 0;     ///< How often the player has advanced. The level number that is shown is one more.
};

struct DaxUserInfoEntity {
    static void Describe(Engine::TypeOf<DaxUserInfoEntity>& type);
    /// The stored record. Null when there is none, and when it cannot be read, which is logged.
    static std::shared_ptr<DaxUserInfoEntity> ReadStored();

    DaxUserInfoEntity() = default;
    explicit DaxUserInfoEntity(std::string userName) : UserName(std::move(userName)) {}

    std::optional<std::string> UserName;
};

}  // namespace Vekora::Level
