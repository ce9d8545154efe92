#pragma once

#include <ranges>
#include <stdexcept>

#include "core/extensions/axis_edit.h"
#include "core/extensions/vek_scene_object_ext.h"
#include "engine/reactive/lazy_sequence.h"

/// Operations on transforms. Positions are world positions unless the name says local; those that return the
/// transform do so for chaining.
namespace Vekora::Extensions::VekTransformExt {

using Transforms = Engine::LazySequence<Engine::Ref<Engine::Transform>>;

/// The children, active or not; with `isAll` each is followed by its own descendants.
Transforms GetChildren(Engine::Transform& src, bool isAll = true);
/// From the parent up to the root.
Transforms GetParents(Engine::Transform& src);

Engine::Transform& ResetLocalPosition(Engine::Transform& src);
Engine::Transform& ResetLocalRotation(Engine::Transform& src);
Engine::Transform& ResetLocalScale(Engine::Transform& src);
Engine::Transform& ResetPosition(Engine::Transform& src);
Engine::Transform& ResetRotation(Engine::Transform& src);
/// The world position, the local rotation and the local scale.
Engine::Transform& ResetTransform(Engine::Transform& src);

/// Changes the named components of the position: `SetPositionXZ(src, x, z)` or `SetPositionXZ(src, xz)`.
template <AxisEdit::Change change, AxisEdit::Axis... axes>
struct PositionEdit {
    template <class... Values>
    Engine::Transform& operator()(Engine::Transform& src, Values... values) const {
        src.SetPosition(AxisEdit::OfVector<change, axes...>()(src.Position(), values...));
        return src;
    }
};

inline constexpr PositionEdit<AxisEdit::Set, AxisEdit::X> SetPositionX;
inline constexpr PositionEdit<AxisEdit::Set, AxisEdit::Y> SetPositionY;
inline constexpr PositionEdit<AxisEdit::Set, AxisEdit::Z> SetPositionZ;
inline constexpr PositionEdit<AxisEdit::Set, AxisEdit::X, AxisEdit::Y> SetPositionXY;
inline constexpr PositionEdit<AxisEdit::Set, AxisEdit::X, AxisEdit::Z> SetPositionXZ;
inline constexpr PositionEdit<AxisEdit::Set, AxisEdit::Y, AxisEdit::Z> SetPositionYZ;

inline constexpr PositionEdit<AxisEdit::Increase, AxisEdit::X> IncreasePositionX;
inline constexpr PositionEdit<AxisEdit::Increase, AxisEdit::Y> IncreasePositionY;
inline constexpr PositionEdit<AxisEdit::Increase, AxisEdit::Z> IncreasePositionZ;
inline constexpr PositionEdit<AxisEdit::Increase, AxisEdit::X, AxisEdit::Y> IncreasePositionXY;
inline constexpr PositionEdit<AxisEdit::Increase, AxisEdit::X, AxisEdit::Z> IncreasePositionXZ;
inline constexpr PositionEdit<AxisEdit::Increase, AxisEdit::Y, AxisEdit::Z> IncreasePositionYZ;

inline constexpr PositionEdit<AxisEdit::Decrease, AxisEdit::X> DecreasePositionX;
inline constexpr PositionEdit<AxisEdit::Decrease, AxisEdit::Y> DecreasePositionY;
inline constexpr PositionEdit<AxisEdit::Decrease, AxisEdit::Z> DecreasePositionZ;
inline constexpr PositionEdit<AxisEdit::Decrease, AxisEdit::X, AxisEdit::Y> DecreasePositionXY;
inline constexpr PositionEdit<AxisEdit::Decrease, AxisEdit::X, AxisEdit::Z> DecreasePositionXZ;
inline constexpr PositionEdit<AxisEdit::Decrease, AxisEdit::Y, AxisEdit::Z> DecreasePositionYZ;

bool ChangeVisibilityByCondition(const Engine::Ref<Engine::Transform>& src, IVekVisibilityCondition condition,
                                 bool value, const Engine::Ref<Engine::SceneObject>& reference = {});

/// The first of `src` and its ancestors that has another local scale; empty when none has.
Engine::Ref<Engine::Transform> GetFirstParentHasDifferentLocalScale(Engine::Transform& src,
                                                                    Engine::Vector3 localScale = {1, 1, 1});

/// The mean of the positions. A sequence without a transform is an argument error.
template <std::ranges::input_range Sequence>
Engine::Vector3 GetCenterPosition(const Sequence& transforms) {
    Engine::Vector3 sum;
    int count = 0;
    for (const auto& transform : transforms) {
        sum += transform->Position();
        ++count;
    }
    if (count == 0) throw std::invalid_argument("There is no centre of no transforms");
    return sum / static_cast<float>(count);
}

/// The reciprocals of the local scale.
Engine::Vector3 Invert(const Engine::Transform& src);

/// Turns towards the point about the vertical axis only; with `damp`, that share of the way.
void LookAtY(Engine::Transform& src, Engine::Vector3 target, float damp = 1);

}  // namespace Vekora::Extensions::VekTransformExt
