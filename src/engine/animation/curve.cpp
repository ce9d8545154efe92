/*
 * Reads curves of one to four numbers from JSON and evaluates them. A curve comes out of the codec
 * with its keys checked and in order, is shaped once, which may add a closing key and works out
 * the slopes, and can then be sampled at any time. Slopes matter only to the smooth form, a cubic
 * through the keys; the arithmetic treats each of the four numbers on its own.
 */
#include "engine/animation/curve.h"

#include <algorithm>

#include "engine/types/describe.h"

namespace Engine {
namespace {

// The times must differ; the codec makes sure of it by refusing keys that do not rise.
Vector4 SlopeBetween(const Curve::Key& from, const Curve::Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

/// The slope at a key from those of the lines to its neighbours. It is level at a turning point, and never more than
/// three times the gentler of the two, which is the bound below which a cubic cannot overshoot.
Vector4 SlopeThrough(Vector4 before, Vector4 after) {
    // Slopes of 1 and 9 have a mean of 5, which the limit cuts to 3 * 1 = 3. Slopes of 2 and -1
    // have a negative product, so the result is 0.
    const Vector4 mean = (before + after) * 0.5f;
    const Vector4 limited = sign(mean) * min(abs(mean), 3.0f * min(abs(before), abs(after)));
    return mix(Vector4(0), limited, greaterThan(before * after, Vector4(0)));
}

/// Returns how many numbers the key has.
int ReadKey(Curve::Key& key, const Json& json, Reader& reader) {
    const Json::Array& items = json.AsArray();
    if (items.size() < 2 || items.size() > 5) throw JsonError("a key is a time and one to four numbers, or a colour");
    Codec<float>::Read(key.time, items[0], reader);
    // Two items may be a time with one number or with a colour; only text makes it a colour, which
    // always counts as four numbers.
    if (items.size() == 2 && items[1].IsText()) {
        Color color;
        Codec<Color>::Read(color, items[1], reader);
        key.value = {color.r, color.g, color.b, color.a};
        return 4;
    }
    const int width = static_cast<int>(items.size()) - 1;
    for (int i = 0; i < width; ++i) Codec<float>::Read(key.value[i], items[i + 1], reader);
    return width;
}

}  // namespace

void Describe(TypeOf<Interpolation>& type) {
    using enum Interpolation;
    type.Value("Smooth", Smooth).Value("Linear", Linear).Value("Step", Step);
}

void Curve::Shape(Interpolation how, float loopPeriod) {
    interpolation = how;
    if (keys.size() < 2) return;
    period = loopPeriod;
    // Closes the loop: keys at 0 and 1 with a period of 1.5 get a copy of the first value at 1.5.
    // Nothing is added without a period, or when the last key already stands there.
    if (keys.front().time + period > keys.back().time) keys.push_back({keys.front().time + period, keys.front().value});

    const std::size_t last = keys.size() - 1;
    // The outer keys are left out, so a curve without a period starts and ends level.
    for (std::size_t i = 1; i < last; ++i) {
        keys[i].slope = SlopeThrough(SlopeBetween(keys[i - 1], keys[i]), SlopeBetween(keys[i], keys[i + 1]));
    }
    if (period > 0) {
        // The seam is treated like an inner key, between the last stretch and the first. Both ends
        // get the same slope, or the loop would show a corner.
        keys[0].slope = SlopeThrough(SlopeBetween(keys[last - 1], keys[last]), SlopeBetween(keys[0], keys[1]));
        keys[last].slope = keys[0].slope;
    }
}

Vector4 Curve::At(float time) const {
    // With a first key at 0.2 and a period of 1, the time 0.1 becomes 1.1, on the stretch that
    // leads back to the first value. Without a period nothing changes, and the first key holds.
    if (time < keys.front().time) time += period;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& from = next[-1];
    if (next == keys.end() || interpolation == Interpolation::Step) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const Vector4 change = next->value - from.value;
    if (interpolation == Interpolation::Linear) return from.value + change * t;
    // Adds the effect of the slopes to the eased step between the values. It is 0 at both ends of
    // the span, so the curve passes exactly through its keys.
    const Vector4 bend = (from.slope * (1 - t) - next->slope * t) * (span * t * (1 - t));
    return from.value + change * (t * t * (3 - 2 * t)) + bend;
}

template <>
void PlainCodec<Curve>::Read(Curve& value, const Json& json, Reader& reader) {
    std::vector<Curve::Key> keys(json.AsArray().size());
    int width = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        JsonError::Within(i, [&] {
            const int found = ReadKey(keys[i], json.AsArray()[i], reader);
            if (i > 0 && found != width) throw JsonError("every key must have as many numbers as the first");
            // Equal times are refused as well, because spans between keys are divided by.
            if (i > 0 ? keys[i].time <= keys[i - 1].time : keys[i].time < 0) {
                throw JsonError("the times of the keys must rise from 0 or more");
            }
            width = found;
        });
    }
    // Reached only when every key has been read, so an error leaves `value` as it was.
    value = Curve(std::move(keys), width);
}

template <>
Json PlainCodec<Curve>::Write(const Curve&, Writer&) {
    return {};
}

}  // namespace Engine
