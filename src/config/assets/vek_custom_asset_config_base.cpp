/*
 * Ties an asset's save-on-change subscriptions to its life: initialising makes them and unloading
 * drops them, while the default asset is passed over.
 */
#include "config/assets/vek_custom_asset_config_base.h"

#include <utility>

#include "config/services/vek_custom_asset_config_ext.h"
#include "engine/log/log.h"

namespace Vekora {

void VekCustomAssetConfigBase::Describe(Engine::TypeOf<VekCustomAssetConfigBase>& type) { type.Abstract(); }

void VekCustomAssetConfigBase::Initialize() {
    if (IsDefault()) return;
    Resubscribe();
    isRegisteredEventHandlers = true;
    SetIsInitialized(true);
}

void VekCustomAssetConfigBase::OnEditorValidate() {
    if (!IsDefault()) onEditorValidation.Raise(*this);
}

void VekCustomAssetConfigBase::OnUnloaded() {
    if (IsDefault() || !isRegisteredEventHandlers) return;
    UnRegisterEventHandlers();
    isRegisteredEventHandlers = false;
}

// The old subscriptions go first, since a second set beside them would write the file twice for
// each change.
void VekCustomAssetConfigBase::Resubscribe() {
    if (isRegisteredEventHandlers) UnRegisterEventHandlers();
    RegisterEventHandlers();
}

void VekCustomAssetConfigBase::RetryFailedSave() {
    if (isSaveFailing) SaveChange();
}

void VekCustomAssetConfigBase::SaveChange() {
    try {
        VekCustomAssetConfigExt::Save(*this);
        isSaveFailing = false;
    } catch (const std::exception&) {
        // `exchange` returns the previous state: false at the first failure, which is logged, and
        // true at the second, which stays silent.
        if (!std::exchange(isSaveFailing, true)) Engine::Log::CurrentException(this);
    }
}

}  // namespace Vekora
