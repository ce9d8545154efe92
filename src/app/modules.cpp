/*
 * Passes one application object through the registration function of each module in a fixed
 * sequence, from core to game. A new module's call belongs below the calls of those it depends on.
 */
#include "app/modules.h"

#include "analytics/analytics_module.h"
#include "config/config_module.h"
#include "core/core_module.h"
#include "fire/fire_module.h"
#include "game/game_module.h"
#include "levels/levels_module.h"
#include "scene/scene_module.h"
#include "ui/ui_module.h"
#include "web/web_module.h"

namespace Vekora::Brisko {

void RegisterModules(Engine::Application& app) {
    RegisterCore(app);
    RegisterConfig(app);
    RegisterAnalytics(app);
    RegisterUi(app);
    RegisterLevels(app);
    RegisterFire(app);
    RegisterScene(app);
    RegisterWeb(app);
    RegisterGame(app);
}

}  // namespace Vekora::Brisko
