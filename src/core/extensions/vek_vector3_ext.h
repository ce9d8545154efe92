#pragma once

#include "core/extensions/axis_edit.h"

/// Operations that give a new vector and leave `src` as it is. Those on two axes take two floats or a 2D vector:
/// `SetXZ(src, x, z)` or `SetXZ(src, xz)`. A name with `New` means the same as the one without.
namespace Vekora::Extensions::VekVector3Ext {

/// Sets the named components to 0.
template <AxisEdit::Axis... axes>
struct Zeroing {
    Engine::Vector3 operator()(Engine::Vector3 src) const {
        ((src[axes] = 0), ...);
        return src;
    }
};

/// The two named components, in that order.
template <AxisEdit::Axis first, AxisEdit::Axis second>
struct Projection {
    Engine::Vector2 operator()(Engine::Vector3 src) const { return {src[first], src[second]}; }
};

/// Replaces the named components and adds a fourth, which is 0 unless a last argument gives it.
template <AxisEdit::Axis... axes>
struct Widening {
    template <AxisEdit::Axis>
    using Component = float;

    Engine::Vector4 operator()(Engine::Vector3 src, Component<axes>... values, float w = 0) const {
        return {AxisEdit::OfVector<AxisEdit::Set, axes...>()(src, values...), w};
    }
    Engine::Vector4 operator()(Engine::Vector3 src, Engine::Vector2 values, float w = 0) const
        requires(sizeof...(axes) == 2)
    {
        return (*this)(src, values.x, values.y, w);
    }
};

inline constexpr AxisEdit::OfVector<AxisEdit::Set, AxisEdit::X> SetX, SetNewX;
inline constexpr AxisEdit::OfVector<AxisEdit::Set, AxisEdit::Y> SetY, SetNewY;
inline constexpr AxisEdit::OfVector<AxisEdit::Set, AxisEdit::Z> SetZ, SetNewZ;
inline constexpr AxisEdit::OfVector<AxisEdit::Set, AxisEdit::X, AxisEdit::Y> SetXY, SetNewXY;
inline constexpr AxisEdit::OfVector<AxisEdit::Set, AxisEdit::X, AxisEdit::Z> SetXZ, SetNewXZ;
inline constexpr AxisEdit::OfVector<AxisEdit::Set, AxisEdit::Y, AxisEdit::Z> SetYZ, SetNewYZ;

inline constexpr AxisEdit::OfVector<AxisEdit::Increase, AxisEdit::X> IncreaseX, IncreaseNewX;
inline constexpr AxisEdit::OfVector<AxisEdit::Increase, AxisEdit::Y> IncreaseY, IncreaseNewY;
inline constexpr AxisEdit::OfVector<AxisEdit::Increase, AxisEdit::Z> IncreaseZ, IncreaseNewZ;
inline constexpr AxisEdit::OfVector<AxisEdit::Increase, AxisEdit::X, AxisEdit::Y> IncreaseXY, IncreaseNewXY;
inline constexpr AxisEdit::OfVector<AxisEdit::Increase, AxisEdit::X, AxisEdit::Z> IncreaseXZ, IncreaseNewXZ;
inline constexpr AxisEdit::OfVector<AxisEdit::Increase, AxisEdit::Y, AxisEdit::Z> IncreaseYZ, IncreaseNewYZ;

inline constexpr AxisEdit::OfVector<AxisEdit::Decrease, AxisEdit::X> DecreaseX, DecreaseNewX;
inline constexpr AxisEdit::OfVector<AxisEdit::Decrease, AxisEdit::Y> DecreaseY, DecreaseNewY;
inline constexpr AxisEdit::OfVector<AxisEdit::Decrease, AxisEdit::Z> DecreaseZ, DecreaseNewZ;
inline constexpr AxisEdit::OfVector<AxisEdit::Decrease, AxisEdit::X, AxisEdit::Y> DecreaseXY, DecreaseNewXY;
inline constexpr AxisEdit::OfVector<AxisEdit::Decrease, AxisEdit::X, AxisEdit::Z> DecreaseXZ, DecreaseNewXZ;
inline constexpr AxisEdit::OfVector<AxisEdit::Decrease, AxisEdit::Y, AxisEdit::Z> DecreaseYZ, DecreaseNewYZ;

inline constexpr Zeroing<AxisEdit::X> ResetX, ResetNewX;
inline constexpr Zeroing<AxisEdit::Y> ResetY, ResetNewY;
inline constexpr Zeroing<AxisEdit::Z> ResetZ, ResetNewZ;
inline constexpr Zeroing<AxisEdit::X, AxisEdit::Y> ResetXY, ResetNewXY;
inline constexpr Zeroing<AxisEdit::X, AxisEdit::Z> ResetXZ, ResetNewXZ;
inline constexpr Zeroing<AxisEdit::Y, AxisEdit::Z> ResetYZ, ResetNewYZ;

inline constexpr Projection<AxisEdit::X, AxisEdit::Y> ToVector2XY, XY;
inline constexpr Projection<AxisEdit::X, AxisEdit::Z> ToVector2XZ, XZ;
inline constexpr Projection<AxisEdit::Y, AxisEdit::Z> ToVector2YZ, YZ;

inline constexpr Widening<> ToVector4;
inline constexpr Widening<AxisEdit::X> ToVector4X;
inline constexpr Widening<AxisEdit::Y> ToVector4Y;
inline constexpr Widening<AxisEdit::Z> ToVector4Z;
inline constexpr Widening<AxisEdit::X, AxisEdit::Y> ToVector4XY;
inline constexpr Widening<AxisEdit::X, AxisEdit::Z> ToVector4XZ;
inline constexpr Widening<AxisEdit::Y, AxisEdit::Z> ToVector4YZ;

}  // namespace Vekora::Extensions::VekVector3Ext
