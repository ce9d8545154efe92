#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/assets/vek_custom_asset_config_base.h"
#include "ui/quests/quest_records.h"
#include "ui/quests/vek_condition.h"
#include "ui/quests/vek_goal.h"

namespace Vekora {

/// Seen as a condition, a quest holds while it is not waiting for one of its own.
class IVekQuest : public virtual IO::IVekRootPath, public virtual IVekCondition {
public:
    using ReactiveReward = Engine::Reactive<std::shared_ptr<VekQuestReward>>;

    /// In the order they must be met.
    virtual const std::vector<Engine::Ref<VekCondition>>& Conditions() const = 0;
    /// In the order they are worked off.
    virtual const std::vector<Engine::Ref<VekGoal>>& Goals() const = 0;
    /// Started and not completed.
    virtual Engine::Reactive<bool>& IsActive() = 0;
    virtual Engine::Reactive<bool>& IsCompleted() = 0;
    /// This flag, the identifier and the reward are saved for the game; the quest itself makes no use of them.
    virtual Engine::Reactive<bool>& IsGivenReward() = 0;
    virtual Engine::Reactive<int>& Id() = 0;
    virtual void SetId(const Engine::Reactive<int>& value) = 0;
    virtual Engine::Reactive<VekQuestInfo>& Info() = 0;
    virtual ReactiveReward& Reward() = 0;
    virtual void SetReward(const ReactiveReward& value) = 0;

    virtual Engine::Event<IVekQuest&>& OnComplete() = 0;
    virtual Engine::Event<IVekQuest&>& OnStart() = 0;
    /// Raised at each `Evaluate` of the open quest, and at each update of its current goal.
    virtual Engine::Event<IVekQuest&>& OnUpdate() = 0;

    /// The mean of the goals' shares; not a number without goals.
    virtual float EvaluatePercent() = 0;
    /// Announces the completion even if the quest was completed before.
    virtual void Complete() = 0;
    /// Evaluates every open goal, reached or not, and completes the quest if none stays open.
    virtual void Evaluate() = 0;
};

/// A quest waits for its conditions one after another, and then works off its goals one at a time. Its flags are saved
/// but its place among the conditions is not, so every `Construct` goes through them from the first.
class VekQuest : public VekCustomAssetConfigBase, public virtual IVekQuest {
public:
    static void Describe(Engine::TypeOf<VekQuest>& type);

    const std::vector<Engine::Ref<VekCondition>>& Conditions() const final { return conditions; }
    const std::vector<Engine::Ref<VekGoal>>& Goals() const final { return goals; }
    Engine::Reactive<bool>& IsActive() final { return isActive; }
    Engine::Reactive<bool>& IsCompleted() final { return isCompleted; }
    Engine::Reactive<bool>& IsGivenReward() final { return isGivenReward; }
    Engine::Reactive<int>& Id() final { return questId; }
    void SetId(const Engine::Reactive<int>& value) final { ReplaceSavedValue(questId, value); }
    Engine::Reactive<VekQuestInfo>& Info() final { return info; }
    ReactiveReward& Reward() final { return reward; }
    void SetReward(const ReactiveReward& value) final { ReplaceSavedValue(reward, value); }
    std::string RootPath() const final { return rootPath; }
    void SetRootPath(std::string value) final { rootPath = std::move(value); }

    /// Raised when all its conditions are met.
    Engine::Event<IVekCondition&>& OnMet() final { return onMet; }
    Engine::Event<IVekQuest&>& OnComplete() final { return onComplete; }
    Engine::Event<IVekQuest&>& OnStart() final { return onStart; }
    Engine::Event<IVekQuest&>& OnUpdate() final { return onUpdate; }

    void Initialize() override;
    /// Does nothing for a quest without conditions.
    void Construct(const Dependencies& deps) override;
    bool Check() override { return !CurrentCondition(); }
    float EvaluatePercent() override;
    void Complete() override;
    void Evaluate() override;

protected:
    virtual int CurrentConditionIndex() const { return currentConditionIndex; }
    virtual void SetCurrentConditionIndex(int value) { currentConditionIndex = value; }
    /// The condition that is being waited for.
    virtual Engine::Ref<IVekCondition> CurrentCondition() const { return currentCondition; }
    virtual void SetCurrentCondition(const Engine::Ref<IVekCondition>& value) { currentCondition = value; }

    void OnCreated() override;
    void RegisterEventHandlers() override;

    virtual void HandleOnAllConditionsMet();
    virtual void HandleOnCurrentConditionMet(IVekCondition& condition);
    virtual void HandleOnGoalCompleted(IVekGoal& goal);
    virtual void HandleOnGoalUpdate(IVekGoal& goal);
    /// Passes the conditions that hold, and waits for the first that does not.
    virtual void NextCondition();
    /// Begins the first open goal, or completes the quest if there is none.
    virtual void StartQuest();

private:
    bool HasConditionsLeft() const { return CurrentConditionIndex() < std::ssize(conditions); }
    /// Returns whether there was one.
    bool BeginFirstOpenGoal();

    Engine::Reactive<VekQuestInfo> info;
    Engine::Reactive<int> questId;
    Engine::Reactive<bool> isGivenReward, isCompleted, isActive;
    ReactiveReward reward{std::make_shared<VekQuestReward>()};
    std::vector<Engine::Ref<VekCondition>> conditions;
    std::vector<Engine::Ref<VekGoal>> goals;
    std::string rootPath = "Data/Quest/";

    int currentConditionIndex = 0;
    Engine::Ref<IVekCondition> currentCondition;
    Engine::Ref<Engine::Sprite> authoredIcon;  ///< Kept over the restoring, which replaces `info` whole.
    // A quest outlives the scenes that construct it, and listens to one condition and one goal at most.
    Engine::Subscription toCondition;
    Engine::SubscriptionSet toGoal;

    Engine::Event<IVekCondition&> onMet;
    Engine::Event<IVekQuest&> onComplete, onStart, onUpdate;
};

/// Empty when every goal of the quest is completed.
Engine::Ref<VekGoal> FirstOpenGoal(const IVekQuest& quest);

}  // namespace Vekora
