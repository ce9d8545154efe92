#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/data_asset.h"
#include "engine/maths/maths.h"

namespace Engine {

class Texture;

/// How a surface is coloured, and which properties its material has from the start. All have "_Color" and "_MainTex",
/// which are multiplied with the colours of the mesh.
enum class Shading {
    Lit,    ///< Also "_BumpMap", and "_Mode": below 0.1 it is opaque, and otherwise blended by its alpha.
    Unlit,  ///< Opaque unless it is given a "_Mode".
    Burn,   ///< Lit and opaque, with "_BumpMap". It chars as "_BurnAmount" goes from 0 to 1.
};
void Describe(TypeOf<Shading>& type);

/// What has the lower number is drawn first. From `FirstSorted` on, the farther of equals is drawn first.
namespace RenderQueues {
inline constexpr int Opaque = 2000, FirstSorted = 2501, Transparent = 3000;
}

/// The look of a surface, as named properties. Setting a property adds it; one that is missing reads as 0, white, no
/// texture or a scale of 1.
class Material final : public DataAsset {
public:
    static void Describe(TypeOf<Material>& type);

    /// A new material like this one. The caller owns it.
    Ref<Material> Copy() const;

    Shading GetShading() const { return shading; }
    void SetShading(Shading value) { shading = value; }

    bool HasProperty(std::string_view name) const;
    bool HasFloat(std::string_view name) const;

    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    Ref<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, const Ref<Texture>& value);
    /// How often the texture repeats from 0 to 1.
    Vector2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 value);

    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color value) { SetColor("_Color", value); }
    bool IsTransparent() const { return GetFloat("_Mode") >= 0.1f; }

    /// Unless it is set, `RenderQueues::Opaque` or `Transparent`. A negative value unsets it.
    int RenderQueue() const;
    void SetRenderQueue(int value) { renderQueue = value; }

private:
    template <class T>
    using Named = std::map<std::string, T, std::less<>>;

    Shading shading = Shading::Lit;
    Named<float> floats;
    Named<Color> colors;
    Named<Ref<Texture>> textures;
    Named<Vector2> textureScales;
    int renderQueue = -1;
};

}  // namespace Engine
