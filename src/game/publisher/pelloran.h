#pragma once

#include "engine/object/per_run.h"
#include "engine/world/behaviour.h"

namespace Vekora::Brisko {

/// The publisher's bootstrap: it starts the ad-mediation SDK and the social SDK once in a run. The key of the first
/// is the application's setting "adMediationSdkKey".
class Pelloran : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<Pelloran>& type);

    /// Runs after the first scene has loaded, and makes the object "Pelloran" unless that scene has it.
    static void InitializeOnLoad();

private:
    void OnCreated() override;
    void OnReady() override;
    void InitSocialSdk();
    static void OnSocialSdkInitialized();

    static inline Engine::PerRun<Engine::Ref<Pelloran>> _instance;

    bool _alsoInitializeSocialSdk = true;
};

}  // namespace Vekora::Brisko
