#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/assets/data_asset.h"

namespace Engine {

/// Moves one member of one component, or one axis of it.
struct ClipTrack {
    std::string path;  ///< "Hips/LeftLeg": from the playing object down. Empty for that object itself.
    const Type* component = nullptr;
    const Type* declarer = nullptr;  ///< The class among the component's bases that lists the member.
    const Member* member = nullptr;
    int firstAxis = 0;  ///< Where among the member's numbers those of the curve go.
    Interpolation interpolation = Interpolation::Smooth;
    Curve curve;
};
ENGINE_PLAIN_CODEC(ClipTrack);

/// Calls a public operation each time that playing passes its time.
struct ClipEvent {
    static void Describe(TypeOf<ClipEvent>& type);

    float time = 0;
    std::string path;
    std::string call;
    Json argument;
};

/// Keyframed movement, written by hand: see docs/animation.md. A `ClipPlayer` plays it.
class AnimationClip final : public DataAsset {
public:
    static void Describe(TypeOf<AnimationClip>& type);

    /// Seconds. At least the time of the last key and of the last event.
    float Length() const { return length; }
    bool IsLooping() const { return isLooping; }
    const std::vector<ClipTrack>& Tracks() const { return tracks; }
    /// In the order of their times.
    const std::vector<ClipEvent>& Events() const { return events; }

private:
    void OnCreated() override;

    float length = 0;
    bool isLooping = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;
};

}  // namespace Engine
