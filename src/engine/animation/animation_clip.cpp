#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "engine/types/type_registry.h"
#include "engine/world/transform.h"

namespace Engine {
namespace {

void FindMember(ClipTrack& track, std::string_view name) {
    for (track.declarer = track.component; track.declarer; track.declarer = track.declarer->Base()) {
        for (const auto& member : track.declarer->Members()) {
            if (member->name != name || member->NumberCount() == 0) continue;
            track.member = member.get();
            return;
        }
    }
    throw JsonError(fmt::format("{} has no number, vector or colour \"{}\"", track.component->FullName(), name));
}

/// Reads "position" or "position.y", and returns how many numbers that names.
int ReadTarget(ClipTrack& track, std::string_view text) {
    const std::size_t dot = text.find('.');
    FindMember(track, text.substr(0, dot));
    if (dot == std::string_view::npos) return track.member->NumberCount();

    const std::string_view axis = text.substr(dot + 1);
    const std::size_t found = axis.size() == 1 ? std::string_view("xyzwrgba").find(axis) : std::string_view::npos;
    track.firstAxis = static_cast<int>(found % 4);
    if (found == std::string_view::npos || track.firstAxis >= track.member->NumberCount()) {
        throw JsonError(fmt::format("\"{}\" has no axis \"{}\"", track.member->name, axis));
    }
    return 1;
}

template <class T>
void ReadIfGiven(T& value, const Json& json, std::string_view key, Reader& reader) {
    if (const Json* given = json.Find(key)) JsonError::Within(key, [&] { Codec<T>::Read(value, *given, reader); });
}

}  // namespace

template <>
void PlainCodec<ClipTrack>::Read(ClipTrack& value, const Json& json, Reader& reader) {
    json.ExpectOnly({"path", "component", "member", "interpolation", "keys"});
    ReadIfGiven(value.path, json, "path", reader);
    ReadIfGiven(value.interpolation, json, "interpolation", reader);
    ReadIfGiven(value.curve, json, "keys", reader);
    const Json* component = json.Find("component");
    value.component = component ? &TypeRegistry::Current().Resolve(component->AsText()) : &TypeFor<Transform>();

    const std::string& target = json.At("member").AsText();
    if (const int width = ReadTarget(value, target); width != value.curve.Width()) {
        throw JsonError(fmt::format("\"{}\" needs keys with a time and {} number(s)", target, width));
    }
}

template <>
Json PlainCodec<ClipTrack>::Write(const ClipTrack&, Writer&) {
    return {};
}

void ClipEvent::Describe(TypeOf<ClipEvent>& type) {
    type.Field("time", &ClipEvent::time)
        .Field("path", &ClipEvent::path)
        .Field("call", &ClipEvent::call)
        .Field("argument", &ClipEvent::argument);
}

void AnimationClip::Describe(TypeOf<AnimationClip>& type) {
    type.Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::isLooping)
        .Field("tracks", &AnimationClip::tracks)
        .Field("events", &AnimationClip::events);
}

void AnimationClip::OnCreated() {
    length = std::max(length, 0.0f);
    for (const ClipTrack& track : tracks) length = std::max(length, track.curve.EndTime());
    for (ClipEvent& event : events) {
        event.time = std::max(event.time, 0.0f);
        length = std::max(length, event.time);
    }
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
    for (ClipTrack& track : tracks) track.curve.Shape(track.interpolation, isLooping ? length : 0);
}

}  // namespace Engine
