/*
 * Tracks a counted amount towards a required one and tells listeners and the message bus when it
 * moves, completes or is skipped; Evaluate and Skip both finish through Complete.
 */
#include "ui/quests/vek_goal.h"

#include "core/messages/vek_message_bus.h"
#include "ui/quests/quest_events.h"

namespace Vekora {

void VekGoal::Describe(Engine::TypeOf<VekGoal>& type) {
    type.Base<VekCustomAssetConfigBase>()
        .Abstract()
        .Field("Name", &VekGoal::goalName, SavedValue)
        .Field("Description", &VekGoal::description, SavedValue)
        .Field("RequiredAmount", &VekGoal::requiredAmount, SavedValue)
        .Field("IsCompleted", &VekGoal::isCompleted, SavedValue)
        .Field("CurrentAmount", &VekGoal::currentAmount, SavedValue);
}

void VekGoal::Construct(const Dependencies&) {
    // Only the flag is reset, so a goal kept at 5 of 5 completes at its next Evaluate.
    isCompleted.SetValue(false);
    VekMessageBus::Publish(VekQuestGoalEvents::OnStarted{{}, this});
}

float VekGoal::EvaluatePercent() {
    // Both are cast first: 3 of 4 gives 0.75, where integer division would give 0.
    return static_cast<float>(currentAmount.Value()) / static_cast<float>(requiredAmount.Value());
}

void VekGoal::Complete() {
    if (isCompleted.Value()) return;
    // Set before the announcements, so that listeners such as the quest already see this goal as
    // done.
    isCompleted.SetValue(true);
    onCompleted.Raise(*this);
    VekMessageBus::Publish(VekQuestGoalEvents::OnCompleted{{}, this});
}

void VekGoal::Evaluate() {
    onUpdate.Raise(*this);
    VekMessageBus::Publish(VekQuestGoalEvents::OnUpdate{{}, this});
    if (currentAmount.Value() >= requiredAmount.Value()) Complete();
}

void VekGoal::Skip() {
    Complete();
    VekMessageBus::Publish(VekQuestGoalEvents::OnSkip{{}, this});
}

void VekGoal::RegisterEventHandlers() {
    SaveOnChange(currentAmount, description, isCompleted, goalName, requiredAmount);
}

}  // namespace Vekora
