/*
 * Announces the level framework's types to the engine, as one module of the application. A single
 * call adds them group by group: messages, records, level loop, views, character parts and scene
 * kit. It creates none of the services or components itself; it only names their types. Interfaces
 * are listed beside the classes that implement them, and shared bases beside what derives from
 * them.
 */
#include "levels/levels_module.h"

#include "engine/application/application.h"
#include "levels/character/dax_character_controller.h"
#include "levels/dax_level_events.h"
#include "levels/loop/dax_level_analytics_service.h"
#include "levels/loop/dax_level_end_events_listener.h"
#include "levels/records/dax_auto_save_service.h"
#include "levels/scene_kit/dax_boot_scene_loader.h"
#include "levels/scene_kit/dax_clamped_object_rotation_with_touch_and_mouse.h"
#include "levels/scene_kit/dax_followers.h"
#include "levels/scene_kit/dax_line_renderer_setter.h"
#include "levels/scene_kit/dax_steer_controller.h"
#include "levels/scene_kit/wedge_sensor.h"
#include "levels/views/dax_end_level_views.h"
#include "levels/views/dax_fade_on_level_events.h"
#include "levels/views/dax_fake_level_index_text_view.h"
#include "levels/views/dax_levels_view.h"
#include "levels/views/dax_start_level_views.h"

namespace Vekora {

// The using directives stay inside the function, so the names of the nested namespaces do not
// spill into Vekora.
void RegisterLevels(Engine::Application& app) {
    using namespace Level;
    using namespace Character;
    using namespace Views;
    using Messages = Events::DaxLevelEvents;
    // Has to be a reference, so that the calls below add to the application's own module and not
    // to a copy.
    Engine::Module& module = app.AddModule("Vekora.Levels");
    // The nested messages are listed one by one in addition to the struct that encloses them, so a
    // new message needs an entry of its own.
    module.Add<Events::DaxBaseEvent, Events::DaxLevelEventBase, Messages, Messages::OnLoad, Messages::OnUnLoad>()
        .Add<Messages::OnStart, Messages::OnSuccess, Messages::OnFail, Messages::OnEnd, Messages::OnLoadNext>()
        .Add<Messages::OnRestart>();
    // Add takes its types as template arguments, so each one has to be declared by a header
    // included above.
    module.Add<DaxLevelScene, DaxPrefKeys, DaxLevelInfoEntity, DaxUserInfoEntity>()
        .Add<IDaxLevelInfoService, DaxLevelInfoService, IDaxUserInfoService, DaxUserInfoService>()
        .Add<IDaxAutoSaveService, DaxAutoSaveService>();
    module.Add<IDaxLevelLoadService, DaxLevelLoadService, DaxLevelEndEventsListener>()
        .Add<IDaxLevelAnalyticsService, DaxLevelAnalyticsService>();
    module.Add<DaxBaseView, DaxGameView, DaxInGameView, DaxMainMenuView>()
        .Add<DaxStartLevelViewBase, DaxStartLevelView, DaxStartLevelButtonView>()
        .Add<DaxEndLevelViewBase, DaxSuccessLevelView, DaxFailLevelView>()
        .Add<DaxFakeLevelIndexTextView, DaxFadeOnLevelEvents, DaxLevelsView, DaxLevelView>();
    // FindPart asks for a character's parts by interface, and each of those interfaces is listed
    // here with its implementation. The continuous movement controller has no interface of its
    // own, as it derives from the plain one.
    module.Add<DaxCharacterMovementSettings, DaxCharacterAnimationParameterSettings>()
        .Add<IDaxCharacterController, DaxCharacterController, IDaxCharacterInputController,
             DaxCharacterInputController>()
        .Add<IDaxCharacterMovementController, DaxCharacterMovementController,
             DaxContinuousCharacterMovementController>()
        .Add<IDaxCharacterAnimationController, DaxCharacterAnimationController>();
    // DaxSteerMode belongs to the scene kit, but the character's movement settings have a field of
    // this type too.
    module.Add<WedgeSensor, DaxSteerMode, DaxSteerController, DaxJoystickSteerController, DaxLineRendererSetter>()
        .Add<DaxClampedObjectRotationWithTouchAndMouse, DaxTargetFollower, DaxSmoothCameraFollow, DaxBootSceneLoader>();
}

}  // namespace Vekora
