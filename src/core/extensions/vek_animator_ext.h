/*
 * Resets the triggers of an animator by walking through its parameters.
 */
#pragma once

#include "engine/animation/animator.h"

namespace Vekora::Extensions::VekAnimatorExt {

inline void ResetTriggers(Engine::Animator& animator) {
    for (const Engine::AnimatorParameter& parameter : animator.Parameters()) {
        // Parameters of the other types are passed over and keep their values.
        if (parameter.type == Engine::AnimatorParameterType::Trigger) animator.ResetTrigger(parameter.name);
    }
}

}  // namespace Vekora::Extensions::VekAnimatorExt
