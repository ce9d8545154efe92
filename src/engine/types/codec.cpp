/*
 * Converts plain values (numbers, text, vectors, rectangles, rotations, colours and enums) to JSON
 * and back, and finds the copy of an object while a hierarchy is cloned. Values made of several
 * floats share one pair of helpers that work on a `Vector4` and a list of keys, where a key's
 * position decides which component it fills. Input that does not fit throws before the target is
 * assigned, so a failed read leaves the old value in place.
 */
#include "engine/types/codec.h"

#include <span>

#include <fmt/format.h>

#include "engine/text/color_text.h"

namespace Engine {
namespace {

using Keys = std::span<const char* const>;
// The two- and three-part vectors use the front of this list, so its order must follow the
// components.
constexpr std::array vectorKeys{"x", "y", "z", "w"};
constexpr std::array rectKeys{"x", "y", "width", "height"};
constexpr std::array colorKeys{"r", "g", "b", "a"};

float FiniteNumber(const Json& json) {
    const float number = json.AsFloat();
    if (!std::isfinite(number)) throw JsonError("the number is too large");
    return number;
}

/// Reads an array of all the numbers, or an object that may leave some as they are.
Vector4 ReadNumbers(Vector4 numbers, Keys keys, const Json& json) {
    // The length must match exactly, which also keeps the index below inside the array.
    if (json.IsArray() && json.AsArray().size() != keys.size()) {
        throw JsonError(fmt::format("expected {} numbers, found {}", keys.size(), json.AsArray().size()));
    }
    for (int i = 0; const char* key : keys) {
        if (const Json* number = json.IsArray() ? &json.AsArray()[i] : json.Find(key)) {
            numbers[i] = JsonError::Within(key, [&] { return FiniteNumber(*number); });
        }
        // Advances for absent keys too, so {"z": 5} read into (1, 2, 3) gives (1, 2, 5).
        ++i;
    }
    return numbers;
}

// Writes as many numbers as there are keys, which drops the zeros that pad shorter vectors.
Json WriteNumbers(Vector4 numbers, Keys keys) {
    Json::Members members;
    members.reserve(keys.size());
    for (int i = 0; const char* key : keys) members.emplace_back(key, numbers[i++]);
    return members;
}

Color ParseColor(const std::string& text) {
    if (const std::optional<Color> color = ColorFromHex(text)) return *color;
    throw JsonError(fmt::format("\"{}\" is not a colour like \"#RRGGBB\" or \"#RRGGBBAA\"", text));
}

}  // namespace

void Remap::Seal() {
    // Sorting a second list lets `Pairs` keep the hierarchy order. `CopyOf` searches this one, so
    // a pair added later stays unfound until the next call.
    sorted = pairs;
    std::ranges::sort(sorted);
}

Object* Remap::CopyOf(const Object* original) const {
    const auto found = std::ranges::lower_bound(sorted, original, {}, [](const auto& pair) { return pair.first; });
    // The search yields the first entry not below `original`, which may be a neighbour, hence the
    // comparison. A null `original` gives null, as `Add` takes references.
    return found != sorted.end() && found->first == original ? found->second : nullptr;
}

int Detail::ReadEnum(const Type& type, const Json& json, Reader& reader) {
    if (!json.IsText()) {
        int number = 0;
        Codec<int>::Read(number, json, reader);
        // An unlisted number is refused in authored files but kept from other readers, whereas an
        // unlisted name always fails.
        if (reader.IsAuthored() && !type.FindValue(number)) {
            throw JsonError(fmt::format("{} has no value {}", type.FullName(), number));
        }
        return number;
    }
    if (const EnumValue* value = type.FindValue(json.AsText())) return static_cast<int>(value->number);
    throw JsonError(fmt::format("{} has no value \"{}\"", type.FullName(), json.AsText()));
}

template <>
void PlainCodec<bool>::Read(bool& value, const Json& json, Reader&) {
    value = json.AsBool();
}
template <>
Json PlainCodec<bool>::Write(const bool& value, Writer&) {
    return value;
}

template <>
void PlainCodec<int>::Read(int& value, const Json& json, Reader&) {
    // Checked before the cast, which would otherwise change the value: 2147483648 is refused.
    if (!std::in_range<int>(json.AsInteger())) throw JsonError("the number does not fit 32 bits");
    value = static_cast<int>(json.AsInteger());
}
template <>
Json PlainCodec<int>::Write(const int& value, Writer&) {
    return value;
}

template <>
void PlainCodec<float>::Read(float& value, const Json& json, Reader&) {
    value = FiniteNumber(json);
}
template <>
Json PlainCodec<float>::Write(const float& value, Writer&) {
    return value;
}

template <>
void PlainCodec<std::string>::Read(std::string& value, const Json& json, Reader&) {
    value = json.AsText();
}
template <>
Json PlainCodec<std::string>::Write(const std::string& value, Writer&) {
    return value;
}

template <>
void PlainCodec<Json>::Read(Json& value, const Json& json, Reader&) {
    value = json;
}
template <>
Json PlainCodec<Json>::Write(const Json& value, Writer&) {
    return value;
}

template <>
void PlainCodec<Vector2>::Read(Vector2& value, const Json& json, Reader&) {
    value = ReadNumbers({value, 0, 0}, Keys(vectorKeys).first(2), json);
}
template <>
Json PlainCodec<Vector2>::Write(const Vector2& value, Writer&) {
    return WriteNumbers({value, 0, 0}, Keys(vectorKeys).first(2));
}

template <>
void PlainCodec<Vector3>::Read(Vector3& value, const Json& json, Reader&) {
    value = ReadNumbers({value, 0}, Keys(vectorKeys).first(3), json);
}
template <>
Json PlainCodec<Vector3>::Write(const Vector3& value, Writer&) {
    return WriteNumbers({value, 0}, Keys(vectorKeys).first(3));
}

template <>
void PlainCodec<Vector4>::Read(Vector4& value, const Json& json, Reader&) {
    value = ReadNumbers(value, vectorKeys, json);
}
template <>
Json PlainCodec<Vector4>::Write(const Vector4& value, Writer&) {
    return WriteNumbers(value, vectorKeys);
}

template <>
void PlainCodec<Rect>::Read(Rect& value, const Json& json, Reader&) {
    // Position and size fill the four slots, so {"width": 10} changes the third number and leaves
    // the corner and height alone.
    const Vector4 numbers = ReadNumbers({value.Min(), value.Size()}, rectKeys, json);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}
template <>
Json PlainCodec<Rect>::Write(const Rect& value, Writer&) {
    return WriteNumbers({value.Min(), value.Size()}, rectKeys);
}

template <>
void PlainCodec<Quaternion>::Read(Quaternion& value, const Json& json, Reader&) {
    // Does not start from the current rotation, unlike the vectors, so an angle left out is not
    // preserved.
    value = FromEuler(ReadNumbers({}, Keys(vectorKeys).first(3), json));
}
template <>
Json PlainCodec<Quaternion>::Write(const Quaternion& value, Writer& writer) {
    return Codec<Vector3>::Write(ToEuler(value), writer);
}

template <>
void PlainCodec<Color>::Read(Color& value, const Json& json, Reader&) {
    if (json.IsText()) {
        value = ParseColor(json.AsText());
    } else {
        // Channels missing from an object keep their current values, while the text form replaces
        // the whole colour.
        const Vector4 numbers = ReadNumbers({value.r, value.g, value.b, value.a}, colorKeys, json);
        value = {numbers.x, numbers.y, numbers.z, numbers.w};
    }
}
template <>
Json PlainCodec<Color>::Write(const Color& value, Writer&) {
    return WriteNumbers({value.r, value.g, value.b, value.a}, colorKeys);
}

}  // namespace Engine
