#pragma once

#include "engine/maths/maths.h"

/// What the per-axis families of vectors and of transforms are made of.
namespace Vekora::Extensions::AxisEdit {

enum Axis { X, Y, Z };
enum Change { Set, Increase, Decrease };

/// A function that gives a vector with one or two of its components changed, from as many floats or from a 2D vector.
template <Change change, Axis... axes>
struct OfVector {
    template <std::convertible_to<float>... Floats>
        requires(sizeof...(Floats) == sizeof...(axes))
    Engine::Vector3 operator()(Engine::Vector3 src, Floats... values) const {
        (Apply(src[axes], static_cast<float>(values)), ...);
        return src;
    }

    Engine::Vector3 operator()(Engine::Vector3 src, Engine::Vector2 values) const
        requires(sizeof...(axes) == 2)
    {
        return (*this)(src, values.x, values.y);
    }

private:
    static void Apply(float& component, float value) {
        component = change == Set ? value : change == Increase ? component + value : component - value;
    }
};

}  // namespace Vekora::Extensions::AxisEdit
