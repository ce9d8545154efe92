#pragma once

#include <memory>

#include "config/assets/vek_custom_asset_config_base.h"
#include "engine/object/per_run.h"
#include "engine/types/describe.h"

namespace Vekora {

class IVekAppConfig {
public:
    virtual ~IVekAppConfig() = default;
};

/// A plain record that `VekAppConfigLoader` keeps as JSON in the stored settings. A subclass is registered with its
/// module and names its base in its description.
class VekAppConfigBase : public virtual IVekAppConfig {
public:
    static void Describe(Engine::TypeOf<VekAppConfigBase>& type) { type.Abstract(); }

protected:
    VekAppConfigBase() = default;

private:
    friend class VekAppConfigLoader;

    /// `self` owns this object.
    virtual void BecomeInstance(const std::shared_ptr<VekAppConfigBase>& /*self*/) {}
};

/// An app configuration of the class `T` that anyone can reach.
template <class T>
class VekAppConfigBaseOf : public VekAppConfigBase {
public:
    static void Describe(Engine::TypeOf<VekAppConfigBaseOf>& type) {
        type.template Base<VekAppConfigBase>().Abstract();
    }

    /// The one that was loaded last; null before the first load.
    static const std::shared_ptr<T>& Instance() { return *instance; }
    static void SetInstance(std::shared_ptr<T> value) { *instance = std::move(value); }

protected:
    VekAppConfigBaseOf() = default;

private:
    void BecomeInstance(const std::shared_ptr<VekAppConfigBase>& self) final {
        SetInstance(std::dynamic_pointer_cast<T>(self));
    }

    static inline Engine::PerRun<std::shared_ptr<T>> instance;
};

enum class VekAppPrefs { AppConfig = 0 };
inline void Describe(Engine::TypeOf<VekAppPrefs>& type) { type.Value("AppConfig", VekAppPrefs::AppConfig); }

/// A component beside the `VekAppConfigLoader` that is handed each app configuration in turn.
class IVekConfigLoader {
public:
    virtual ~IVekConfigLoader() = default;
    virtual std::shared_ptr<VekAppConfigBase> Config() const = 0;
    virtual void SetConfig(std::shared_ptr<VekAppConfigBase> value) = 0;
    /// Follows `SetConfig` when nothing was stored for that configuration.
    virtual void LoadDefaults() = 0;
};

/// For components that hold a configuration.
class IVekConfigurable {
public:
    virtual ~IVekConfigurable() = default;
    virtual Engine::Ref<IVekConfig> Config() const = 0;
    virtual void SetConfig(Engine::Ref<IVekConfig> value) = 0;
};

class IVekCustomAssetConfigurable {
public:
    virtual ~IVekCustomAssetConfigurable() = default;
    virtual Engine::Ref<IVekCustomAssetConfig> Config() const = 0;
    virtual void SetConfig(Engine::Ref<IVekCustomAssetConfig> value) = 0;
};

}  // namespace Vekora
