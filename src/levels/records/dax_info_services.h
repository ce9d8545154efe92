#pragma once

#include <memory>
#include <string>

#include "core/singletons/vek_singleton_base.h"
#include "levels/dax_service.h"
#include "levels/records/dax_records.h"

/// The two services that hold the records in memory. Neither needs a place in a scene. `Construct` ignores its
/// argument and reads the stored record; in place of one that is absent or damaged it saves the default.
namespace Vekora::Level {

class IDaxLevelInfoService : public virtual IDaxService {
public:
    /// Null until `Construct` has run, and from then on the same object, which the level loader changes in place.
    virtual std::shared_ptr<DaxLevelInfoEntity> LevelInfo() const = 0;
    /// Writes nothing while there is no record.
    virtual void Save() = 0;
};

/// The level loader constructs it.
class DaxLevelInfoService : public VekGlobalSingletonBase<IDaxLevelInfoService, DaxLevelInfoService>,
                            public virtual IDaxLevelInfoService {
public:
    static void Describe(Engine::TypeOf<DaxLevelInfoService>& type);

    std::shared_ptr<DaxLevelInfoEntity> LevelInfo() const final { return levelInfo; }
    void Save() final;
    void Construct(const Dependencies& deps) override;

protected:
    void SetLevelInfo(std::shared_ptr<DaxLevelInfoEntity> value) { levelInfo = std::move(value); }

private:
    std::shared_ptr<DaxLevelInfoEntity> levelInfo;
};

class IDaxUserInfoService : public virtual IDaxService {
public:
    /// The name in a newly made record.
    virtual const std::string& DefaultUserName() const = 0;
    /// Null until `Construct` has run.
    virtual std::shared_ptr<DaxUserInfoEntity> UserInfo() const = 0;
    /// Writes nothing while there is no record.
    virtual void Save() = 0;
};

/// It constructs itself when it is ready.
class DaxUserInfoService : public VekGlobalSingletonBase<IDaxUserInfoService, DaxUserInfoService>,
                           public virtual IDaxUserInfoService {
public:
    static void Describe(Engine::TypeOf<DaxUserInfoService>& type);

    const std::string& DefaultUserName() const override { return defaultUserName; }
    std::shared_ptr<DaxUserInfoEntity> UserInfo() const override { return userInfo; }
    void Construct(const Dependencies& deps) override;
    void Save() override;

protected:
    virtual void SetDefaultUserName(std::string value) { defaultUserName = std::move(value); }
    virtual void SetUserInfo(std::shared_ptr<DaxUserInfoEntity> value) { userInfo = std::move(value); }
    void OnReady() override { Construct({}); }

private:
    std::string defaultUserName = "You";
    std::shared_ptr<DaxUserInfoEntity> userInfo;
};

}  // namespace Vekora::Level
