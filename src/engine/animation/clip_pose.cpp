/*
 * Blends the samples of several clips into the members they move. Binding turns each track into an
 * index into one list of targets, shared by all clips of the pose; adding piles up weighted sums
 * per axis, and applying writes the results and clears the sums for the next frame. Indices stay
 * valid because targets are only ever appended, while references to them do not survive another
 * binding.
 */
#include "engine/animation/clip_pose.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/authored_reader.h"
#include "engine/log/log.h"
#include "engine/world/transform.h"

namespace Engine::Detail {
namespace {

constexpr int unbound = -1;

/// The same angle, as many whole turns on as brings it nearest to `other`: blends take the short way round.
float NearestTurn(float degrees, float other) { return degrees - 360 * std::round((degrees - other) / 360); }

}  // namespace

SceneObject& DescendantAt(SceneObject& root, std::string_view path) {
    SceneObject* object = &root;
    // An empty path splits into no steps at all, which leaves the root.
    for (const auto step : std::views::split(path, '/')) {
        object = FindChild(*object, {step.begin(), step.end()});
        if (!object) throw std::invalid_argument(fmt::format("there is no object \"{}\"", path));
    }
    return *object;
}

ClipPose::Binding ClipPose::Bind(const AnimationClip& clip, SceneObject& root) {
    // A track that fails keeps this mark, so the binding still lines up with the clip's tracks by
    // index.
    Binding binding(clip.Tracks().size(), unbound);
    targets.reserve(binding.size());
    for (std::size_t i = 0; i < binding.size(); ++i) {
        try {
            binding[i] = PlaceOf(clip.Tracks()[i], root);
        } catch (const std::invalid_argument& error) {
            Log::Error(fmt::format("Clip \"{}\", track {}: {}", clip.Name(), i, error.what()), root);
        }
    }
    return binding;
}

int ClipPose::PlaceOf(const ClipTrack& track, SceneObject& root) {
    const SceneObject& object = DescendantAt(root, track.path);
    const auto component = std::ranges::find_if(
        object.Components(), [&](const Component* each) { return each->GetType().DerivesFrom(*track.component); });
    if (component == object.Components().end()) {
        throw std::invalid_argument(fmt::format("\"{}\" has no {}", object.Name(), track.component->Name()));
    }

    // Clips that move the same member must share a target, or their weights would not add up. It
    // also keeps the value at rest from being taken again after a clip has changed it.
    const auto known = std::ranges::find_if(targets, [&](const Target& target) {
        return target.member == track.member && target.component.GetObject() == *component;
    });
    if (known != targets.end()) return static_cast<int>(known - targets.begin());

    // `dynamic_cast<void*>` gives the address of the whole object, whatever base the pointer is
    // to; from there `Upcast` finds the part that declares the member.
    void* instance = (*component)->GetType().Upcast(dynamic_cast<void*>(*component), *track.declarer);
    const bool holdsAngles = track.declarer == &TypeFor<Transform>() && track.member->name == "rotation";
    targets.push_back({*component, instance, track.member, holdsAngles});
    track.member->GetNumbers(instance, &targets.back().rest.x);
    return static_cast<int>(targets.size()) - 1;
}

void ClipPose::Add(const AnimationClip& clip, const Binding& binding, float time, float weight) {
    for (std::size_t i = 0; i < binding.size(); ++i) {
        if (binding[i] == unbound) continue;
        const ClipTrack& track = clip.Tracks()[i];
        Target& target = targets[binding[i]];
        const Vector4 sample = track.curve.At(time);
        for (int number = 0; number < track.curve.Width(); ++number) {
            const int axis = track.firstAxis + number;
            float value = sample[number];
            // With 350 degrees added so far, a sample of 10 counts as 370, so equal weights meet
            // at 360 and not at 180. The first sample has no mean to be near to.
            if (target.holdsAngles && target.weight[axis] > 0) {
                value = NearestTurn(value, target.sum[axis] / target.weight[axis]);
            }
            target.sum[axis] += value * weight;
            target.weight[axis] += weight;
            // Marked even at weight 0, so that `Apply` brings the axis back to rest.
            target.movedAxes |= 1U << axis;
        }
    }
}

void ClipPose::Apply() {
    // By index: a setter may run code that binds another clip.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        Target& target = targets[i];
        if (target.movedAxes == 0 || !target.component.IsAlive()) continue;

        // The other axes are left to whoever else moves them, except that angles do not read back as they were set.
        Vector4 value = target.rest;
        const int count = target.member->NumberCount();
        // For a member of three numbers the full mask is 7. If some axis was not moved, the
        // present value is read so that writing the member back leaves that axis alone.
        if (!target.holdsAngles && target.movedAxes != (1U << count) - 1) {
            target.member->GetNumbers(target.instance, &value.x);
        }
        for (int axis = 0; axis < count; ++axis) {
            if ((target.movedAxes >> axis & 1) == 0) continue;
            const float sum = target.sum[axis], weight = target.weight[axis];
            float rest = target.rest[axis];
            if (target.holdsAngles && weight > 0 && weight < 1) rest = NearestTurn(rest, sum / weight);
            // A sample of 10 at weight 0.25 over a rest of 2 gives 2.5 + 1.5 = 4. From a weight of
            // 1 on, the rest has no part and the sum is averaged.
            value[axis] = weight < 1 ? sum + rest * (1 - weight) : sum / weight;
        }
        // Cleared before the setter runs, since code it sets off may grow `targets` and leave
        // `target` dangling.
        target.sum = target.weight = {};
        target.movedAxes = 0;
        target.member->SetNumbers(target.instance, &value.x);
    }
}

}  // namespace Engine::Detail
