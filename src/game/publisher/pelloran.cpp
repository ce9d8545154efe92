/*
 * Starts the publisher's two SDKs from one object that survives scene changes. InitializeOnLoad
 * provides the object, OnCreated keeps the first instance and removes later ones, and OnReady
 * starts ad mediation and then, if the field asks for it, the social SDK.
 */
#include "game/publisher/pelloran.h"

#include <fmt/format.h>

#include "engine/application/app.h"
#include "engine/log/log.h"
#include "engine/sdk/ad_mediation_sdk.h"
#include "engine/sdk/social_sdk.h"
#include "engine/world/world.h"

namespace Vekora::Brisko {

using Engine::AdMediationSdk;
using Engine::SocialSdk;

void Pelloran::Describe(Engine::TypeOf<Pelloran>& type) {
    type.OnePerObject().Field("_alsoInitializeSocialSdk", &Pelloran::_alsoInitializeSocialSdk);
}

void Pelloran::InitializeOnLoad() {
    if (!Engine::World::Find("Pelloran")) Engine::SceneObject::Create("Pelloran")->AddComponent<Pelloran>();
}

void Pelloran::OnCreated() {
    if (*_instance) {
        Engine::Log::Warning("Instance of Pelloran already exists!");
        // Removes the whole object, not just this component, so whatever else is on a duplicate
        // goes with it.
        Engine::DestroyImmediately(GetSceneObject());
    } else {
        *_instance = this;
        Engine::KeepAcrossScenes(GetSceneObject());
    }
}

void Pelloran::OnReady() {
    AdMediationSdk& ads = AdMediationSdk::Current();
    const Engine::Json* key = Engine::App::Settings().Find("adMediationSdkKey");
    // The key is set before Initialize is called. Without the setting it is empty, and
    // initialization is still requested.
    ads.SetSdkKey(key ? key->AsText() : "");
    ads.Initialize();
    ads.Initialized().Subscribe(this, [](const AdMediationSdk::Configuration&) {
        Engine::Log::Information(fmt::format("[Pelloran] {} initialized", AdMediationSdk::Current().Name()));
    });

    if (!_alsoInitializeSocialSdk) return;
    // Activation needs an initialized SDK. If it is ready, it is activated at once; if not,
    // OnSocialSdkInitialized activates it when initialization reports back.
    if (SocialSdk::Current().IsInitialized()) {
        SocialSdk::Current().ActivateApp();
    } else {
        InitSocialSdk();
    }
}

void Pelloran::InitSocialSdk() { SocialSdk::Current().Initialize(this, OnSocialSdkInitialized); }

void Pelloran::OnSocialSdkInitialized() {
    SocialSdk::Current().ActivateApp();
    Engine::Log::Information(fmt::format("[Pelloran] {} SDK initialized", SocialSdk::Current().Name()));
}

}  // namespace Vekora::Brisko
