#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "core/interfaces.h"
#include "core/singletons/once_only.h"
#include "engine/log/log.h"
#include "engine/object/per_run.h"
#include "engine/world/behaviour.h"
#include "engine/world/world.h"

namespace Vekora {

/// What the two kinds of component singleton share. `Instance` gives a `TInstance`, usually the service's interface;
/// `TConcrete` is the component that is found or created. With one argument they are the same.
template <class TInstance, class TConcrete = TInstance>
class VekSingletonBase : public Engine::Behaviour, public virtual IVekInitializable, public virtual IVekNamable {
public:
    static void Describe(Engine::TypeOf<VekSingletonBase>& type) {
        type.Abstract().Field("isAutoInitialized", &VekSingletonBase::isAutoInitialized);
    }

    /// Whether the creation hook reads `Instance` at once.
    bool IsAutoInitialized() const override { return isAutoInitialized; }
    void SetIsAutoInitialized(bool value) override { isAutoInitialized = value; }
    bool IsInitialized() const override { return isInitialized; }
    /// The name for a scene object that the lookup creates; when empty, that of the class.
    const std::string& Name() const override { return singletonName; }
    void SetName(std::string value) override { singletonName = std::move(value); }

    /// Override it for the service's set-up, and call this one.
    void Initialize() override { SetIsInitialized(true); }

protected:
    VekSingletonBase() = default;

    virtual void SetIsInitialized(bool value) { isInitialized = value; }
    void OnAppQuit() override { SetIsShuttingDown(true); }
    void OnDestructed() override { SetIsShuttingDown(true); }

    /// Set for the rest of the run once any instance of the class is destroyed. The lookup then creates none.
    static bool IsShuttingDown() { return *isShuttingDown; }
    static void SetIsShuttingDown(bool value) { *isShuttingDown = value; }

    /// The first component in the loaded scenes, active or not, or else a new one; initialised either way.
    static Engine::Ref<TConcrete> CreateNewInstance() {
        if (const auto found = Engine::World::FindFirst<TConcrete>(Engine::Search::IncludeInactive)) {
            VekSingletonBase& singleton = *found;
            if (!singleton.IsInitialized()) singleton.Initialize();
            return found;
        }
        const Engine::Type& type = Engine::TypeFor<TConcrete>();
        if (IsShuttingDown()) {
            Engine::Log::Warning("[" + type.FullName() + "] Instance is already destroyed. Returning null.");
            return {};
        }
        const Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create();
        const Engine::Ref<TConcrete> created = object->AddComponent<TConcrete>();
        VekSingletonBase& singleton = *created;
        object->SetName(singleton.Name().empty() ? std::string(type.Name()) : singleton.Name());
        singleton.Initialize();
        return created;
    }

private:
    static inline Engine::PerRun<bool> isShuttingDown;

    bool isAutoInitialized = false;
    bool isInitialized = false;
    std::string singletonName;
};

/// A singleton for the whole run. Its scene object survives scene loads, and a copy that wakes after `Instance` has
/// been worked out destroys its own scene object. An override of `OnCreated` runs on such a copy too.
template <class TInstance, class TConcrete = TInstance>
class VekGlobalSingletonBase : public VekSingletonBase<TInstance, TConcrete> {
public:
    static void Describe(Engine::TypeOf<VekGlobalSingletonBase>& type) {
        type.template Base<VekSingletonBase<TInstance, TConcrete>>().Abstract();
    }

    /// Worked out once: the first read's result stands, even if it is empty or a failure. Reading it during its own
    /// creation is an error.
    static Engine::Ref<TInstance> Instance() { return LazyInstance().Value(); }

protected:
    using Holder = OnceOnly<Engine::Ref<TInstance>>;

    VekGlobalSingletonBase() = default;

    static Holder& LazyInstance() { return *lazy->holder; }
    static void SetLazyInstance(std::unique_ptr<Holder> value) { lazy->holder = std::move(value); }

    void OnCreated() override {
        if (this->IsAutoInitialized()) Instance();
        if (LazyInstance().HasValue() && Instance() != Engine::Ref<Engine::Object>(this)) {
            Engine::Destroy(this->GetSceneObject());
        } else {
            Engine::KeepAcrossScenes(this->GetSceneObject());
        }
    }

private:
    struct Lazy {
        std::unique_ptr<Holder> holder = std::make_unique<Holder>(&VekGlobalSingletonBase::CreateNewInstance);
    };
    static inline Engine::PerRun<Lazy> lazy;
};

/// A singleton of the scene that holds it. Each scene may bring its own copy.
template <class TInstance, class TConcrete = TInstance>
class VekSceneSingletonBase : public VekSingletonBase<TInstance, TConcrete> {
public:
    static void Describe(Engine::TypeOf<VekSceneSingletonBase>& type) {
        type.template Base<VekSingletonBase<TInstance, TConcrete>>().Abstract();
    }

    /// Looked up again whenever the one that was found last has been destroyed.
    static Engine::Ref<TInstance> Instance() {
        Cache& cached = *cache;
        const std::scoped_lock lock(cached.lockObject);
        if (!cached.instance) cached.instance = VekSceneSingletonBase::CreateNewInstance();
        return cached.instance;
    }

    /// The same, but only if the loaded scenes hold one already: it never creates one and never warns.
    static Engine::Ref<TInstance> ExistingInstance() {
        const bool exists = cache->instance || Engine::World::FindFirst<TConcrete>(Engine::Search::IncludeInactive);
        return exists ? Instance() : nullptr;
    }

protected:
    VekSceneSingletonBase() = default;

    void OnCreated() override {
        if (this->IsAutoInitialized()) Instance();
    }

private:
    struct Cache {
        std::recursive_mutex lockObject;
        Engine::Ref<TConcrete> instance;
    };
    static inline Engine::PerRun<Cache> cache;
};

}  // namespace Vekora
