#include "config/config_module.h"

#include "config/json/vek_type_contract_resolver.h"
#include "config/storage/vek_app_data_path.h"
#include "engine/application/application.h"

namespace Vekora {

void RegisterConfig(Engine::Application& app) {
    app.AddModule("Vekora.Config").Add<VekAppDataPath>();
    app.BeforeFirstScene(VekJsonInitializer::Init);
}

}  // namespace Vekora
