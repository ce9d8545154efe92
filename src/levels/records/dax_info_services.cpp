/*
 * Both services load alike: `Construct` reads the stored record, and a null result leads to a
 * default one that is saved at once, so that the next run finds it. After that the object in
 * memory is the working copy, and changes to it are stored only when `Save` is called.
 */
#include "levels/records/dax_info_services.h"

#include "config/prefs/vek_prefs.h"

namespace Vekora::Level {

void DaxLevelInfoService::Describe(Engine::TypeOf<DaxLevelInfoService>& type) {
    type.Base<VekGlobalSingletonBase>().Operation("Save", &DaxLevelInfoService::Save);
}

void DaxLevelInfoService::Save() {
    if (levelInfo) VekEnumExt::SetObject(DaxPrefKeys::LevelInfo, *levelInfo);
}

void DaxLevelInfoService::Construct(const Dependencies&) {
    SetLevelInfo(DaxLevelInfoEntity::ReadStored());
    if (levelInfo) return;
    SetLevelInfo(std::make_shared<DaxLevelInfoEntity>());
    Save();
}

void DaxUserInfoService::Describe(Engine::TypeOf<DaxUserInfoService>& type) {
    type.Base<VekGlobalSingletonBase>().Operation("Save", &DaxUserInfoService::Save);
}

void DaxUserInfoService::Construct(const Dependencies&) {
    SetUserInfo(DaxUserInfoEntity::ReadStored());
    if (UserInfo()) return;
    // Only a new record gets the default name; one that was read keeps its own.
    SetUserInfo(std::make_shared<DaxUserInfoEntity>(DefaultUserName()));
    Save();
}

void DaxUserInfoService::Save() {
    if (const auto record = UserInfo()) VekEnumExt::SetObject(DaxPrefKeys::UserInfo, *record);
}

}  // namespace Vekora::Level
