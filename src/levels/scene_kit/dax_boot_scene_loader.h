#pragma once

#include "config/assets/vek_custom_asset_singleton_base.h"

namespace Vekora::Level {

/// An asset without content, of which a run has one.
class DaxBootSceneLoader : public VekLoadedCustomAssetSingletonBase<DaxBootSceneLoader> {};

}  // namespace Vekora::Level
