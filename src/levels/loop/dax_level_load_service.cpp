/*
 * Builds a list of level scenes from the build, then moves through it with the level record that
 * the info service holds. Every load goes through `LoadLevel`, which looks a scene up by its
 * number, while advancing and skipping treat the same index as a position in the list; the two
 * agree when the numbers run 0, 1, 2 in build order. `Construct` must run before anything that
 * uses the record. Changes to the record are made in place and then saved before the load.
 */
#include "levels/loop/dax_level_load_service.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "core/messages/vek_message_bus.h"
#include "engine/text/pattern.h"
#include "engine/time/timers.h"
#include "levels/dax_level_events.h"

namespace Vekora::Level {
namespace {

using Events::DaxLevelEvents;

// Null means that the scene is not a level, such as the first scene, and then nothing is
// published.
template <class Message>
void Announce(const DaxLevelScene* level) {
    if (!level) return;
    Message message;
    message.LevelScene = level;
    VekMessageBus::Publish(message);
}

}  // namespace

void DaxLevelLoadService::Describe(Engine::TypeOf<DaxLevelLoadService>& type) {
    type.Base<VekGlobalSingletonBase>()
        .Field("WillSkipTutorialLevelsTheNextTime", &DaxLevelLoadService::willSkipTutorialLevels)
        .Field("InitialStartLevelDelaySeconds", &DaxLevelLoadService::initialStartLevelDelaySeconds)
        .Operation("LoadLevel", &DaxLevelLoadService::LoadLevel)
        .Operation("LoadNextLevel", &DaxLevelLoadService::LoadNextLevel)
        .Operation("RestartLevel", &DaxLevelLoadService::RestartLevel);
}

void DaxLevelLoadService::Construct(const Dependencies& deps) {
    levelInfoService = DependencyAt<IDaxLevelInfoService>(deps, 0);
    // Reads the stored record, without which `Record` throws.
    levelInfoService->Construct({});
    ListLevelScenes();
    isAllTutorialLevelScenes = std::ranges::all_of(levelScenes, &DaxLevelScene::IsTutorial);
}

void DaxLevelLoadService::ListLevelScenes() {
    const Engine::Pattern number(LevelSceneLevelIndexRegex());
    const Engine::Pattern level(LevelScenePrefix() + LevelSceneLevelIndexRegex());
    const Engine::Pattern tutorial(TutorialLevelScenePrefix() + LevelSceneLevelIndexRegex());

    levelScenes.clear();
    for (const Engine::Scene& scene : Engine::Scenes::BuildList()) {
        // A name such as "TutorialLevel3" matches the plain level pattern too, so the tutorial
        // result decides the kind. "Level12" matches only the plain one.
        const bool isTutorial = tutorial.IsFoundIn(scene.name);
        if (!isTutorial && !level.IsFoundIn(scene.name)) continue;

        const std::string_view digits = number.Search(scene.name).value().text;
        int levelIndex = 0;
        // Digits that exceed an int, such as 2147483648, give an error here instead of a wrong
        // number.
        if (std::from_chars(digits.data(), digits.data() + digits.size(), levelIndex).ec == std::errc()) {
            levelScenes.push_back({isTutorial, scene.buildIndex, levelIndex, scene.name, scene.path});
        } else {
            Engine::Log::Warning(fmt::format("The scene '{}' is left out: its number is too large", scene.name), this);
        }
    }
}

// The subscriptions come before the first load so that its scene is announced too.
void DaxLevelLoadService::OnReady() {
    Construct({DaxLevelInfoService::Instance()});
    RegisterEventHandlers();
    BootSceneLoaderConfiguration();
    if (InitialStartLevelDelaySeconds() <= 0) return LoadSavedLevel();
    Engine::Timers::After(this, InitialStartLevelDelaySeconds(), [this] { LoadSavedLevel(); });
}

void DaxLevelLoadService::LoadSavedLevel() {
    RestartLevel();

    // A save from a build with more levels must not strand the player in the first scene.
    int& index = Record().CurrentLevelIndex;
    // With five scenes numbered 0 to 4 and a saved index of 7, the load above only logs an error.
    // 7 is neither a position nor a scene number, so the index becomes 0, is saved and is loaded.
    if (levelScenes.empty() || IsPosition(index) || Find(&DaxLevelScene::LevelIndex, index)) return;
    index = levelScenes.front().LevelIndex;
    levelInfoService->Save();
    RestartLevel();
}

void DaxLevelLoadService::LoadLevel(int levelIndex) {
    if (const DaxLevelScene* level = Find(&DaxLevelScene::LevelIndex, levelIndex)) return level->LoadAsync();
    Engine::Log::Error(fmt::format("Couldn't load level at index '{}' because of not found in {}", levelIndex,
                                   levelScenes.empty() ? "build settings" : "level scenes indexes"),
                       this);
}

void DaxLevelLoadService::LoadNextLevel() {
    // The code below, `SkipTutorials` above all, indexes the list and needs at least one entry.
    if (levelScenes.empty()) return RestartLevel();  // Which says so.

    IncreaseCurrentLevelIndex();
    int& advances = Record().FakeLevelIndex;
    // Stops at the largest int, since signed overflow is undefined.
    if (advances < std::numeric_limits<int>::max()) ++advances;
    // Take three scenes of which only 0 is a tutorial, with the index and the advances both at 2.
    // The index wraps to 0 and the advances become 3, which reaches the list size, so the tutorial
    // is passed over and level 1 loads.
    if (WillSkipTutorialLevelsTheNextTime() && advances >= std::ssize(levelScenes)) SkipTutorials();
    levelInfoService->Save();
    RestartLevel();
}

void DaxLevelLoadService::SkipTutorials() {
    int& index = Record().CurrentLevelIndex;
    // An index outside the list is judged by the first entry, which keeps the access in range.
    for (std::size_t skipped = 0; levelScenes[IsPosition(index) ? index : 0].IsTutorial; ++skipped) {
        if (skipped > levelScenes.size()) {
            // Misnumbered scenes can lead round in a circle that has only tutorials on it.
            const auto ordinary = std::ranges::find(levelScenes, false, &DaxLevelScene::IsTutorial);
            if (ordinary != levelScenes.end()) index = ordinary->LevelIndex;
            return;
        }
        // Wrapping around with nothing but tutorials in the list means that no level could ever
        // end the loop.
        if (!IncreaseCurrentLevelIndex() && isAllTutorialLevelScenes) {
            throw std::runtime_error("All levels is tutorial and you're trying to skip.");
        }
    }
}

void DaxLevelLoadService::RestartLevel() { LoadLevel(Record().CurrentLevelIndex); }

// With three scenes, 1 becomes 2 and returns true; 2 becomes 3, leaves the list and is replaced by
// the first scene's number. The bound on the increment keeps a huge saved index from overflowing.
bool DaxLevelLoadService::IncreaseCurrentLevelIndex() {
    int& index = Record().CurrentLevelIndex;
    if (index < std::ssize(levelScenes)) ++index;
    if (IsPosition(index)) return true;
    index = levelScenes.empty() ? 0 : levelScenes.front().LevelIndex;
    return false;
}

void DaxLevelLoadService::RegisterEventHandlers() {
    using Self = DaxLevelLoadService;
    sceneNotifications.Add(Engine::Scenes::Loaded().Subscribe(this, &Self::HandleOnSceneManagerSceneLoaded));
    sceneNotifications.Add(Engine::Scenes::Unloaded().Subscribe(this, &Self::HandleOnSceneManagerSceneUnloaded));
}

void DaxLevelLoadService::HandleOnSceneManagerSceneLoaded(const Engine::Scene& scene, Engine::LoadMode) {
    Announce<DaxLevelEvents::OnLoad>(Find(&DaxLevelScene::BuildIndex, scene.buildIndex));
}

void DaxLevelLoadService::HandleOnSceneManagerSceneUnloaded(const Engine::Scene& scene) {
    Announce<DaxLevelEvents::OnUnLoad>(Find(&DaxLevelScene::BuildIndex, scene.buildIndex));
}

void DaxLevelLoadService::OnDestructed() {
    UnRegisterEventHandlers();
    VekGlobalSingletonBase::OnDestructed();
}

// Returns a reference into the shared record, so a change through it is what the info service's
// `Save` writes.
DaxLevelInfoEntity& DaxLevelLoadService::Record() const {
    if (!levelInfoService || !levelInfoService->LevelInfo())
        throw std::logic_error("The level loader is not ready yet");
    return *levelInfoService->LevelInfo();
}

// The pointer goes into the list itself and is valid only until the list is rebuilt.
const DaxLevelScene* DaxLevelLoadService::Find(int DaxLevelScene::* field, int value) const {
    const auto found = std::ranges::find(levelScenes, value, field);
    return found == levelScenes.end() ? nullptr : &*found;
}

}  // namespace Vekora::Level
