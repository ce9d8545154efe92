#pragma once

#include <fmt/format.h>

#include "engine/types/codec.h"

namespace Engine {

/// A stored number of things to make. A file that asks for more than `Most` is refused, since it would hang the game.
template <int Most>
struct Count {
    Count(int value = 0) : value(value) {}
    operator int() const { return value; }

    int value;
};

template <int Most>
struct Codec<Count<Most>> {
    static void Read(Count<Most>& count, const Json& json, Reader&) {
        const std::int64_t number = json.AsInteger();
        if (number < 0 || number > Most) throw JsonError(fmt::format("expected 0 to {}, found {}", Most, number));
        count = static_cast<int>(number);
    }
    static Json Write(const Count<Most>& count, Writer&) { return count.value; }
    static void Copy(Count<Most>& count, const Count<Most>& original, const Remap&) { count = original; }
};

}  // namespace Engine
