#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/application/application.h"

namespace Engine {

void RegisterAnimation(Application& app, Module& module) {
    module.Add<AnimationClip, ClipAnimation, ClipPlayback, Animator>();
    app.During(Phase::Animation, &ClipPlayer::AnimateAll);
}

}  // namespace Engine
