/*
 * Lists the types of the store lookups and of the random user client in one engine module.
 * Registration is what lets files name these types and lets a search for subtypes find them.
 */
#include "web/web_module.h"

#include "engine/application/application.h"
#include "web/random_user/vek_local_random_user_controller.h"
#include "web/random_user/vek_random_user_api_rest_client.h"
#include "web/store/vek_store_app_version.h"
#include "web/store/vek_store_app_version_api.h"
#include "web/store/vek_update_app_version_view.h"

namespace Vekora {

void RegisterWeb(Engine::Application& app) {
    using namespace Web;
    // A new described type or bus event of this code must be added here, interfaces, bases and
    // nested event classes included.
    app.AddModule("Vekora.Web")
        .Add<StoreAppVersion, VekStoreAppVersionResponse, VekStoreAppVersionEvents,
             VekStoreAppVersionEvents::OnLatest>()
        .Add<VekStoreAppVersionEvents::OnUpdate, IVekStoreAppVersionApi, VekFakeStoreAppVersionApi>()
        .Add<VekStoreAppVersionApiBase, VekAndroidStoreAppVersionApi, VekIosStoreAppVersionResponseResult>()
        .Add<VekIosStoreAppVersionResponse, VekIosStoreAppVersionApi, VekStoreAppVersionApi, VekUpdateAppVersionView>()
        .Add<VekRandomUserPicture, VekRandomUser, VekRandomUserApiResponse, VekRandomUserApiRestClient>()
        .Add<VekLocalRandomUserController>();
}

}  // namespace Vekora
