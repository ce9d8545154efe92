/*
 * Wraps the runner's saved position in a reactive value, so that a change made through Position()
 * is itself what leads to a save.
 */
#pragma once

#include "config/assets/vek_custom_asset_config_base.h"

namespace Vekora::Brisko {

/// Where the runner stands, kept across restarts.
class PositionCustomAsset : public VekCustomAssetConfigBase {
public:
    static void Describe(Engine::TypeOf<PositionCustomAsset>& type) {
        type.Base<VekCustomAssetConfigBase>().Field("Position", &PositionCustomAsset::position, SavedValue);
    }

    Engine::Reactive<Engine::Vector3>& Position() { return position; }
    void SetPosition(const Engine::Reactive<Engine::Vector3>& value) { ReplaceSavedValue(position, value); }

protected:
    void RegisterEventHandlers() override {
        VekCustomAssetConfigBase::RegisterEventHandlers();
        // PlayerController just sets the value and asks for no save, so without this its position
        // would not outlast the run.
        SaveOnChange(position);
    }

private:
    Engine::Reactive<Engine::Vector3> position;
};

}  // namespace Vekora::Brisko
