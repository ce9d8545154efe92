/*
 * Switches an animator between two values of one integer parameter, 0 for idle and 1 for back.
 * Both switches are also registered as operations under their names. The animator is fetched on
 * activation, and the ready step then sets idle through it, so activation has to come first.
 */
#pragma once

#include "core/singletons/vek_singleton_base.h"
#include "engine/animation/animator.h"

namespace Vekora::Brisko {

/// Drives the animator on its own object through the parameter "BeginState".
class CameraBehaviour : public VekGlobalSingletonBase<CameraBehaviour> {
public:
    static void Describe(Engine::TypeOf<CameraBehaviour>& type) {
        type.Base<VekGlobalSingletonBase>()
            .Operation("SetCameraIdle", &CameraBehaviour::SetCameraIdle)
            .Operation("SetCameraBack", &CameraBehaviour::SetCameraBack);
    }

    void SetCameraIdle() { anim->SetInteger("BeginState", 0); }
    void SetCameraBack() { anim->SetInteger("BeginState", 1); }

private:
    void OnActivated() override { anim = GetComponent<Engine::Animator>(); }
    void OnReady() override { SetCameraIdle(); }

    Engine::Ref<Engine::Animator> anim;
};

}  // namespace Vekora::Brisko
