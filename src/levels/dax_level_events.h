#pragma once

#include <optional>

#include "core/messages/vek_events.h"
#include "engine/time/time.h"
#include "engine/types/describe.h"
#include "levels/dax_level_scene.h"

namespace Vekora::Level::Events {

/// The root of the level framework's messages.
struct DaxBaseEvent : VekBaseEvent {};

/// What the level messages and the game's upgrade messages share; only a base.
struct DaxLevelEventBase : DaxBaseEvent {
    static void Describe(Engine::TypeOf<DaxLevelEventBase>& type) { type.Abstract(); }

    /// The wait before the success or fail screen shows; without one the screen uses its own.
    std::optional<Engine::Duration> ShowViewDelaySeconds;

protected:
    DaxLevelEventBase() = default;
};

/// What happens to a level, as messages on the bus.
struct DaxLevelEvents final {
    /// A level scene has loaded. Its components are awake, but have not had their `OnReady`.
    struct OnLoad : DaxLevelEventBase {
        OnLoad() = default;
        const DaxLevelScene* LevelScene = nullptr;  ///< An entry of the level loader's list.
    };

    struct OnUnLoad : DaxLevelEventBase {
        OnUnLoad() = default;
        const DaxLevelScene* LevelScene = nullptr;
    };

    /// The player has begun to play the loaded level.
    struct OnStart : DaxLevelEventBase {
        OnStart() = default;
    };

    struct OnSuccess : DaxLevelEventBase {
        OnSuccess() = default;
        /// Where in the world the success effect plays; without one it plays where it stands.
        std::optional<Engine::Vector3> EffectsPlayerPosition;
    };

    struct OnFail : DaxLevelEventBase {
        OnFail() = default;
    };

    /// Follows every success and every fail.
    struct OnEnd : DaxLevelEventBase {
        OnEnd() = default;
    };

    /// Asks for the next level.
    struct OnLoadNext : DaxLevelEventBase {
        OnLoadNext() = default;
    };

    /// Asks for the current level again.
    struct OnRestart : DaxLevelEventBase {
        OnRestart() = default;
    };
};

}  // namespace Vekora::Level::Events
