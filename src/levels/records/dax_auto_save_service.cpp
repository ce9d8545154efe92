/*
 * Keeps both info services from the moment it is ready and asks each to save at quit, before the
 * base class handles the quit. A service that has no record yet writes nothing.
 */
#include "levels/records/dax_auto_save_service.h"

namespace Vekora::Level {

void DaxAutoSaveService::Construct(const Dependencies& deps) {
    levelInfoService = DependencyAt<IDaxLevelInfoService>(deps, 0);
    userInfoService = DependencyAt<IDaxUserInfoService>(deps, 1);
}

void DaxAutoSaveService::OnReady() { Construct({DaxLevelInfoService::Instance(), DaxUserInfoService::Instance()}); }

void DaxAutoSaveService::OnAppQuit() {
    // A quit may come before the first frame.
    if (levelInfoService) levelInfoService->Save();
    if (userInfoService) userInfoService->Save();
    VekGlobalSingletonBase::OnAppQuit();
}

}  // namespace Vekora::Level
