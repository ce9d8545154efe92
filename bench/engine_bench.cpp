#include <benchmark/benchmark.h>

#include "core/messages/vek_message_bus.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/tween/tween.h"
#include "support/sandbox.h"

// Visible outside this file, so that the compiler cannot tell that a call of `Tick` has only one target.
class Ticker : public Engine::Behaviour {
public:
    /// Does what `OnFrame` does, for a loop of our own to call in place of the engine's.
    virtual void Tick();

private:
    void OnFrame() override { ++ticks; }
    int ticks = 0;
};
[[gnu::noinline]] void Ticker::Tick() { ++ticks; }

namespace {

using namespace Engine;
using Testing::Sandbox;

constexpr int Crowd = 10'000;
constexpr int Subscribers = 8;

/// One virtual call on each of the behaviours that `Frame/Behaviours` runs, made by a plain loop over a plain list.
/// They lie in memory where the engine put them, among their scene objects, so that the floor reads as much memory as
/// the engine's frame does: what the two differ by is the engine's own work, on any processor's caches.
void FrameFloor(benchmark::State& state) {
    Sandbox sandbox;
    sandbox.Boot();
    std::vector<Ref<Ticker>> spawned;
    for (int i = 0; i < Crowd; ++i) spawned.push_back(Sandbox::Spawn<Ticker>());
    sandbox.Frames(3);
    // No frame runs from here on, so nothing can be destroyed under these pointers.
    std::vector<Ticker*> tickers;
    for (const Ref<Ticker>& ticker : spawned) tickers.push_back(ticker.Get());
    for ([[maybe_unused]] auto iteration : state) {
        for (Ticker* ticker : tickers) ticker->Tick();
    }
}
BENCHMARK(FrameFloor)->Name("Frame/Floor");

void FrameBehaviours(benchmark::State& state) {
    Sandbox sandbox;
    sandbox.Boot();
    for (int i = 0; i < Crowd; ++i) Sandbox::Spawn<Ticker>();
    sandbox.Frames(3);
    for ([[maybe_unused]] auto iteration : state) sandbox.Frames();
}
BENCHMARK(FrameBehaviours)->Name("Frame/Behaviours");

void FrameTweens(benchmark::State& state) {
    Sandbox sandbox;
    sandbox.Boot();
    std::vector<float> values(Crowd);
    for (float& value : values) {
        Tweens::To(SceneObject::Create(), [&value] { return value; }, [&value](float now) { value = now; }, 1.0f, 1e6f);
    }
    for ([[maybe_unused]] auto iteration : state) sandbox.Frames();
}
BENCHMARK(FrameTweens)->Name("Frame/Tweens");

void BusFloor(benchmark::State& state) {
    int heard = 0;
    std::vector<std::function<void(const Vekora::VekTimeIsUpEvent&)>> handlers(Subscribers,
                                                                               [&heard](const auto&) { ++heard; });
    benchmark::DoNotOptimize(handlers);
    for ([[maybe_unused]] auto iteration : state) {
        for (const auto& handler : handlers) handler({});
    }
}
BENCHMARK(BusFloor)->Name("Bus/Floor");

void BusPublish(benchmark::State& state) {
    Sandbox sandbox;
    sandbox.Boot();
    int heard = 0;
    for (int i = 0; i < Subscribers; ++i) {
        Vekora::VekMessageBus::OnEvent<Vekora::VekTimeIsUpEvent>().Subscribe(SceneObject::Create(),
                                                                             [&heard](const auto&) { ++heard; });
    }
    for ([[maybe_unused]] auto iteration : state) Vekora::VekMessageBus::Publish(Vekora::VekTimeIsUpEvent());
}
BENCHMARK(BusPublish)->Name("Bus/Publish");

/// The argument is the number of other objects in the scene.
void SpawnTemplate(benchmark::State& state) {
    struct TickerSandbox : Sandbox {
        void Prepare(Application& app) override { app.AddModule("Benchmarks").Add<Ticker>(); }
    } sandbox;
    sandbox.AddResource("Trio.json", R"({"object": {"components": [{"type": "Ticker"}], "children": [
        {"components": [{"type": "Ticker"}]}, {"components": [{"type": "Ticker"}]}]}})");
    sandbox.Boot();
    for (int i = 0; i < state.range(0); ++i) Sandbox::Spawn<Ticker>();
    sandbox.Frames(3);
    const Ref<Template> trio = Resources::Load<Template>("Trio");
    for ([[maybe_unused]] auto iteration : state) {
        Destroy(Instantiate(*trio));
        Detail::DestroyCondemned();
        Detail::FreeDestroyed();
    }
}
BENCHMARK(SpawnTemplate)->Name("Spawn/Template")->Arg(100)->Arg(Crowd);

}  // namespace
