#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "core/interfaces.h"
#include "core/singletons/once_only.h"
#include "engine/assets/data_asset.h"
#include "engine/assets/resources.h"
#include "engine/object/per_run.h"

namespace Vekora {

/// What the two kinds of data-asset singleton share. `Instance` gives a `TInstance`; `TConcrete` is the asset that is
/// found or made.
template <class TInstance, class TConcrete>
class VekCustomAssetSingletonBase : public Engine::DataAsset, public virtual IVekInitializable {
public:
    static void Describe(Engine::TypeOf<VekCustomAssetSingletonBase>& type) {
        type.Abstract().Field("isAutoInitialized", &VekCustomAssetSingletonBase::isAutoInitialized);
    }

    /// Whether `Instance` is read as soon as the asset is loaded.
    bool IsAutoInitialized() const override { return isAutoInitialized; }
    void SetIsAutoInitialized(bool value) override { isAutoInitialized = value; }
    bool IsInitialized() const override { return isInitialized; }

    /// Runs only on an instance that the lookup had to make. Override it for the set-up, and call this one.
    void Initialize() override { SetIsInitialized(true); }

protected:
    VekCustomAssetSingletonBase() = default;

    virtual void SetIsInitialized(bool value) { isInitialized = value; }

    /// The first asset that `find` gives, as it is, or else a new one, initialised.
    template <class Find>
    static Engine::Ref<TConcrete> FindOrMake(Find find) {
        const Lookup lookup;
        if (const std::vector<Engine::Ref<TConcrete>> found = find(); !found.empty()) return found.front();
        const Engine::Ref<TConcrete> made = Engine::CreateAsset<TConcrete>();
        static_cast<VekCustomAssetSingletonBase&>(*made).Initialize();
        return made;
    }

    /// An asset that the lookup itself loads or makes must not ask for the result of that lookup.
    bool WantsInstanceNow() const { return IsAutoInitialized() && !isLookingUp; }

private:
    struct Lookup {
        Lookup() { isLookingUp = true; }
        ~Lookup() { isLookingUp = false; }
    };
    static inline std::atomic<bool> isLookingUp = false;

    bool isAutoInitialized = false;
    bool isInitialized = false;
};

/// A singleton that is the first of its class among the assets in memory.
template <class TInstance, class TConcrete = TInstance>
class VekLoadedCustomAssetSingletonBase : public VekCustomAssetSingletonBase<TInstance, TConcrete> {
public:
    static void Describe(Engine::TypeOf<VekLoadedCustomAssetSingletonBase>& type) {
        type.template Base<VekCustomAssetSingletonBase<TInstance, TConcrete>>().Abstract();
    }

    /// Worked out once: the first read's result stands for the run, even a failure or an asset that is destroyed since.
    static Engine::Ref<TInstance> Instance() { return LazyInstance().Value(); }

protected:
    VekLoadedCustomAssetSingletonBase() = default;

    static OnceOnly<Engine::Ref<TInstance>>& LazyInstance() { return lazy->holder; }
    static Engine::Ref<TConcrete> CreateNewInstance() {
        return VekLoadedCustomAssetSingletonBase::FindOrMake(Engine::Assets::Loaded<TConcrete>);
    }

    void OnCreated() override {
        if (this->WantsInstanceNow()) Instance();
    }

private:
    struct Lazy {
        OnceOnly<Engine::Ref<TInstance>> holder{&CreateNewInstance};
    };
    static inline Engine::PerRun<Lazy> lazy;
};

/// A singleton that is the first of its class in a resource folder.
template <class TInstance, class TConcrete = TInstance>
class VekResourcesCustomAssetSingletonBase : public VekCustomAssetSingletonBase<TInstance, TConcrete> {
public:
    static void Describe(Engine::TypeOf<VekResourcesCustomAssetSingletonBase>& type) {
        type.template Base<VekCustomAssetSingletonBase<TInstance, TConcrete>>().Abstract();
    }

    /// Worked out once, like that of the loaded kind.
    static Engine::Ref<TInstance> Instance() { return LazyInstance().Value(); }

    /// The folder to look in. While it is empty, the lookup loads every resource there is.
    static const std::string& InstanceLookupPath() { return lookup->path; }
    static void SetInstanceLookupPath(std::string value) { lookup->path = std::move(value); }

protected:
    VekResourcesCustomAssetSingletonBase() = default;

    static OnceOnly<Engine::Ref<TInstance>>& LazyInstance() { return lookup->holder; }
    static Engine::Ref<TConcrete> CreateNewInstance() {
        return VekResourcesCustomAssetSingletonBase::FindOrMake(
            [] { return Engine::Resources::LoadAll<TConcrete>(InstanceLookupPath()); });
    }

    void OnCreated() override {
        if (this->WantsInstanceNow()) Instance();
    }

private:
    struct ResourceLookup {
        std::string path;
        OnceOnly<Engine::Ref<TInstance>> holder{&CreateNewInstance};
    };
    static inline Engine::PerRun<ResourceLookup> lookup;
};

}  // namespace Vekora
