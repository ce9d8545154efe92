/*
 * Keeps an application identifier and a version as optional values and asks the running
 * application for whichever is unset, at each call. The described properties use the same
 * accessors, so a reader of them gets these fallbacks as well.
 */
#include "web/store/vek_store_app_version.h"

#include "engine/application/app.h"

namespace Vekora::Web {

void StoreAppVersion::Describe(Engine::TypeOf<StoreAppVersion>& type) {
    // The version is text on the outside and a `VersionNumber` inside; these two lambdas convert
    // between them.
    const auto getVersion = [](const StoreAppVersion& self) { return self.Version().ToText(); };
    const auto setVersion = [](StoreAppVersion& self, const std::string& text) {
        self.SetVersion(VersionNumber::Parse(text));
    };
    type.Property("ApplicationIdentifier", &StoreAppVersion::ApplicationIdentifier,
                  &StoreAppVersion::SetApplicationIdentifier, Engine::Mark::Public)
        .Property("Version", getVersion, setVersion, Engine::Mark::Public);
}

const std::string& StoreAppVersion::ApplicationIdentifier() const {
    return applicationIdentifier ? *applicationIdentifier : Engine::App::Identifier();
}

void StoreAppVersion::SetApplicationIdentifier(const std::optional<std::string>& value) {
    // A value can be replaced but not taken back, so the fallback does not return once one is set.
    if (value) applicationIdentifier = value;
}

VersionNumber StoreAppVersion::Version() const { return version ? *version : VersionNumber::Installed(); }

void StoreAppVersion::SetVersion(std::optional<VersionNumber> value) {
    if (value) version = value;
}

}  // namespace Vekora::Web
