#include "levels/levels_module.h"

#include "engine/application/application.h"
#include "levels/dax_level_events.h"

namespace Vekora {

void RegisterLevels(Engine::Application& app) {
    using namespace Level;
    using Messages = Events::DaxLevelEvents;
    Engine::Module& module = app.AddModule("Vekora.Levels");
    module.Add<Events::DaxBaseEvent, Messages::OnLoad, Messages::OnUnLoad, Messages::OnStart, Messages::OnSuccess>()
        .Add<Messages::OnFail, Messages::OnEnd, Messages::OnLoadNext, Messages::OnRestart>();
}

}  // namespace Vekora
