/*
 * Describes the records and their keys to the engine, and reads the records back from the
 * preferences. Both `ReadStored` functions go through one template, which differs only in the
 * record type and the key. Callers see one result for an absent and for a damaged record: null.
 */
#include "levels/records/dax_records.h"

#include <fmt/format.h>

#include "config/prefs/vek_prefs.h"
#include "engine/log/log.h"

namespace Vekora::Level {
namespace {

// Only a JSON error is caught, logged with the name of the key and turned into null, so that the
// caller can start with a default record. Other exceptions pass through.
template <class Record>
std::shared_ptr<Record> Read(DaxPrefKeys key) {
    try {
        return VekEnumExt::GetObject<Record>(key);
    } catch (const Engine::JsonError& error) {
        Engine::Log::Error(fmt::format("The stored \"{}\" cannot be read: {}", Engine::EnumName(key), error.what()));
        return nullptr;
    }
}

}  // namespace

void Describe(Engine::TypeOf<DaxPrefKeys>& type) {
    type.Value("LevelInfo", DaxPrefKeys::LevelInfo)
        .Value("UserInfo", DaxPrefKeys::UserInfo)
        .Value("CurrentLevel", DaxPrefKeys::CurrentLevel)
        .Value("UnlockedMaxLevel", DaxPrefKeys::UnlockedMaxLevel);
}

void DaxLevelInfoEntity::Describe(Engine::TypeOf<DaxLevelInfoEntity>& type) {
    type.Field("CurrentLevelIndex", &DaxLevelInfoEntity::CurrentLevelIndex, Engine::Mark::Public)
        .Field("FakeLevelIndex", &DaxLevelInfoEntity::FakeLevelIndex, Engine::Mark::Public);
}

std::shared_ptr<DaxLevelInfoEntity> DaxLevelInfoEntity::ReadStored() {
    return Read<DaxLevelInfoEntity>(DaxPrefKeys::LevelInfo);
}

void DaxUserInfoEntity::Describe(Engine::TypeOf<DaxUserInfoEntity>& type) {
    type.Field("UserName", &DaxUserInfoEntity::UserName, Engine::Mark::Public);
}

std::shared_ptr<DaxUserInfoEntity> DaxUserInfoEntity::ReadStored() {
    return Read<DaxUserInfoEntity>(DaxPrefKeys::UserInfo);
}

}  // namespace Vekora::Level
