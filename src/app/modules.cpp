#include "app/modules.h"

#include "config/config_module.h"
#include "core/core_module.h"

namespace Vekora::Brisko {

void RegisterModules(Engine::Application& app) {
    // One line for each module.
    RegisterCore(app);
    RegisterConfig(app);
}

}  // namespace Vekora::Brisko
