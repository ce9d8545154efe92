#include "levels/levels_module.h"

#include "engine/application/application.h"
#include "levels/dax_level_events.h"
#include "levels/loop/dax_level_analytics_service.h"
#include "levels/loop/dax_level_end_events_listener.h"
#include "levels/records/dax_auto_save_service.h"

namespace Vekora {

void RegisterLevels(Engine::Application& app) {
    using namespace Level;
    using Messages = Events::DaxLevelEvents;
    Engine::Module& module = app.AddModule("Vekora.Levels");
    module.Add<Events::DaxBaseEvent, Messages::OnLoad, Messages::OnUnLoad, Messages::OnStart, Messages::OnSuccess>()
        .Add<Messages::OnFail, Messages::OnEnd, Messages::OnLoadNext, Messages::OnRestart>();
    module.Add<DaxPrefKeys, DaxLevelInfoEntity, DaxUserInfoEntity>()
        .Add<IDaxLevelInfoService, DaxLevelInfoService, IDaxUserInfoService, DaxUserInfoService>()
        .Add<IDaxAutoSaveService, DaxAutoSaveService>();
    module.Add<IDaxLevelLoadService, DaxLevelLoadService, DaxLevelEndEventsListener>()
        .Add<IDaxLevelAnalyticsService, DaxLevelAnalyticsService>();
}

}  // namespace Vekora
