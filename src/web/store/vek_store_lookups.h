#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/time/task.h"
#include "web/store/vek_store_app_version.h"

namespace Vekora::Web {

using VersionLookup = Engine::Task<VekStoreAppVersionResponse>;

/// Asks a store which version of an application it has published. A task of one of the lookups below needs nothing
/// of the object that made it, which may go at any time.
class IVekStoreAppVersionApi {
public:
    virtual ~IVekStoreAppVersionApi() = default;
    /// For the running application.
    virtual VersionLookup Get() = 0;
    virtual VersionLookup Get(std::string applicationIdentifier) = 0;
};

/// The answer of `api`, which the task keeps for as long as it runs.
VersionLookup Ask(std::shared_ptr<IVekStoreAppVersionApi> api, std::string applicationIdentifier);

/// Answers at once, with the installed version.
class VekFakeStoreAppVersionApi : public virtual IVekStoreAppVersionApi {
public:
    VersionLookup Get() override;
    VersionLookup Get(std::string applicationIdentifier) override;
};

/// A lookup on the web. `FakeApi` answers in its place when there is no network or the store names no version.
class VekStoreAppVersionApiBase : public virtual IVekStoreAppVersionApi {
public:
    static constexpr double TimeoutSeconds = 5;

    VersionLookup Get() final;
    VersionLookup Get(std::string applicationIdentifier) final;

protected:
    using PageReader = std::optional<VersionNumber> (*)(std::string_view page);

    VekStoreAppVersionApiBase() = default;

    virtual std::shared_ptr<IVekStoreAppVersionApi> FakeApi() const { return fakeApi; }
    virtual void SetFakeApi(std::shared_ptr<IVekStoreAppVersionApi> value) { fakeApi = std::move(value); }
    virtual VersionLookup HandleOnGet(std::string applicationIdentifier) = 0;

    /// Fetches `url`, and answers with the version that `read` finds there, or else with that of `fakeApi`.
    static VersionLookup LookUp(std::shared_ptr<IVekStoreAppVersionApi> fakeApi, std::string applicationIdentifier,
                                std::string url, PageReader read);

private:
    std::shared_ptr<IVekStoreAppVersionApi> fakeApi = std::make_shared<VekFakeStoreAppVersionApi>();
};

/// Reads the application's page in the Android store.
class VekAndroidStoreAppVersionApi : public VekStoreAppVersionApiBase {
public:
    /// {0} is the identifier and {1} the store's address.
    static constexpr std::string_view urlFormat = "{1}/store/apps/details?id={0}";
    static constexpr std::string_view pattern = R"(\[\[\"(\d+\.)(\d+\.)(\d+\.)?(\d+)\"\]\])";

    /// The first version in the page. One with a part that is too large throws.
    static std::optional<VersionNumber> ReadVersion(std::string_view page);

protected:
    VersionLookup HandleOnGet(std::string applicationIdentifier) override;
};

struct VekIosStoreAppVersionResponseResult {
    static void Describe(Engine::TypeOf<VekIosStoreAppVersionResponseResult>& type);

    std::string Version;
};

struct VekIosStoreAppVersionResponse {
    static void Describe(Engine::TypeOf<VekIosStoreAppVersionResponse>& type);

    int ResultCount = 0;
    std::vector<VekIosStoreAppVersionResponseResult> Results;
};

/// Asks the lookup service of the iOS store.
class VekIosStoreAppVersionApi : public VekStoreAppVersionApiBase {
public:
    /// {0} is the identifier and {1} the service's address.
    static constexpr std::string_view urlFormat = "{1}/lookup?bundleId={0}";

    /// That of the first result. An answer of another shape throws.
    static std::optional<VersionNumber> ReadVersion(std::string_view answer);

protected:
    VersionLookup HandleOnGet(std::string applicationIdentifier) override;
};

}  // namespace Vekora::Web
