#pragma once

#include <vector>

#include "app/modules.h"
#include "engine/assets/scenes.h"
#include "engine/input/input.h"
#include "engine/platform/haptics.h"
#include "engine/storage/stored_settings.h"
#include "game/runner/player_controller.h"
#include "support/engine_test.h"
#include "support/interface.h"

namespace Vekora::Brisko {

using namespace Testing;
using Domain::PlayerController;
using testing::ElementsAre;

/// The shipped game, booted into its first level, and played as a player would.
class Game : public EngineTest {
protected:
    Game() { UseShippedAssets(); }

    void SetUp() override { Launch(); }
    void Prepare(Engine::Application& application) override {
        RegisterModules(application);
        Engine::Haptics::SetPlayer([this](Engine::HapticKind kind) { haptics.push_back(kind); });
    }

    /// Starts the game, quitting it first if it runs, and waits for the level.
    void Launch() {
        Restart();
        Frames(3);
    }

    /// A point as shares of the screen's width, and of its height from the top.
    static Engine::Vector2 At(float across, float down) {
        return Engine::Screen::Size() * Engine::Vector2(across, 1 - down);
    }

    /// On the road, where no button is.
    void Tap(int count = 1) {
        while (count-- > 0) TapAt(At(0.5f, 0.45f));
    }
    void BuyIncome() { TapAt(At(0.2f, 0.9f)); }
    void BuySpeed() { TapAt(At(0.5f, 0.9f)); }
    void BuyBoost() { TapAt(At(0.8f, 0.9f)); }
    void Continue() { TapAt(At(0.5f, 0.65f)); }

    static Economy& Saved() { return *Economy::Instance(); }
    static PlayerController& Runner() { return *PlayerController::Instance(); }
    static float RunnerZ() { return Runner().GetTransform().Position().z; }
    static void PutRunnerAt(float z) { Runner().GetTransform().SetPosition({0, 0, z}); }

    /// Skips to the end of the track and on to the next level.
    void FinishAndContinue() {
        PutRunnerAt(static_cast<float>(Runner().TrackLength()) / 5);
        Seconds(0.7);
        Continue();
        Frames(2);
    }

    std::vector<Engine::HapticKind> haptics;
};

}  // namespace Vekora::Brisko
