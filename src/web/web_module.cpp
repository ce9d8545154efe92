#include "web/web_module.h"

#include "engine/application/application.h"
#include "web/random_user/vek_local_random_user_controller.h"
#include "web/store/vek_store_app_version_api.h"
#include "web/store/vek_update_app_version_view.h"

namespace Vekora {

void RegisterWeb(Engine::Application& app) {
    using namespace Web;
    app.AddModule("Vekora.Web")
        .Add<IVekStoreAppVersionApi, VekStoreAppVersionApi, VekUpdateAppVersionView, VekLocalRandomUserController>();
}

}  // namespace Vekora
