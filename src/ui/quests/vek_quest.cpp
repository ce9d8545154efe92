/*
 * Leads a quest from its conditions through its goals to completion. Construct waits on one
 * condition at a time; once the last is met, StartQuest opens the first unfinished goal and
 * listens to it. When that goal completes, an Evaluate either completes the quest or leaves the
 * next open goal to begin. The quest's flags are set before its events and bus messages go out, so
 * listeners read the new state.
 */
#include "ui/quests/vek_quest.h"

#include <utility>

#include "core/messages/vek_message_bus.h"
#include "ui/quests/quest_events.h"

namespace Vekora {

using Engine::Ref;

Ref<VekGoal> FirstOpenGoal(const IVekQuest& quest) {
    for (const Ref<VekGoal>& goal : quest.Goals()) {
        if (!goal->IsCompleted().Value()) return goal;
    }
    return {};
}

void VekQuest::Describe(Engine::TypeOf<VekQuest>& type) {
    constexpr Engine::Mark notSaved = Engine::Mark::Stored | Engine::Mark::JsonIgnore;
    type.Base<VekCustomAssetConfigBase>()
        .Field("Info", &VekQuest::info, SavedValue)
        .Field("Id", &VekQuest::questId, SavedValue)
        .Field("IsGivenReward", &VekQuest::isGivenReward, SavedValue)
        .Field("Reward", &VekQuest::reward, SavedValue)
        .Field("IsCompleted", &VekQuest::isCompleted, SavedValue)
        .Field("IsActive", &VekQuest::isActive, SavedValue)
        .Field("Conditions", &VekQuest::conditions, notSaved)
        .Field("Goals", &VekQuest::goals, notSaved);
}

void VekQuest::OnCreated() { authoredIcon = info.Value().Icon(); }

void VekQuest::Initialize() {
    const VekQuestInfo& restored = info.Value();
    // The icon is put back only if the restored info has none; the description and the hide flag
    // stay as restored. The exchange empties authoredIcon, so a repeated call changes nothing.
    if (const Ref<Engine::Sprite> icon = std::exchange(authoredIcon, {}); icon && !restored.Icon()) {
        info.SetValue({icon, restored.Description(), restored.IsHide()});
    }
    VekCustomAssetConfigBase::Initialize();
}

void VekQuest::RegisterEventHandlers() { SaveOnChange(questId, info, isActive, isCompleted, isGivenReward, reward); }

void VekQuest::Construct(const Dependencies&) {
    if (conditions.empty()) return;
    SetCurrentConditionIndex(0);
    NextCondition();
}

void VekQuest::NextCondition() {
    toCondition.End();
    for (; HasConditionsLeft(); SetCurrentConditionIndex(CurrentConditionIndex() + 1)) {
        SetCurrentCondition(conditions.at(CurrentConditionIndex()));
        const Ref<IVekCondition> condition = CurrentCondition();
        // The condition gets its quest before it is asked. With three conditions of which only the
        // first holds, the loop stops at index 1 and subscribes there.
        condition->Construct({this});
        if (condition->Check()) continue;
        toCondition = condition->OnMet().Subscribe(this, &VekQuest::HandleOnCurrentConditionMet);
        return;
    }
    HandleOnAllConditionsMet();
}

void VekQuest::HandleOnCurrentConditionMet(IVekCondition&) {
    toCondition.End();
    // The condition just met is passed without another Check, so NextCondition resumes at the one
    // after it.
    SetCurrentConditionIndex(CurrentConditionIndex() + 1);
    if (HasConditionsLeft()) {
        NextCondition();
    } else {
        HandleOnAllConditionsMet();
    }
}

void VekQuest::HandleOnAllConditionsMet() {
    // Emptied before the event, so that Check already answers true to whoever hears onMet.
    SetCurrentCondition({});
    onMet.Raise(*this);
    StartQuest();
}

void VekQuest::StartQuest() {
    isCompleted.SetValue(false);
    isActive.SetValue(true);
    // With every goal completed already, or none at all, the quest completes without announcing a
    // start.
    if (!BeginFirstOpenGoal()) return Complete();
    onStart.Raise(*this);
    VekMessageBus::Publish(VekQuestEvents::OnStarted{{}, this});
}

bool VekQuest::BeginFirstOpenGoal() {
    const Ref<VekGoal> goal = FirstOpenGoal(*this);
    if (!goal) return false;
    goal->Construct({});
    toGoal.Clear();
    toGoal.Add(goal->OnCompleted().Subscribe(this, &VekQuest::HandleOnGoalCompleted));
    toGoal.Add(goal->OnUpdate().Subscribe(this, &VekQuest::HandleOnGoalUpdate));
    return true;
}

void VekQuest::HandleOnGoalCompleted(IVekGoal&) {
    // The finished goal is let go first; its flag is set by now, so FirstOpenGoal passes over it.
    toGoal.Clear();
    Evaluate();
    if (!isCompleted.Value()) BeginFirstOpenGoal();
}

void VekQuest::HandleOnGoalUpdate(IVekGoal&) { onUpdate.Raise(*this); }

void VekQuest::Evaluate() {
    if (isCompleted.Value()) return;
    bool areAllDone = true;
    for (const Ref<VekGoal>& goal : goals) {
        if (goal->IsCompleted().Value()) continue;
        goal->Evaluate();
        areAllDone &= goal->IsCompleted().Value();
    }
    onUpdate.Raise(*this);
    VekMessageBus::Publish(VekQuestEvents::OnUpdated{{}, this});
    if (areAllDone) Complete();
}

void VekQuest::Complete() {
    isCompleted.SetValue(true);
    isActive.SetValue(false);
    onComplete.Raise(*this);
    VekMessageBus::Publish(VekQuestEvents::OnCompleted{{}, this});
}

float VekQuest::EvaluatePercent() {
    float sum = 0;
    // Goals weigh the same whatever their amounts: 10 of 10 and 1 of 4 give 1.25 / 2 = 0.625.
    for (const Ref<VekGoal>& goal : goals) sum += goal->EvaluatePercent();
    return sum / static_cast<float>(goals.size());
}

}  // namespace Vekora
