#pragma once

#include <string>
#include <vector>

#include "levels/dax_level_scene.h"
#include "levels/records/dax_info_services.h"

namespace Vekora::Level {

/// Each operation starts an asynchronous load that replaces the loaded scenes. A level that the build does not have
/// is logged, and nothing loads.
class IDaxLevelLoadService : public virtual IDaxService {
public:
    /// The first level scene with that number. The level record stays as it is.
    virtual void LoadLevel(int levelIndex) = 0;
    /// Advances and saves the level record, and loads the level that it then names. It throws when there are only
    /// tutorials and they are due to be skipped.
    virtual void LoadNextLevel() = 0;
    /// The level that the record names now, tutorial or not.
    virtual void RestartLevel() = 0;
};

/// The level loop. Placed in the first scene, it lists the scenes of the build whose names end in "Level" and a
/// number, loads the saved one, and publishes `OnLoad` and `OnUnLoad` as they come and go. Those ending in
/// "TutorialLevel" and a number are tutorials. Together they must be numbered 0, 1, 2 ... in build order.
class DaxLevelLoadService : public VekGlobalSingletonBase<IDaxLevelLoadService, DaxLevelLoadService>,
                            public virtual IDaxLevelLoadService {
public:
    static void Describe(Engine::TypeOf<DaxLevelLoadService>& type);

    /// Takes the level-info service, constructs it and builds the list.
    void Construct(const Dependencies& deps) override;
    void LoadLevel(int levelIndex) override;
    void LoadNextLevel() override;
    void RestartLevel() override;

protected:
    Engine::Ref<IDaxLevelInfoService> LevelInfoService() const { return levelInfoService; }
    /// In build order.
    const std::vector<DaxLevelScene>& LevelScenes() const { return levelScenes; }

    /// Whether tutorials are passed over once the player has advanced as often as there are levels.
    virtual bool WillSkipTutorialLevelsTheNextTime() const { return willSkipTutorialLevels; }
    virtual void SetWillSkipTutorialLevelsTheNextTime(bool value) { willSkipTutorialLevels = value; }
    /// Game time before the first level loads.
    virtual float InitialStartLevelDelaySeconds() const { return initialStartLevelDelaySeconds; }
    virtual void SetInitialStartLevelDelaySeconds(float value) { initialStartLevelDelaySeconds = value; }

    /// Pieces of regular expressions.
    virtual std::string LevelScenePrefix() const { return "Level"; }
    virtual std::string LevelSceneLevelIndexRegex() const { return R"(\d+$)"; }
    virtual std::string TutorialLevelScenePrefix() const { return "TutorialLevel"; }

    void OnReady() override;
    void OnDestructed() override;
    virtual void RegisterEventHandlers();
    virtual void UnRegisterEventHandlers() { sceneNotifications.Clear(); }
    virtual void HandleOnSceneManagerSceneUnloaded(const Engine::Scene& scene);
    virtual void HandleOnSceneManagerSceneLoaded(const Engine::Scene& scene, Engine::LoadMode mode);

    /// Returns false when that left the list and wrapped around to the first level.
    virtual bool IncreaseCurrentLevelIndex();
    /// For subclasses: runs before the first level loads.
    virtual void BootSceneLoaderConfiguration() {}

private:
    DaxLevelInfoEntity& Record() const;
    bool IsPosition(int index) const { return index >= 0 && index < std::ssize(levelScenes); }
    /// The first entry with that value in that field; null when there is none.
    const DaxLevelScene* Find(int DaxLevelScene::* field, int value) const;

    void ListLevelScenes();
    void LoadSavedLevel();
    void SkipTutorials();

    std::vector<DaxLevelScene> levelScenes;
    bool isAllTutorialLevelScenes = false;
    bool willSkipTutorialLevels = true;
    float initialStartLevelDelaySeconds = 0;
    Engine::Ref<IDaxLevelInfoService> levelInfoService;
    Engine::SubscriptionSet sceneNotifications;
};

}  // namespace Vekora::Level
