/*
 * Turns each drawing call into a `Shape`, stamped with the colour set at that moment, and hands it
 * straight to the sink. Colour and sink share one per-run state; no shape is stored, so those
 * emitted before `SetSink` are lost.
 */
#include "engine/render/debug_draw.h"

#include "engine/object/per_run.h"

namespace Engine::DebugDraw {
namespace {

struct State {
    Color color;
    std::function<void(const Shape&)> sink;
};
PerRun<State> state;

void Emit(const Shape& shape) {
    if (state->sink) state->sink(shape);
}

}  // namespace

void SetColor(Color color) { state->color = color; }
void SetSink(std::function<void(const Shape&)> sink) { state->sink = std::move(sink); }

void Line(Vector3 from, Vector3 to) { Emit({Kind::Line, state->color, from, to}); }
// The initializers go by position and must follow the field order of `Shape`; the empty braces
// stand for `end`.
void WireSphere(Vector3 center, float radius) { Emit({Kind::WireSphere, state->color, center, {}, radius}); }
void Sphere(Vector3 center, float radius) { Emit({Kind::Sphere, state->color, center, {}, radius}); }
void WireCube(Vector3 center, Vector3 size) { Emit({Kind::WireCube, state->color, center, {}, 0, size}); }
void Cube(Vector3 center, Vector3 size) { Emit({Kind::Cube, state->color, center, {}, 0, size}); }

void SolidMesh(const Ref<Mesh>& mesh, Vector3 position, Quaternion rotation, Vector3 scale) {
    Emit({Kind::Mesh, state->color, position, {}, 0, scale, rotation, mesh});
}

}  // namespace Engine::DebugDraw
