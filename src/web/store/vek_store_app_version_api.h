#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/singletons/vek_singleton_base.h"
#include "web/store/vek_store_lookups.h"

namespace Vekora::Web {

/// The start-up check. As it is created it asks the Android store for the published version, and then publishes one of
/// the `VekStoreAppVersionEvents`, or nothing when the installed version is ahead. Without a network that happens
/// inside the creation hook, so whoever listens must have been created before it.
class VekStoreAppVersionApi : public VekGlobalSingletonBase<IVekStoreAppVersionApi, VekStoreAppVersionApi>,
                              public virtual IVekStoreAppVersionApi {
public:
    static void Describe(Engine::TypeOf<VekStoreAppVersionApi>& type);

    /// The tasks of these two may outlive the component.
    VersionLookup Get() override;
    VersionLookup Get(std::string identifier) override;

protected:
    void OnCreated() override;

    /// What the start-up check looks up. A scene may set another application's, for a test; empty is the running one.
    virtual std::string ApplicationIdentifier() const { return applicationIdentifier; }
    virtual void SetApplicationIdentifier(std::string value) { applicationIdentifier = std::move(value); }
    /// Answers when there is no network.
    virtual std::shared_ptr<IVekStoreAppVersionApi> FakeApi() const { return fakeApi; }
    virtual void SetFakeApi(std::shared_ptr<IVekStoreAppVersionApi> value) { fakeApi = std::move(value); }

private:
    std::string applicationIdentifier;
    std::shared_ptr<IVekStoreAppVersionApi> fakeApi = std::make_shared<VekFakeStoreAppVersionApi>();
};

}  // namespace Vekora::Web
