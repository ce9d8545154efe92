#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/maths/maths.h"
#include "engine/object/ref.h"
#include "engine/time/time.h"
#include "engine/tween/ease.h"

namespace Engine {

class Transform;

namespace Detail {

/// A change over time. A subclass says what changes.
class Motion {
public:
    Motion(const Lifetime& target, Duration length) : target(target), length(length) {}
    Motion(const Motion&) = delete;
    virtual ~Motion() = default;

    /// Puts the target into the state that it has after the share `t` of the time.
    virtual void Apply(float t) = 0;

    enum class Status : unsigned char { Playing, Paused, Completing, Ended, InSequence };

    Lifetime target;
    Duration length, elapsed{};
    Status status = Status::Playing;
    Ease ease = Ease::OutQuad;
    TimeKind timeKind = TimeKind::Game;
    std::vector<std::function<void()>> onComplete;
};

template <class Value, class Get, class Set>
class ValueMotion final : public Motion {
public:
    ValueMotion(const Lifetime& target, float seconds, Get get, Set set, Value to)
        : Motion(target, ToDuration(seconds)), get(std::move(get)), set(std::move(set)), to(to) {}

    void Apply(float t) override {
        const Value& start = from ? *from : from.emplace(get());
        set(t < 1 ? start + (to - start) * Eased(ease, t) : to);
    }

private:
    Get get;
    Set set;
    Value to;
    std::optional<Value> from;
};

}  // namespace Detail

/// A handle to a running change. Dropping it stops nothing, and once the tween has ended every call does nothing.
class Tween {
public:
    Tween() = default;
    /// Starts `motion`.
    explicit Tween(std::shared_ptr<Detail::Motion> motion);

    /// The default is `Ease::OutQuad`.
    Tween SetEase(Ease ease) const;
    /// Makes it run whatever the time scale.
    Tween Unscaled() const;
    /// Adds a step for when the end is reached, behind those that are there.
    Tween OnComplete(std::function<void()> step) const;

    bool IsActive() const;
    /// Jumps to the end and runs the completion steps.
    void Complete() const;
    /// Stops where it is, without the completion steps.
    void Kill() const;
    void Pause() const;
    /// Plays again from the same start values. A completion step may call it to make a loop.
    void Restart() const;

private:
    friend class Sequence;

    std::shared_ptr<Detail::Motion> Active() const;

    std::weak_ptr<Detail::Motion> motion;
};

/// Tweens that play one after the other as a single one, each from the value that it finds when its turn first comes.
class Sequence : public Tween {
public:
    /// Takes over `steps`, which must not have played yet. Their own completion steps do not run.
    Sequence(const Lifetime& target, const std::vector<Tween>& steps);

private:
    static std::shared_ptr<Detail::Motion> Join(const Lifetime& target, const std::vector<Tween>& steps);
};

/// Starting tweens. Each takes its start value at its first update, goes on while its target is inactive and ends
/// silently with it. They update in the order they were started, so of several on one value the latest wins.
namespace Tweens {

template <class Value, class Get, class Set>
    requires std::is_invocable_r_v<Value, Get>
Tween To(const Lifetime& target, Get get, Set set, Value to, float seconds) {
    return Tween(std::make_shared<Detail::ValueMotion<Value, Get, Set>>(target, seconds, get, set, to));
}

/// Tweens a property: `Tweens::To(*group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0, 0.25f)`.
template <class Target, class Class, class Value>
Tween To(Target& target, Value (Class::*get)() const, void (Class::*set)(Value), std::type_identity_t<Value> to,
         float seconds) {
    return To(
        target, [&target, get] { return (target.*get)(); }, [&target, set](Value value) { (target.*set)(value); }, to,
        seconds);
}

/// The world height alone.
Tween MoveY(Transform& transform, float y, float seconds);
Tween Scale(Transform& transform, Vector3 localScale, float seconds);

/// Swings the local scale out by `punch` and back, ever less, about `vibrato` times a second. `elasticity` is how far
/// it swings to the other side, from 0 to 1.
Tween PunchScale(Transform& transform, Vector3 punch, float seconds, int vibrato, float elasticity);
/// Jolts the local scale by `strength`, each time in the opposite direction give or take `randomness` degrees.
Tween ShakeScale(Transform& transform, float seconds, float strength, int vibrato, float randomness, bool fadesOut);
/// The local scale, or the one that a running punch or shake will come back to. Those swing about it, so that
/// overlapping ones cannot leave an object larger or smaller for good.
Vector3 RestingScale(const Transform& transform);

void CompleteAll(const Lifetime& target);
void KillAll(const Lifetime& target);

}  // namespace Tweens

namespace Detail {
void AdvanceTweens();
/// For tests that look for leaks.
std::size_t TweenCount();
}  // namespace Detail

}  // namespace Engine
