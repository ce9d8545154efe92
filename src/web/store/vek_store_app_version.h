#pragma once

#include <optional>
#include <string>

#include "core/messages/vek_events.h"
#include "engine/types/describe.h"
#include "web/store/version_number.h"

namespace Vekora::Web {

/// An application and one of its versions. What has not been set reads as the running application's own, and setting
/// nothing changes nothing.
class StoreAppVersion {
public:
    static void Describe(Engine::TypeOf<StoreAppVersion>& type);

    const std::string& ApplicationIdentifier() const;
    void SetApplicationIdentifier(const std::optional<std::string>& value);
    VersionNumber Version() const;
    void SetVersion(std::optional<VersionNumber> value);

private:
    std::optional<std::string> applicationIdentifier;
    std::optional<VersionNumber> version;
};

/// The answer of a lookup.
struct VekStoreAppVersionResponse : StoreAppVersion {};

/// The outcome of the start-up check, with the store's version.
struct VekStoreAppVersionEvents final {
    /// The installed version is the store's.
    struct OnLatest : VekBaseEvent, StoreAppVersion {};
    /// The store has a newer one.
    struct OnUpdate : VekBaseEvent, StoreAppVersion {};
};

}  // namespace Vekora::Web
