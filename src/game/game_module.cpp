/*
 * Registers the game's types with the engine as one module, "Brisko", and books the publisher's
 * bootstrap for later. The types go in as template arguments, so this function creates no objects
 * itself.
 */
#include "game/game_module.h"

#include "engine/application/application.h"
#include "game/analytics/app_basic_analytics.h"
#include "game/cameras/camera_behaviour.h"
#include "game/cameras/runner_camera_controller.h"
#include "game/economy/upgrade.h"
#include "game/economy/upgrade_events.h"
#include "game/hud/fade_text.h"
#include "game/hud/game_settings_menu.h"
#include "game/hud/ui_manager.h"
#include "game/hud/vibration_manager.h"
#include "game/publisher/pelloran.h"
#include "game/race/ai_controller.h"
#include "game/race/ranks.h"
#include "game/race/road.h"
#include "game/runner/player_controller.h"
#include "game/runner/position_custom_asset.h"
#include "game/runner/simple_clip_player.h"
#include "game/spare/animatable_ui.h"
#include "game/spare/pooling_manager.h"
#include "game/spare/scenery.h"

namespace Vekora::Brisko {

void RegisterGame(Engine::Application& app) {
    // Nested types such as the three upgrade events are named one by one beside the type that
    // holds them, because a type argument does not bring its nested types along.
    // GainTextFlight::Lanes is private, so it cannot be named here.
    app.AddModule("Brisko")
        .Add<Economy, EconomyCustomAsset, PlayerCustomerAsset, Upgrade>()
        .Add<UpgradeEvents, UpgradeEvents::OnIncome, UpgradeEvents::OnSpeed, UpgradeEvents::OnBoost>()
        .Add<ICharacter, Domain::PlayerState, Domain::PlayerController, PositionCustomAsset, SimpleClipPlayer>()
        .Add<ClipPlayerExample>()
        .Add<UIManager, FadeText, GainTextFlight, VibrationManager>()
        .Add<GameSettingsMenuView, GameSettingsMenuItemButtonView, GameSettingsMenuButtonView, SettingsPanelFollower>()
        .Add<AIController, AICustomerAsset, PositionRankSystem, RankTextUpdater, RoadDeneme, FinishLine>()
        .Add<CameraBehaviour, RunnerCameraStatus, RunnerCameraState, RunnerCameraController>()
        .Add<RunnerCameraControllerData>()
        .Add<AppBasicAnalyticsConfig, AppBasicAnalyticsEventsListener, Pelloran>()
        .Add<PoolingManager::Pool, PoolingManager, RoadGenerator, TextureSheet, WobblePath, IAnimateable>()
        .Add<AnimatableUIBase::Axis, AnimatableUIBase, PopUI>();
    // Handed over as a function, not called here. It looks for an object named "Pelloran" in the
    // world, so it has to run once the objects of the first scene exist.
    app.AfterFirstScene(Pelloran::InitializeOnLoad);
}

}  // namespace Vekora::Brisko
