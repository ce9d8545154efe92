#pragma once

#include "engine/animation/curve.h"
#include "engine/render/renderer.h"

namespace Engine {

/// A factor that changes over a particle's life or along a ribbon: a linear curve whose times go from 0 to 1, with one
/// number for a size or four for a colour. Without keys it is 1 throughout.
template <int Width>
struct Profile {
    Vector4 At(float t) const { return curve.Width() > 0 ? curve.At(t) : Vector4(1); }

    Curve curve;
};
using SizeProfile = Profile<1>;
using ColorProfile = Profile<4>;
ENGINE_PLAIN_CODEC(SizeProfile);
ENGINE_PLAIN_CODEC(ColorProfile);

inline Color Tinted(Color color, Vector4 factor) {
    return {color.r * factor.r, color.g * factor.g, color.b * factor.b, color.a * factor.a};
}

/// The base of the renderers whose triangles are made anew for each frame. They need no material; one that is given
/// sets the render queue.
class EffectRenderer : public Renderer {
public:
    static void Describe(TypeOf<EffectRenderer>& type);

    /// The service's step.
    static void AdvanceAll();

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    /// Every frame, drawn or not, once everything has its final place.
    virtual void Advance(float /*seconds*/) {}

    EffectLook Look() const;

private:
    Ref<Texture> texture;
    Blend blend = Blend::Alpha;
    RosterPlace amongEffects;
};

}  // namespace Engine
