/*
 * Changes values over time. Each motion enters one shared list, and `AdvanceTweens` walks it once
 * a frame, adds the frame's length to each playing motion and applies the share of its length that
 * has passed. Handles reach a motion through a weak pointer and steer it mostly by its status.
 * Motions that are no longer live leave the list at the end of a walk.
 */
#include "engine/tween/tween.h"

#include "engine/log/log.h"
#include "engine/maths/random.h"
#include "engine/object/per_run.h"
#include "engine/world/transform.h"

namespace Engine {
namespace {

using Detail::Motion;
using Status = Motion::Status;
using Motions = std::vector<std::shared_ptr<Motion>>;

PerRun<Motions> motions;

// A step inside a sequence does not count as live: its own handles stop working and the list drops
// it, while the sequence keeps it and moves it.
bool IsLive(const Motion& motion) {
    return motion.target.IsAlive() && motion.status != Status::Ended && motion.status != Status::InSequence;
}

// The comparison also catches a length of 0, which gives 1 instead of a division by zero.
float Share(Duration part, Duration whole) {
    return part >= whole ? 1 : static_cast<float>(part.count()) / static_cast<float>(whole.count());
}

// While the completion steps run, the motion still counts as live, so they can reach it through
// its handle, but `Complete` passes over it. It ends afterwards only if no step has changed the
// status: one that calls `Restart` keeps it playing.
void Finish(Motion& motion) {
    motion.status = Status::Completing;
    motion.Apply(1);
    for (std::size_t i = 0; i < motion.onComplete.size() && motion.target.IsAlive(); ++i) {
        // A copy, because the step may add more.
        Log::Guarded(motion.target, std::function(motion.onComplete[i]));
    }
    if (motion.status == Status::Completing) motion.status = Status::Ended;
}

// Returns a copy that shares ownership, so callers can run completion steps that add tweens to the
// list.
Motions LiveMotionsOf(const Lifetime& target) {
    Motions found;
    for (const auto& motion : *motions) {
        if (motion->target == target && IsLive(*motion)) found.push_back(motion);
    }
    return found;
}

class SequenceMotion final : public Motion {
public:
    using Motion::Motion;

    // Steps before the current one are applied at their end each time, so a long frame cannot
    // leave one half done. With steps of 1 s and 2 s and 1.5 s elapsed, the first gets 1 and the
    // second 0.5 / 2 = 0.25.
    void Apply(float t) override {
        Duration left = t < 1 ? elapsed : length;
        for (const auto& step : steps) {
            if (step->target.IsAlive()) step->Apply(Share(left, step->length));
            left -= step->length;
            if (left < Duration::zero()) break;
        }
    }

    Motions steps;
};

/// Takes the local scale through a list of offsets and back to rest, in swings of equal length.
class SwingMotion final : public Motion {
public:
    SwingMotion(Transform& transform, float seconds, std::vector<Vector3> offsets)
        : Motion(transform, ToDuration(seconds)),
          rest(Tweens::RestingScale(transform)),
          transform(transform),
          offsets(std::move(offsets)) {
        // Starts from the scale as it is now, so a swing that interrupts another does not jump.
        // `this->` is needed because the parameter of the same name has been moved from.
        this->offsets.insert(this->offsets.begin(), transform.LocalScale() - rest);
        this->offsets.emplace_back(0);
    }

    void Apply(float t) override {
        // Sets the stored scale itself, so that no rounding error remains after the swings.
        if (t >= 1) return transform.SetLocalScale(rest);
        const float position = t * static_cast<float>(offsets.size() - 1);
        // Five offsets make four swings: t = 0.3 gives position 1.2, a fifth of the way through
        // swing 1. The limit keeps `swing + 1` inside the list should the product round up to the
        // last index.
        const std::size_t swing = std::min(static_cast<std::size_t>(position), offsets.size() - 2);
        const float share = Eased(ease, position - static_cast<float>(swing));
        transform.SetLocalScale(rest + glm::mix(offsets[swing], offsets[swing + 1], share));
    }

    const Vector3 rest;

private:
    Transform& transform;
    std::vector<Vector3> offsets;
};

/// How many times a punch or a shake turns round; the last swing of all is the one back to rest.
int TurnCount(float seconds, int vibrato) { return std::clamp(Truncate(seconds * vibrato), 2, 1000) - 1; }

// With four turns the factors are 1, 0.8, 0.6 and 0.4.
float Fading(int turn, int turns) { return 1 - static_cast<float>(turn) / static_cast<float>(turns + 1); }

}  // namespace

Tween::Tween(std::shared_ptr<Motion> motion) : motion(motion) { motions->push_back(std::move(motion)); }

// Gives null once the motion is gone or no longer live, which turns calls on an old handle into
// no-ops.
std::shared_ptr<Motion> Tween::Active() const {
    auto held = motion.lock();
    return held && IsLive(*held) ? held : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto active = Active()) active->ease = ease;
    return *this;
}

Tween Tween::Unscaled() const {
    if (const auto active = Active()) active->timeKind = TimeKind::Unscaled;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> step) const {
    if (const auto active = Active()) active->onComplete.push_back(std::move(step));
    return *this;
}

bool Tween::IsActive() const { return Active() != nullptr; }

