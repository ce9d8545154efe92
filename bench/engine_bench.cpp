#include <benchmark/benchmark.h>

#include "core/messages/vek_message_bus.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/tween/tween.h"
#include "support/sandbox.h"

// Visible outside this file, so that the compiler cannot tell that the call has only one target.
struct FloorObject {
    virtual ~FloorObject() = default;
    virtual void Tick();
    int ticks = 0;
};
[[gnu::noinline]] void FloorObject::Tick() { ++ticks; }

namespace {

using namespace Engine;
using Testing::Sandbox;

constexpr int Crowd = 10'000;
constexpr int Subscribers = 8;

class Ticker : public Behaviour {
    void OnFrame() override { ++ticks; }
    int ticks = 0;
};

void FrameFloor(benchmark::State& state) {
    std::vector<std::unique_ptr<FloorObject>> objects(Crowd);
    for (auto& object : objects) object = std::make_unique<FloorObject>();
    for ([[maybe_unused]] auto iteration : state) {
        for (const auto& object : objects) object->Tick();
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
