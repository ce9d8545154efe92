/*
 * Measures what a frame costs when clips animate a hundred labels, against plain code that sets
 * the same members, and what particles cost with and without making their triangles. Both clip
 * benchmarks build their scene with BootWithLabels, whose flag decides whether the clips play, so
 * the floor carries the same components but moves the labels by hand. Each benchmark boots its own
 * sandbox outside the timed loop and then runs one frame per iteration.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/effects/particle_system.h"
#include "engine/ui/canvas.h"
#include "support/sandbox.h"

namespace {

using namespace Engine;
using Testing::Sandbox;

constexpr int Labels = 100;

/// Labels that rise, grow and fade.
std::vector<Ref<SceneObject>> BootWithLabels(Sandbox& sandbox, bool isPlaying) {
    sandbox.AddResource("Rise.json", R"({"type": "AnimationClip", "loop": true, "tracks": [
        {"member": "position", "keys": [[0, 0, 0, 0], [1, 0, 80, 0]]},
        {"member": "scale", "keys": [[0, 0, 0, 0], [0.2, 1, 1, 1]]},
        {"component": "CanvasGroup", "member": "alpha", "keys": [[0.5, 1], [1, 0]]}]})");
    // Doubled braces come out of fmt as single ones. The lone pair takes isPlaying, which fmt
    // writes as true or false and so as valid JSON.
    sandbox.AddResource("Label.json", fmt::format(R"({{"object": {{"components": [{{"type": "CanvasGroup"}},
        {{"type": "ClipAnimation", "clip": "Rise", "playOnActivation": {}}}]}}}})",
                                                  isPlaying));
    sandbox.Boot();
    std::vector<Ref<SceneObject>> labels(Labels);
    for (Ref<SceneObject>& label : labels) label = Instantiate(*Resources::Load<Template>("Label"));
    return labels;
}

/// The same three members set by plain code.
void ClipsFloor(benchmark::State& state) {
    Sandbox sandbox;
    const auto labels = BootWithLabels(sandbox, false);
    std::vector<Ref<CanvasGroup>> groups;
    // The groups are looked up before the timed loop, so that the floor does not pay for
    // GetComponent.
    for (const Ref<SceneObject>& label : labels) groups.push_back(label->GetComponent<CanvasGroup>());
    for ([[maybe_unused]] auto iteration : state) {
        // The fraction climbs from 0 towards 1 and starts over, like the looping clip. At a time
        // of 12.25 it is 0.25, which gives a height of 20, a scale of 0.25 and an alpha of 0.75.
        const float t = glm::fract(Time::Now());
        for (const Ref<CanvasGroup>& group : groups) {
            group->GetTransform().SetLocalPosition({0, 80 * t, 0});
            group->GetTransform().SetLocalScale(Vector3(t));
            group->SetAlpha(1 - t);
        }
        sandbox.Frames();
    }
}
BENCHMARK(ClipsFloor)->Name("Clips/Floor");

void ClipsFrame(benchmark::State& state) {
    Sandbox sandbox;
    BootWithLabels(sandbox, true);
    for ([[maybe_unused]] auto iteration : state) sandbox.Frames();
}
BENCHMARK(ClipsFrame)->Name("Clips/Frame");

/// A thousand live particles; with the argument 1 their triangles are made as well.
void ParticlesFrame(benchmark::State& state) {
    Sandbox sandbox;
    sandbox.AddScene("Stage", R"([{"position": [0, 0, -30], "components": [{"type": "Camera"}]},
        {"components": [{"type": "ParticleSystem", "prewarm": true, "rate": 1000, "spread": 40, "drag": 1, "spin": 90,
                         "colorOverLife": [[0, "#FFFFFF"], [1, "#FFFFFF00"]]}]}])");
    sandbox.Boot();
    DrawList list;
    for ([[maybe_unused]] auto iteration : state) {
        sandbox.Frames();
        // Cleared in every iteration, or the triangles of earlier frames would pile up. It is done
        // for argument 0 too, so that the two runs differ by SubmitAll alone.
        list.Clear();
        if (state.range(0) == 1) Renderer::SubmitAll(Camera::Shown()->GetView(), list);
    }
}
BENCHMARK(ParticlesFrame)->Name("Particles/Frame")->Arg(0)->Arg(1);

}  // namespace