void Tween::Complete() const {
    if (const auto active = Active(); active && active->status != Status::Completing) Finish(*active);
}

void Tween::Kill() const {
    if (const auto active = Active()) active->status = Status::Ended;
}

void Tween::Pause() const {
    if (const auto active = Active(); active && active->status == Status::Playing) active->status = Status::Paused;
}

void Tween::Restart() const {
    if (const auto active = Active()) {
        active->status = Status::Playing;
        active->elapsed = {};
        active->Apply(0);
    }
}

Sequence::Sequence(const Lifetime& target, const std::vector<Tween>& steps) : Tween(Join(target, steps)) {}

std::shared_ptr<Motion> Sequence::Join(const Lifetime& target, const std::vector<Tween>& steps) {
    auto sequence = std::make_shared<SequenceMotion>(target, Duration::zero());
    for (const Tween& step : steps) {
        // A tween listed twice is taken once, since its new status makes the second lookup fail.
        // Ended tweens are left out and add no length.
        if (const auto active = step.Active()) {
            active->status = Status::InSequence;
            sequence->length += active->length;
            sequence->steps.push_back(active);
        }
    }
    return sequence;
}

Tween Tweens::MoveY(Transform& transform, float y, float seconds) {
    const auto set = [&transform](float height) {
        // Read afresh at each update, so that x and z can be changed by others meanwhile.
        const Vector3 position = transform.Position();
        transform.SetPosition({position.x, height, position.z});
    };
    return To(transform, [&transform] { return transform.Position().y; }, set, y, seconds);
}

Tween Tweens::Scale(Transform& transform, Vector3 localScale, float seconds) {
    return To(transform, &Transform::LocalScale, &Transform::SetLocalScale, localScale, seconds);
}

Tween Tweens::PunchScale(Transform& transform, Vector3 punch, float seconds, int vibrato, float elasticity) {
    std::vector<Vector3> offsets;
    for (int turn = 0, turns = TurnCount(seconds, vibrato); turn < turns; ++turn) {
        // Odd turns go to the other side, scaled by the elasticity. With four turns and an
        // elasticity of 0.5 the punch is multiplied by 1, -0.4, 0.6 and -0.2.
        offsets.push_back(punch * Fading(turn, turns) * (turn % 2 == 0 ? 1 : -Clamp01(elasticity)));
    }
    return Tween(std::make_shared<SwingMotion>(transform, seconds, std::move(offsets)));
}

Tween Tweens::ShakeScale(Transform& transform, float seconds, float strength, int vibrato, float randomness,
                         bool fadesOut) {
    std::vector<Vector3> offsets;
    Vector3 direction = Random::OnUnitSphere();
    for (int turn = 0, turns = TurnCount(seconds, vibrato); turn < turns; ++turn) {
        offsets.push_back(direction * strength * (fadesOut ? Fading(turn, turns) : 1));
        // Each turn goes to the opposite side, tilted about a random axis by an angle of at most
        // `randomness` either way.
        direction = AngleAxis(Random::Range(-randomness, randomness), Random::OnUnitSphere()) * -direction;
    }
    return Tween(std::make_shared<SwingMotion>(transform, seconds, std::move(offsets)));
}

// During a swing the current scale is only passing, so the scale to which the swing returns is
// given instead. A swing started on top of another takes over the same rest.
Vector3 Tweens::RestingScale(const Transform& transform) {
    for (const auto& motion : LiveMotionsOf(transform)) {
        if (const auto* swing = dynamic_cast<SwingMotion*>(motion.get())) return swing->rest;
    }
    return transform.LocalScale();
}

void Tweens::CompleteAll(const Lifetime& target) {
    for (const auto& motion : LiveMotionsOf(target)) {
        // Tested again, because a completion step of an earlier motion may have ended this one.
        if (IsLive(*motion) && motion->status != Status::Completing) Finish(*motion);
    }
}

void Tweens::KillAll(const Lifetime& target) {
    for (const auto& motion : LiveMotionsOf(target)) motion->status = Status::Ended;
}

void Detail::AdvanceTweens() {
    Motions& all = *motions;
    const Duration game = Time::FrameLength(TimeKind::Game), unscaled = Time::FrameLength(TimeKind::Unscaled);
    bool sawEnded = false;
    // A tween that a completion step starts has its first update in the next frame.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        // Refers to the motion, not to its place in the list, which may move when a completion
        // step adds a tween.
        Motion& motion = *all[i];
        if (motion.status == Status::Playing && motion.target.IsAlive()) {
            motion.elapsed += motion.timeKind == TimeKind::Game ? game : unscaled;
            try {
                if (motion.elapsed < motion.length) {
                    motion.Apply(Share(motion.elapsed, motion.length));
                    continue;
                }
                Finish(motion);
            } catch (...) {
                // A motion that throws ends alone; the others still advance in this frame.
                motion.status = Status::Ended;
                Log::CurrentException(motion.target.GetObject());
            }
        }
        sawEnded = sawEnded || !IsLive(motion);
    }
    // Erased only after the walk, as the indices must hold until then.
    if (sawEnded) std::erase_if(all, [](const auto& motion) { return !IsLive(*motion); });
}

std::size_t Detail::TweenCount() { return motions->size(); }

}  // namespace Engine
