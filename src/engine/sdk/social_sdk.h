#pragma once

#include <functional>
#include <string_view>

#include "engine/object/ref.h"
#include "engine/sdk/sdk.h"

namespace Engine {

/// The service of a social network. This one only keeps count.
class SocialSdk : public Sdk<SocialSdk> {
public:
    /// What logs call it.
    virtual std::string_view Name() const { return "Social"; }

    virtual bool IsInitialized() const { return isInitialized; }
    /// Finishes in a later frame, whatever the time scale, and then calls `onInitialized` unless `owner` has ended.
    virtual void Initialize(const Lifetime& owner, std::function<void()> onInitialized);
    /// Reports that the player has opened the application.
    virtual void ActivateApp() { ++activationCount; }
    int ActivationCount() const { return activationCount; }

private:
    bool isInitialized = false;
    int activationCount = 0;
};

}  // namespace Engine
