#include <cstdlib>

#include <benchmark/benchmark.h>

#include "app/modules.h"
#include "game/economy/upgrade.h"
#include "game/runner/player_controller.h"
#include "support/sandbox.h"

namespace {

using namespace Vekora::Brisko;

struct GameSandbox : Testing::Sandbox {
    void Prepare(Engine::Application& application) override { RegisterModules(application); }
};

/// A whole frame of the real level in mid-boost, without drawing. The argument is how far along the long track the
/// runner is, in world units; it is held there so that the track does not end.
void BoostFrame(benchmark::State& state) {
    setenv("BRISKO_STORE_URL", "http://127.0.0.1:9", 1);
    GameSandbox game;
    game.UseShippedAssets();
    game.Boot();
    game.Frames(3);
    Economy::Instance()->SetLevelindex(1);
    const auto runner = Domain::PlayerController::Instance();
    const Engine::Vector3 place(0, 0, state.range(0));
    runner->GetTransform().SetPosition(place);

    // A boost that never ends: the runner's half of the purchase, without the shop's timer.
    Engine::World::FindFirst<Upgrade>()->UnRegister();
    Upgrade::OnBoost->Raise();
    game.Seconds(1);
    for ([[maybe_unused]] auto iteration : state) {
        if (runner->GetTransform().Position().z > place.z + 150) runner->GetTransform().SetPosition(place);
        game.Frames();
    }
}
BENCHMARK(BoostFrame)->Name("Game/BoostFrame")->Arg(0)->Arg(3800)->Unit(benchmark::kMicrosecond);

}  // namespace
