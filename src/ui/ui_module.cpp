/*
 * Registers the types of the user interface with the engine, together with quests, popups,
 * tutorials, swipe input, gizmos and constants, as one module named "Vekora.Ui". The calls are
 * grouped by feature, and a long group goes on in a chained `Add`. A new type joins the group of
 * its feature.
 */
#include "ui/ui_module.h"

#include "engine/application/application.h"
#include "ui/animation/vek_simple_clip_player.h"
#include "ui/effects/vek_bounce_effect.h"
#include "ui/effects/vek_continuous_canvas_group_fade_in_out_effect.h"
#include "ui/effects/vek_effects_player.h"
#include "ui/gizmos/vek_gizmos_drawers.h"
#include "ui/input/vek_swipe_detector.h"
#include "ui/popups/vek_popup_manager.h"
#include "ui/popups/vek_popup_source_follower.h"
#include "ui/quests/vek_quest_manager.h"
#include "ui/tutorial/vek_tutorial_controller.h"
#include "ui/vek_constants.h"
#include "ui/views/vek_base_view.h"
#include "ui/views/vek_image_percent_view.h"

namespace Vekora {

void RegisterUi(Engine::Application& app) {
    // Held by reference, so that the calls below fill the application's module and not a copy of
    // it.
    Engine::Module& module = app.AddModule("Vekora.Ui");
    module.Add<UI::IVekBaseView, UI::VekBaseView, UI::VekBootView, UI::VekImagePercentView>();
    module.Add<UI::VekEffectsPlayer, UI::VekBounceEffect, UI::VekContinuousCanvasGroupFadeInOutEffect>();
    module.Add<Animation::VekSimpleClipPlayer>();
    // The quest types live directly in `Vekora`, hence no `UI::` before them here and in the two
    // event groups below.
    module.Add<IVekCondition, IVekGoal, IVekQuest, IVekQuestManager, VekQuestInfo, VekQuestReward>();
    module.Add<VekCondition, VekGoal, VekQuest, VekQuestManager>();
    module.Add<VekQuestEvents, VekQuestEvents::OnStarted, VekQuestEvents::OnUpdated, VekQuestEvents::OnCompleted>();
    module.Add<VekQuestGoalEvents, VekQuestGoalEvents::OnStarted, VekQuestGoalEvents::OnUpdate>()
        .Add<VekQuestGoalEvents::OnCompleted, VekQuestGoalEvents::OnSkip>();
    module.Add<UI::IVekPopup, UI::IVekPopupSource, UI::IVekPopupManager, UI::IVekPopupSourceFollower>();
    module.Add<UI::VekPopupSource, UI::VekPopupBase, UI::VekPopupManager, UI::VekPopupSourceFollower>();
    // The handler base describes itself as abstract: it is listed as a type for concrete handlers
    // to build on.
    module.Add<UI::VekTutorialItem, UI::VekTutorialItemIdentifier, UI::VekTutorialItemHandlerBase>();
    module.Add<UI::VekTutorialItemDefinition, UI::VekTutorialController>();
    module.Add<Input::VekSwipeDirection, Input::VekSwipeData, Input::VekSwipeDetector>();
    module.Add<Gizmos::VekGizmosDrawerBase, Gizmos::ColoredDrawer, Gizmos::VekSphereGizmosDrawer>()
        .Add<Gizmos::VekBoxColliderBoundsCenterGizmos, Gizmos::VekLastPositionsLineGizmosDrawer>()
        .Add<Gizmos::VekLineDrawerOnPositionsGizmos>();
    // These holders of constants have protected constructors, so they are registered as types and
    // not to be created.
    module.Add<VekAssets, VekLayers, VekLayerMasks, VekScenes, VekTags>();
}

}  // namespace Vekora
