#pragma once

#include <string>
#include <string_view>

#include "engine/reactive/event.h"
#include "engine/sdk/sdk.h"

namespace Engine {

/// The service that chooses among ad networks. This one knows of none.
class AdMediationSdk : public Sdk<AdMediationSdk> {
public:
    struct Configuration {
        bool hasKey = false;  ///< Whether it had been given a key when it started.
    };

    /// What logs call it.
    virtual std::string_view Name() const { return "Ad Mediation"; }

    /// The key is a secret: it is never logged, and there is no way to read it back.
    virtual void SetSdkKey(const std::string& key) { configuration.hasKey = !key.empty(); }
    /// Every call is answered through `Initialized` in a later frame, whatever the time scale.
    virtual void Initialize();
    Event<const Configuration&>& Initialized() { return initialized; }

private:
    Configuration configuration;
    Event<const Configuration&> initialized;
};

}  // namespace Engine
