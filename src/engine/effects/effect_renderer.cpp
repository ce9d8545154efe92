/*
 * Keeps a roster of the active effect renderers, so that one call can advance them all by the time
 * of the frame. Activation enters a renderer and deactivation removes it, each after the base
 * class has done its part. The JSON side checks that a profile's curve has as many numbers per key
 * as its use needs.
 */
#include "engine/effects/effect_renderer.h"

#include "engine/image/texture.h"
#include "engine/object/per_run.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

PerRun<Roster<EffectRenderer>> effects;

template <int Width>
void ReadProfile(Profile<Width>& profile, const Json& json, Reader& reader, const char* expected) {
    Codec<Curve>::Read(profile.curve, json, reader);
    // A width of 0 is a curve without keys, which passes because `At` then gives 1.
    if (profile.curve.Width() != 0 && profile.curve.Width() != Width) throw JsonError(expected);
}

}  // namespace

template <>
void PlainCodec<SizeProfile>::Read(SizeProfile& value, const Json& json, Reader& reader) {
    ReadProfile(value, json, reader, "each key must be a time and one number");
}
template <>
Json PlainCodec<SizeProfile>::Write(const SizeProfile&, Writer&) {
    return {};
}

template <>
void PlainCodec<ColorProfile>::Read(ColorProfile& value, const Json& json, Reader& reader) {
    ReadProfile(value, json, reader, "each key must be a time and a colour");
}
template <>
Json PlainCodec<ColorProfile>::Write(const ColorProfile&, Writer&) {
    return {};
}

void EffectRenderer::Describe(TypeOf<EffectRenderer>& type) {
    type.Base<Renderer>().Field("texture", &EffectRenderer::texture).Field("blend", &EffectRenderer::blend);
}

void EffectRenderer::AdvanceAll() {
    effects->ForEach([seconds = Time::Delta()](EffectRenderer& effect) { effect.Advance(seconds); });
}

void EffectRenderer::OnActivated() {
    Renderer::OnActivated();
    effects->Add(*this, amongEffects);
}

void EffectRenderer::OnDeactivated() {
    Renderer::OnDeactivated();
    effects->Remove(amongEffects);
}

EffectLook EffectRenderer::Look() const {
    const Ref<Material> material = SharedMaterial();
    // Without a material there is no queue to take over, so the effect goes with the transparent
    // ones.
    return {texture.Get(), blend, material ? material->RenderQueue() : RenderQueues::Transparent};
}

}  // namespace Engine
