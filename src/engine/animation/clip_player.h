#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_pose.h"
#include "engine/world/behaviour.h"

namespace Engine {

/// A blend of clips along one parameter: between two thresholds the two clips share the weight, and keep in step.
struct LinearMixer {
    struct Entry {
        static void Describe(TypeOf<Entry>& type);
        bool operator==(const Entry&) const = default;

        Ref<AnimationClip> clip;
        float threshold = 0;
    };

    static void Describe(TypeOf<LinearMixer>& type);

    std::vector<Entry> clips;  ///< By rising threshold.
    float parameter = 0;       ///< What the state's parameter is set to when the mixer is played.
};

/// A clip or a mixer on one player. The player gives the same state each time it is asked to play the same thing, with
/// the speed that it was left at. It is safe to keep beyond the player's life.
class ClipState {
public:
    /// The clip with the most weight.
    Ref<AnimationClip> Clip() const;
    /// A factor of game time, 0 or more.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value > 0 ? value : 0; }
    /// Where between its thresholds a mixer stands.
    void SetParameter(float value) { parameter = value; }

    /// Its share of the pose, from 0 to 1.
    float Weight() const { return weight; }
    /// How many times it has been played through: 0.5 is half way, and only a loop gets beyond 1.
    double Progress() const { return progress; }
    /// Also while it fades out; no longer once a clip that does not loop has reached its end.
    bool IsPlaying() const { return isInPose && !isAtEnd; }

private:
    friend class ClipPlayback;
    friend class ClipPlayer;

    struct Part {
        LinearMixer::Entry entry;
        Detail::ClipPose::Binding binding;
        float share = 0;
    };

    void ShareOut();
    void Advance(double seconds);

    std::vector<Part> parts;
    float speed = 1, parameter = 0, weight = 0;
    double progress = 0;
    bool isInPose = false, isAtEnd = false, isAtStart = true;
};

/// What the components that play clips share. It poses its object and the descendants after the frame's tweens, then
/// makes the calls of the events that the clip played last has passed. While it is not running, its clips stand still.
class ClipPlayer : public Behaviour {
public:
    static void Describe(TypeOf<ClipPlayer>& type);

    bool IsPlaying() const { return current && current->IsPlaying(); }
    /// Stops every clip, and leaves the pose as it is.
    void Stop();

    /// The service's step.
    static void AnimateAll();

protected:
    ClipPlayer() = default;

    void OnActivated() override;
    void OnDeactivated() override;
    /// Every frame, before time goes on.
    virtual void ChooseClips() {}

    /// Empty clips are passed over; a state without any leads back to the pose at rest.
    const std::shared_ptr<ClipState>& StateOf(std::span<const LinearMixer::Entry> clips);
    const std::shared_ptr<ClipState>& StateOf(const Ref<AnimationClip>& clip);
    /// Makes the state the one that plays. Its weight rises by 1 in `fadeSeconds` while the others fade out; it is
    /// there at once when there are none. It starts from its beginning unless it is playing already.
    void FadeTo(ClipState& state, float fadeSeconds);
    static void Rewind(ClipState& state);
    /// The one that was faded to last; null after `Stop`.
    ClipState* CurrentState() const { return current; }

private:
    void Animate(double seconds);
    void Fade(float seconds);
    void QueueEvents(const ClipState& state, double progressBefore);

    std::vector<std::shared_ptr<ClipState>> states;
    ClipState* current = nullptr;
    float fadeDuration = 0;
    Detail::ClipPose pose;
    RosterPlace amongRunning;
};

/// Plays one clip, and may do so each time it is activated.
class ClipAnimation final : public ClipPlayer {
public:
    static void Describe(TypeOf<ClipAnimation>& type);

    const Ref<AnimationClip>& Clip() const { return clip; }
    /// From the beginning.
    void Play();

private:
    void OnActivated() override;

    Ref<AnimationClip> clip;
    bool playOnActivation = true;
};

/// Plays the clips and mixers that code hands it, and cross-fades between them at a fixed speed: a full fade takes
/// `fadeSeconds`, one from a partly faded state proportionally less. What is playing already does not start again.
class ClipPlayback final : public ClipPlayer {
public:
    /// An empty clip is an error.
    std::shared_ptr<ClipState> Play(const Ref<AnimationClip>& clip, float fadeSeconds = 0);
    std::shared_ptr<ClipState> Play(const LinearMixer& mixer, float fadeSeconds = 0);
};

}  // namespace Engine
