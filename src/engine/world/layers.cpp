/*
 * Layer names and numbers from files are turned into checked indices and masks. `Find` and `Read`
 * call each other: a name leads to a number, which then passes the range check.
 */
#include "engine/world/layers.h"

#include <array>

#include <fmt/format.h>

#include "engine/application/app.h"

namespace Engine {

int Layers::Find(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, int>, 5> builtIn{
        {{"Default", 0}, {"TransparentFX", 1}, {"IgnoreRaycast", 2}, {"Water", 4}, {"UI", 5}}};
    for (const auto& [known, layer] : builtIn) {
        if (known == name) return layer;
    }
    const Json* named = App::Settings().Find("layers");
    const Json* layer = named ? named->Find(name) : nullptr;
    // Accepting integers alone keeps a name from leading to another name, so the recursion ends. A
    // number outside 0 to 31 throws here instead of giving -1.
    return layer && layer->IsInteger() ? Read(*layer) : -1;
}

int Layers::Read(const Json& json) {
    const std::int64_t layer = json.IsText() ? Find(json.AsText()) : json.AsInteger();
    if (layer < 0 || layer >= Count) throw JsonError(fmt::format("there is no layer {}", json.Dump()));
    return static_cast<int>(layer);
}

template <>
void PlainCodec<LayerMask>::Read(LayerMask& value, const Json& json, Reader& reader) {
    if (!json.IsArray()) return Codec<int>::Read(value.value, json, reader);
    value = {};
    // The list replaces the earlier value: "Default" and "UI" give 1 | 32 = 33.
    for (const Json& layer : json.AsArray()) value.value |= 1 << Layers::Read(layer);
}

template <>
Json PlainCodec<LayerMask>::Write(const LayerMask& value, Writer&) {
    return value.value;
}

}  // namespace Engine
