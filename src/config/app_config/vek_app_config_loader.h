#pragma once

#include <memory>

#include "config/app_config/vek_app_config.h"
#include "engine/reactive/lazy_sequence.h"
#include "engine/world/behaviour.h"

namespace Vekora {

/// Loads one object of every app-configuration class when it is created, and stores them when the application pauses.
/// A single class has the key "AppConfig". Each of several has "AppConfig." and its full name, and reads the shared key
/// while it has nothing under its own.
class VekAppConfigLoader : public Engine::Behaviour {
public:
    /// Each step restores or makes one configuration and hands it to the `IVekConfigLoader` components beside the
    /// first loader of the scene.
    static Engine::LazySequence<std::shared_ptr<VekAppConfigBase>> GetConfigs();

protected:
    void OnCreated() override;
    void OnAppPause(bool isPaused) override;
};

}  // namespace Vekora
