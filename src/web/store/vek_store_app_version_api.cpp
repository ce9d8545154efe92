/*
 * Compares the installed version with the one a lookup returns and publishes the outcome on the
 * message bus. `OnCreated` settles the identifier and starts `Check`, which awaits the lookup that
 * `Get` has chosen: the fake source without a network, the Android store with one.
 */
#include "web/store/vek_store_app_version_api.h"

#include <fmt/format.h>

#include "core/messages/vek_message_bus.h"
#include "engine/application/app.h"
#include "engine/net/reachability.h"

namespace Vekora::Web {
namespace {

// Takes its arguments by value and touches no component, because it may run on after the component
// is gone.
Engine::Task<> Check(VersionNumber current, VersionLookup lookup) {
    const VekStoreAppVersionResponse response = co_await lookup;
    // An answer without a version reads as the installed one and therefore counts as the latest.
    const VersionNumber latest = response.Version();
    if (current == latest) {
        // The empty braces fill the event base; the response is copied into the `StoreAppVersion`
        // part.
        VekMessageBus::Publish(VekStoreAppVersionEvents::OnLatest{{}, response});
    } else if (current < latest) {
        VekMessageBus::Publish(VekStoreAppVersionEvents::OnUpdate{{}, response});
    } else {
        Engine::Log::Information(fmt::format("Current version '{}' is greater than latest version '{}'.",
                                             current.ToText(), latest.ToText()));
    }
}

}  // namespace

void VekStoreAppVersionApi::Describe(Engine::TypeOf<VekStoreAppVersionApi>& type) {
    type.Base<VekGlobalSingletonBase>().Field("ApplicationIdentifier", &VekStoreAppVersionApi::applicationIdentifier);
}

VersionLookup VekStoreAppVersionApi::Get() { return Get(Engine::App::Identifier()); }

VersionLookup VekStoreAppVersionApi::Get(std::string identifier) {
    if (!Engine::Network::IsReachable()) return Ask(FakeApi(), std::move(identifier));
    return Ask(std::make_shared<VekAndroidStoreAppVersionApi>(), std::move(identifier));
}

void VekStoreAppVersionApi::OnCreated() {
    VekGlobalSingletonBase::OnCreated();
    // The identifier is passed on to the lookup as it is, so an empty one has to be replaced
    // first.
    if (ApplicationIdentifier().empty()) SetApplicationIdentifier(Engine::App::Identifier());
    const VersionNumber current = VersionNumber::Installed();
    // Detached, so that a duplicate, which is gone by the end of the frame, still answers the listeners of its scene.
    Engine::StartTask(Engine::Detached, Check(current, Get(ApplicationIdentifier())));
}

}  // namespace Vekora::Web
