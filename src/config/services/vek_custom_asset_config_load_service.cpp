#include "config/services/vek_custom_asset_config_load_service.h"

#include "engine/object/per_run.h"

namespace Vekora::Detail {
namespace {

Engine::PerRun<Engine::Ref<IVekCustomAssetConfigLoadService>> starting;

}  // namespace

StartingLoadService::StartingLoadService(IVekCustomAssetConfigLoadService& service) { *starting = service; }
StartingLoadService::~StartingLoadService() { *starting = nullptr; }

Engine::Ref<IVekCustomAssetConfigLoadService> StartingLoadService::OrInstance() {
    return *starting ? *starting : VekCustomAssetConfigLoadService::Instance();
}

}  // namespace Vekora::Detail
