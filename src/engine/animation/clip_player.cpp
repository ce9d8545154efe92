/*
 * Moves every running player on by one frame and turns the progress of its clips into a pose and
 * calls. `AnimateAll` takes the players from a roster they all share; each first lets its subclass
 * choose what plays, then shifts the fade, advances the states in its pose, adds their samples up
 * and applies the sum. Events passed on the way go into a shared queue that is worked off after
 * the last player is posed. A state is made the first time its clips are asked for, and kept by
 * its player for later requests.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/authored_reader.h"
#include "engine/log/log.h"
#include "engine/object/per_run.h"
#include "engine/time/time.h"
#include "engine/world/call.h"

namespace Engine {
namespace {

/// Of a clip's length. Rounding must not put off to the next frame what is due at the very end of this one.
constexpr double slack = 1e-6;
/// Keeps a frame finite whatever the speed and however short the clip.
constexpr double mostLapsInFrame = 100;

// `event` points into the event list of `clip`, so it may be followed only once `clip` has been
// found to be still there.
struct DueEvent {
    Ref<ClipPlayer> player;
    Ref<AnimationClip> clip;
    const ClipEvent* event;
};

struct Service {
    Roster<ClipPlayer> running;
    std::vector<DueEvent> due;
};
PerRun<Service> service;

void Raise(const DueEvent& due) {
    // A call raised earlier in the same round may have done away with the player or the clip.
    if (!due.player || !due.clip) return;
    Call call;
    try {
        SceneObject& target = Detail::DescendantAt(due.player->GetSceneObject(), due.event->path);
        Detail::AuthoredReader reader(&target);
        // Only finding the target and reading the argument happen inside the `try`, so a failure
        // here is logged with the clip and the event's time. The call itself runs under the guard
        // below.
        call = Call(target, due.event->call, due.event->argument, reader);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Clip \"{}\", event at {} s: {}", due.clip->Name(), due.event->time, error.what()),
                   due.player);
    }
    Log::Guarded(due.player, call);
}

}  // namespace

void LinearMixer::Entry::Describe(TypeOf<Entry>& type) {
    type.Field("clip", &Entry::clip).Field("threshold", &Entry::threshold);
}

void LinearMixer::Describe(TypeOf<LinearMixer>& type) {
    type.Field("clips", &LinearMixer::clips).Field("parameter", &LinearMixer::parameter);
}

Ref<AnimationClip> ClipState::Clip() const {
    // Of equal shares the first part wins, which is the one with the lower threshold.
    return parts.empty() ? nullptr : std::ranges::max_element(parts, {}, &Part::share)->entry.clip;
}

// With thresholds 0, 2 and 6 and the parameter at 3, the first threshold above is 6: its part gets
// (3 - 2) / (6 - 2) = 0.25 and the one at 2 gets 0.75. This relies on rising thresholds.
void ClipState::ShareOut() {
    if (parts.empty()) return;
    for (Part& part : parts) part.share = 0;
    const auto above = std::ranges::find_if(parts, [&](const Part& part) { return part.entry.threshold > parameter; });
    // Outside the thresholds, and exactly on the last one, a single part takes everything. A lone
    // clip ends up here too.
    if (above == parts.begin() || above == parts.end()) {
        (above == parts.begin() ? parts.front() : parts.back()).share = 1;
        return;
    }
    Part& below = above[-1];
    // `above` is the first threshold beyond the parameter and `below` is not beyond it, so the
    // divisor is more than 0 even when two entries have equal thresholds.
    above->share = (parameter - below.entry.threshold) / (above->entry.threshold - below.entry.threshold);
    below.share = 1 - above->share;
}

// Progress counts laps of a length averaged by share: clips of 1 s and 2 s at half each make a lap
// of 1.5 s, and both stand at the same fraction of their own length.
void ClipState::Advance(double seconds) {
    ShareOut();
    double length = 0;
    bool isLooping = false;
    for (const Part& part : parts) {
        if (part.share == 0 || !part.entry.clip) continue;
        length += part.share * part.entry.clip->Length();
        isLooping |= part.entry.clip->IsLooping();
    }
    if (length > 0 && seconds > 0) progress += std::min(seconds * speed / length, mostLapsInFrame);
    // A state without any length, such as one without clips, is at its end at once. One looping
    // clip with a share is enough to keep the whole mixer going round.
    isAtEnd = length == 0 || (!isLooping && progress >= 1 - slack);
    if (isAtEnd) progress = 1;
}

void ClipPlayer::Describe(TypeOf<ClipPlayer>& type) { type.Operation("Stop", &ClipPlayer::Stop); }

void ClipPlayer::OnActivated() { service->running.Add(*this, amongRunning); }
void ClipPlayer::OnDeactivated() { service->running.Remove(amongRunning); }

// Clips and thresholds decide whether a state is the same; a mixer's parameter does not. The
// reference returned points into `states` and holds only until another state is added, so keep a
// copy of the pointer instead.
const std::shared_ptr<ClipState>& ClipPlayer::StateOf(std::span<const LinearMixer::Entry> clips) {
    auto given = clips | std::views::filter([](const LinearMixer::Entry& entry) { return bool(entry.clip); });
    for (const auto& state : states) {
        if (std::ranges::equal(state->parts, given, {}, &ClipState::Part::entry)) return state;
    }
    auto state = std::make_shared<ClipState>();
    for (const LinearMixer::Entry& entry : given) {
        // Tracks are bound once, when the state is made. Objects that join the hierarchy later are
        // not looked up for it.
        state->parts.push_back({entry, pose.Bind(*entry.clip, GetSceneObject())});
    }
    return states.emplace_back(std::move(state));
}

const std::shared_ptr<ClipState>& ClipPlayer::StateOf(const Ref<AnimationClip>& clip) {
    const LinearMixer::Entry only{clip};
    return StateOf({&only, 1});
}

// Weight and speed stay as they are, so a finished clip that is still fading out can start over
// without a jump in weight.
void ClipPlayer::Rewind(ClipState& state) {
    state.progress = 0;
    state.isAtStart = true;
    state.isAtEnd = false;
}

void ClipPlayer::FadeTo(ClipState& state, float fadeSeconds) {
    if (!state.IsPlaying()) Rewind(state);
    // Must be read before `current` changes: with nothing to fade from, a duration of 0 lets
    // `Fade` give the state its full weight at once.
    fadeDuration = current ? fadeSeconds : 0;
    current = &state;
    state.isInPose = true;
    Fade(0);
}

// Without a current state `Animate` returns before it touches the pose. Since the states leave the
// pose here, the next `FadeTo` rewinds whichever it is given.
void ClipPlayer::Stop() {
    current = nullptr;
    for (const auto& state : states) {
        state->isInPose = false;
        state->weight = 0;
    }
}

void ClipPlayer::Fade(float seconds) {
    // Also keeps the division by `othersBefore` below from being one by 0.
    if (current->weight == 1) return;
    const float othersBefore = 1 - current->weight;
    // The weights keep adding up to 1. With a duration of 0.5 s and the current state at 0.2, a
    // frame of 0.1 s takes the others from 0.8 to 0.6 in all, each scaled by 0.75, and the current
    // one rises to 0.4.
    float others = fadeDuration > 0 ? othersBefore - seconds / fadeDuration : 0;
    // Ends the fade at exactly 1, which `Animate` and the test above compare with.
    if (others < 1e-5f) others = 0;
    for (const auto& state : states) state->weight *= others / othersBefore;
    current->weight = 1 - others;
}

void ClipPlayer::Animate(double seconds) {
    ChooseClips();
    // A finished clip at full weight has been applied already; from then on its members are free
    // for others to move.
    if (!current || (current->isAtEnd && current->weight == 1)) return;
    Fade(static_cast<float>(seconds));

    for (const auto& state : states) {
        if (!state->isInPose) continue;
        // An event at time 0 counts as passed only if the progress before lies below it, hence -1
        // for a fresh start.
        const double before = state->isAtStart ? -1 : state->progress;
        state->isAtStart = false;
        state->Advance(seconds);
        // States that are fading out raise no events.
        if (state.get() == current) QueueEvents(*state, before);

        // What has no weight is added as well, so that a member which only it moved comes back to rest.
        const double share = state->isAtEnd ? 1 : state->progress - std::floor(state->progress);
        for (const ClipState::Part& part : state->parts) {
            if (const AnimationClip* clip = part.entry.clip.Get()) {
                pose.Add(*clip, part.binding, static_cast<float>(share * clip->Length()), state->weight * part.share);
            }
        }
        state->isInPose = state->weight > 0 || state.get() == current;
    }
    pose.Apply();
}

void ClipPlayer::QueueEvents(const ClipState& state, double progressBefore) {
    const Ref<AnimationClip> clip = state.Clip();
    if (!clip || clip->Events().empty()) return;
    // A clip that has ended stands at 1, where a second lap would begin; counting that lap would
    // raise its event at time 0 again.
    const double lastLap = state.isAtEnd ? 0 : state.progress + slack;
    for (auto lap = Truncate<std::int64_t>(std::max(progressBefore, 0.0)); static_cast<double>(lap) <= lastLap; ++lap) {
        for (const ClipEvent& event : clip->Events()) {
            // For a clip of 2 s with an event at 0.5 s, progress from 0.9 to 1.3 tries the moments
            // 0.25 and 1.25, and only the second lies in between. The lower bound is exclusive and
            // the upper one inclusive, so successive frames never raise the same moment twice.
            const double moment = static_cast<double>(lap) + (event.time > 0 ? event.time / clip->Length() : 0) - slack;
            if (moment > progressBefore && moment <= state.progress) service->due.push_back({this, clip, &event});
        }
    }
}

void ClipPlayer::AnimateAll() {
    Service& shared = *service;
    const double seconds = ToSeconds(Time::FrameLength());
    shared.running.ForEach([seconds](ClipPlayer& player) { Log::Guarded(player, [&] { player.Animate(seconds); }); });

    // Only now, with every pose set, may a call do what it likes to the players.
    for (const DueEvent& due : shared.due) Raise(due);
    shared.due.clear();
}

void ClipAnimation::Describe(TypeOf<ClipAnimation>& type) {
    type.Base<ClipPlayer>()
        .Field("clip", &ClipAnimation::clip)
        .Field("playOnActivation", &ClipAnimation::playOnActivation)
        .Operation("Play", &ClipAnimation::Play);
}

void ClipAnimation::OnActivated() {
    // Puts the player on the roster; without it `Play` would set a state that no frame advances.
    ClipPlayer::OnActivated();
    if (playOnActivation) Play();
}

void ClipAnimation::Play() {
    // Makes a clip that is still playing start over, as `FadeTo` would otherwise let it run on. An
    // empty clip just leaves the player stopped.
    Stop();
    if (clip) FadeTo(*StateOf(clip), 0);
}

std::shared_ptr<ClipState> ClipPlayback::Play(const Ref<AnimationClip>& clip, float fadeSeconds) {
    if (!clip) throw std::invalid_argument("There is no clip to play");
    std::shared_ptr<ClipState> state = StateOf(clip);
    FadeTo(*state, fadeSeconds);
    return state;
}

std::shared_ptr<ClipState> ClipPlayback::Play(const LinearMixer& mixer, float fadeSeconds) {
    std::shared_ptr<ClipState> state = StateOf(mixer.clips);
    state->SetParameter(mixer.parameter);
    // Shares are otherwise worked out only when a frame advances the state; this way `Clip`
    // answers for the new parameter straight away.
    state->ShareOut();
    FadeTo(*state, fadeSeconds);
    return state;
}

}  // namespace Engine
