#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/world/scene_object.h"

namespace Engine::Detail {

/// The object at "Hips/LeftLeg" below `root`, which the empty path names itself. Throws when there is none.
SceneObject& DescendantAt(SceneObject& root, std::string_view path);

/// The members below one object that its clips move, and what the clips of this frame add up to.
class ClipPose {
public:
    /// For each track of a clip, the place of its member in the pose.
    using Binding = std::vector<int>;

    /// A track that finds no target is logged and left out.
    Binding Bind(const AnimationClip& clip, SceneObject& root);
    void Add(const AnimationClip& clip, const Binding& binding, float time, float weight);
    /// Sets what has been added to since the last call. Weight that is missing from 1 goes to the value at rest.
    void Apply();

private:
    struct Target {
        Lifetime component;
        void* instance;
        const Member* member;
        bool holdsAngles;
        Vector4 rest{};  ///< As it was when the first clip was bound to it.
        Vector4 sum{}, weight{};
        unsigned movedAxes = 0;  ///< One bit each.
    };

    int PlaceOf(const ClipTrack& track, SceneObject& root);

    std::vector<Target> targets;
};

}  // namespace Engine::Detail
