#pragma once

#include "levels/records/dax_info_services.h"

namespace Vekora::Level {

class IDaxAutoSaveService : public virtual IDaxService {};

/// Writes the level record and then the user record when the application quits. Place it in the first scene.
class DaxAutoSaveService : public VekGlobalSingletonBase<IDaxAutoSaveService, DaxAutoSaveService>,
                           public virtual IDaxAutoSaveService {
public:
    /// Takes the level-info service and the user-info service.
    void Construct(const Dependencies& deps) override;

protected:
    Engine::Ref<IDaxLevelInfoService> LevelInfoService() const { return levelInfoService; }
    Engine::Ref<IDaxUserInfoService> UserInfoService() const { return userInfoService; }

    void OnReady() override;
    void OnAppQuit() override;

private:
    Engine::Ref<IDaxLevelInfoService> levelInfoService;
    Engine::Ref<IDaxUserInfoService> userInfoService;
};

}  // namespace Vekora::Level
