/*
 * Registers the particle, trail and line components with the module and runs their shared advance
 * in the effects phase.
 */
#include "engine/effects/effects.h"

#include "engine/application/application.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/ribbons.h"

namespace Engine {

void RegisterEffects(Application& app, Module& module) {
    module.Add<ParticleSystem, TrailRenderer, LineRenderer>();
    app.During(Phase::Effects, &EffectRenderer::AdvanceAll);
}

}  // namespace Engine
