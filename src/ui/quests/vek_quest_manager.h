#pragma once

#include <vector>

#include "core/singletons/vek_singleton_base.h"
#include "ui/quests/quest_events.h"
#include "ui/quests/vek_quest.h"

namespace Vekora {

class IVekQuestManager {
public:
    virtual ~IVekQuestManager() = default;

    /// The quests that are under way in this scene, each once, in the order they joined.
    virtual const std::vector<Engine::Ref<IVekQuest>>& ActiveQuests() const = 0;
    /// Lists the quest as active and constructs it: at once, or after `startDelay` seconds of game time if the manager
    /// is still there by then. An empty quest is ignored.
    virtual void StartQuest(const Engine::Ref<IVekQuest>& quest, float startDelay) = 0;
};

/// Constructs every loaded quest before its scene's first frame, and follows the quests' messages.
class VekQuestManager : public VekSceneSingletonBase<VekQuestManager>, public virtual IVekQuestManager {
public:
    const std::vector<Engine::Ref<IVekQuest>>& ActiveQuests() const override { return activeQuests; }
    virtual void Construct();
    void StartQuest(const Engine::Ref<IVekQuest>& quest, float startDelay) override;

protected:
    /// Asked of the locator until it gives any, and kept from then on.
    virtual const std::vector<Engine::Ref<VekQuest>>& Quests();

    void OnCreated() override;
    void OnDestructed() override;
    void OnEditorDraw() override;
    void OnReady() override { Construct(); }

    virtual void RegisterEventHandlers();
    virtual void UnRegisterEventHandlers() {}
    virtual void HandleOnCompleted(const VekQuestEvents::OnCompleted& message) {
        RemoveFromActiveQuests(message.Quest);
    }
    virtual void HandleOnStarted(const VekQuestEvents::OnStarted& message) { AddToActiveQuest(message.Quest); }
    virtual void AddToActiveQuest(const Engine::Ref<IVekQuest>& quest);
    virtual void RemoveFromActiveQuests(const Engine::Ref<IVekQuest>& quest) { std::erase(activeQuests, quest); }

private:
    std::vector<Engine::Ref<IVekQuest>> activeQuests;
    std::vector<Engine::Ref<VekQuest>> quests;
};

}  // namespace Vekora
