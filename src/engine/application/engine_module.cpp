/*
 * Gathers the engine's basic types and its subsystems into one module of an application. Register
 * creates the module "Engine", adds the object and asset types to it, then passes the module and
 * the application to one registration function per subsystem.
 */
#include "engine/application/engine_module.h"

#include "engine/animation/animation.h"
#include "engine/application/application.h"
#include "engine/assets/template.h"
#include "engine/audio/sound_source.h"
#include "engine/camera_rig/camera_rig.h"
#include "engine/effects/effects.h"
#include "engine/image/image_service.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/render_service.h"
#include "engine/ui/interface_service.h"
#include "engine/world/behaviour.h"

namespace Engine {

void Register(Application& app) {
    Module& module = app.AddModule("Engine");
    module.Add<Object, SceneObject, Component, Transform, Behaviour, DataAsset, TextAsset, Template>();
    // Steps of one phase run in the order they were added, so moving one of these calls can change
    // the order of work within a frame.
    RegisterRender(app, module);
    RegisterAnimation(app, module);
    RegisterPhysics(app, module);
    RegisterNavigation(app, module);
    RegisterImages(app, module);
    RegisterInterface(app, module);
    RegisterCameraRig(app, module);
    RegisterEffects(app, module);
    RegisterAudio(app, module);
}

}  // namespace Engine
