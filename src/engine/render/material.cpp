/*
 * Stores a material's look in maps from property name to value, one map for each kind of value.
 * Getters go through `ValueOr`, so reading a missing name gives a fallback and adds nothing, while
 * setters create the entry. The shading adds properties that exist without being stored.
 */
#include "engine/render/material.h"

#include "engine/image/texture.h"

namespace Engine {
namespace {

// The maps compare with `std::less<>`, so a `string_view` is looked up without making a string of
// it.
template <class Map>
Map::mapped_type ValueOr(const Map& map, std::string_view name, typename Map::mapped_type fallback) {
    const auto found = map.find(name);
    return found == map.end() ? fallback : found->second;
}

}  // namespace

void Describe(TypeOf<Shading>& type) {
    type.Value("Lit", Shading::Lit).Value("Unlit", Shading::Unlit).Value("Burn", Shading::Burn);
}

void Material::Describe(TypeOf<Material>& type) {
    type.Field("shading", &Material::shading)
        .Field("floats", &Material::floats)
        .Field("colors", &Material::colors)
        .Field("textures", &Material::textures)
        .Field("textureScales", &Material::textureScales)
        .Field("renderQueue", &Material::renderQueue);
}

Ref<Material> Material::Copy() const {
    const Ref<Material> copy = CreateAsset<Material>(Name());
    GetType().CopyStored(copy.Get(), this, Remap());
    return copy;
}

// True does not mean that a value is stored: an untouched "_BumpMap" on a lit material counts, yet
// reads as no texture. Texture scales are not looked at.
bool Material::HasProperty(std::string_view name) const {
    return name == "_Color" || name == "_MainTex" || (name == "_BumpMap" && shading != Shading::Unlit) ||
           HasFloat(name) || colors.contains(name) || textures.contains(name);
}

// An unlit material has "_Mode" only once it is set, while a lit one has it from the start.
bool Material::HasFloat(std::string_view name) const {
    return (name == "_Mode" && shading == Shading::Lit) || (name == "_BurnAmount" && shading == Shading::Burn) ||
           floats.contains(name);
}

float Material::GetFloat(std::string_view name) const { return ValueOr(floats, name, 0); }
void Material::SetFloat(std::string_view name, float value) { floats[std::string(name)] = value; }
Color Material::GetColor(std::string_view name) const { return ValueOr(colors, name, {}); }
void Material::SetColor(std::string_view name, Color value) { colors[std::string(name)] = value; }
Ref<Texture> Material::GetTexture(std::string_view name) const { return ValueOr(textures, name, {}); }
void Material::SetTexture(std::string_view name, const Ref<Texture>& value) { textures[std::string(name)] = value; }
Vector2 Material::GetTextureScale(std::string_view name) const { return ValueOr(textureScales, name, Vector2(1)); }
void Material::SetTextureScale(std::string_view name, Vector2 value) { textureScales[std::string(name)] = value; }

int Material::RenderQueue() const {
    // 0 counts as set. When unset, a "_Mode" of 0.1 gives 3000 and one of 0.05 gives 2000.
    if (renderQueue >= 0) return renderQueue;
    return IsTransparent() ? RenderQueues::Transparent : RenderQueues::Opaque;
}

}  // namespace Engine
