#pragma once

/// Marks that tell an editor how to show a field: `type.Field("delay", &Door::delay).With(VekReadonlyAttribute())`.
namespace Vekora {

/// As a slider with two handles, over that range.
struct VekMinMaxSliderAttribute {
    VekMinMaxSliderAttribute(float min, float max) : min(min), max(max) {}

    float min, max;
};

/// As a value that cannot be edited.
struct VekReadonlyAttribute {};

}  // namespace Vekora
