#pragma once

#include <string>

#include "core/interfaces.h"
#include "engine/assets/data_asset.h"
#include "engine/reactive/event.h"
#include "engine/reactive/reactive.h"

namespace Vekora {

class VekCustomAssetConfigBase;

class IVekConfig {
public:
    virtual ~IVekConfig() = default;
    virtual void LoadDefaults() = 0;
};

class IVekResettable {
public:
    virtual ~IVekResettable() = default;
    virtual void Reset() = 0;
};

class IVekCustomAssetConfig : public virtual IVekConfig,
                              public virtual IVekInitializable,
                              public virtual IVekResettable {
public:
    /// Raised in editor mode, when the asset is validated.
    virtual Engine::Event<VekCustomAssetConfigBase&>& OnEditorValidation() = 0;
    /// An asset that goes by `DefaultName` is a pattern for others: it is never restored, initialised or saved.
    virtual bool IsDefault() const = 0;
    virtual std::string DefaultName() const = 0;
};

/// An asset whose reactive values survive a restart. The load service restores them from the asset's own file, and from
/// then on every change writes that file before its setter returns. A subclass spends two lines on each:
///
///     void Wallet::Describe(Engine::TypeOf<Wallet>& type) { type.Field("Coins", &Wallet::coins, SavedValue); }
///     void Wallet::RegisterEventHandlers() { SaveOnChange(coins); }
///
/// Restoring puts new reactive values in place of the old ones, so subscribe only to an initialised asset.
class VekCustomAssetConfigBase : public Engine::DataAsset, public virtual IVekCustomAssetConfig {
public:
    static void Describe(Engine::TypeOf<VekCustomAssetConfigBase>& type);

    Engine::Event<VekCustomAssetConfigBase&>& OnEditorValidation() final { return onEditorValidation; }
    bool IsAutoInitialized() const override { return isAutoInitialized; }
    void SetIsAutoInitialized(bool value) override { isAutoInitialized = value; }
    bool IsDefault() const override { return Name() == DefaultName(); }
    bool IsInitialized() const override { return isInitialized; }
    std::string DefaultName() const override { return "Default"; }

    void Reset() override {}
    /// Makes the save-on-change subscriptions anew, each of which writes the file once.
    void Initialize() override;
    void LoadDefaults() override {}

    /// Saves the asset if the save of its last change failed. The load service calls it at pause and at quit.
    void RetryFailedSave();

protected:
    /// The marks of a saved value: the asset's resource file gives its first value, and its own file keeps it.
    static constexpr Engine::Mark SavedValue = Engine::Mark::Backing | Engine::Mark::JsonMember | Engine::Mark::Stored;

    VekCustomAssetConfigBase() = default;

    virtual void SetIsInitialized(bool value) { isInitialized = value; }
    void OnEditorValidate() override;
    void OnUnloaded() override;
    virtual void RegisterEventHandlers() {}
    virtual void UnRegisterEventHandlers() { disposables.Clear(); }

    Engine::SubscriptionSet& Disposables() { return disposables; }
    bool IsRegisteredEventHandlers() const { return isRegisteredEventHandlers; }

    /// Saves the asset now and at every change, for each of the values in turn. A save that fails leaves the old file
    /// and does not reach whoever set the value: the first of a run of failures is logged, and the next change, pause
    /// or quit retries.
    template <class... T>
    void SaveOnChange(const Engine::Reactive<T>&... values) {
        (disposables.Add(values.Subscribe(this, [this](const T&) { SaveChange(); })), ...);
    }

    /// For the setter of a saved value: the saving moves over to the reactive value that takes its place.
    template <class T>
    void ReplaceSavedValue(Engine::Reactive<T>& saved, const Engine::Reactive<T>& replacement) {
        saved = replacement;
        if (isRegisteredEventHandlers) Resubscribe();
    }

private:
    void Resubscribe();
    void SaveChange();

    Engine::SubscriptionSet disposables;
    Engine::Event<VekCustomAssetConfigBase&> onEditorValidation;
    bool isAutoInitialized = true;
    bool isInitialized = false;
    bool isRegisteredEventHandlers = false;
    bool isSaveFailing = false;
};

}  // namespace Vekora
