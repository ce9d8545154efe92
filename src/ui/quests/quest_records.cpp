/*
 * Describes the members of two quest records to the engine by name. The reward's names appear in
 * saved files, so renaming them would break the match with files already written.
 */
#include "ui/quests/quest_records.h"

namespace Vekora {

using Engine::Mark;

void VekQuestInfo::Describe(Engine::TypeOf<VekQuestInfo>& type) {
    type.Field("icon", &VekQuestInfo::icon, Mark::Stored | Mark::JsonIgnore)
        .Field("description", &VekQuestInfo::description)
        .Field("isHide", &VekQuestInfo::isHide);
}

// Property and field share a name and lead to the same member; `Mark::Backing` sets the storage
// entry apart.
void VekQuestReward::Describe(Engine::TypeOf<VekQuestReward>& type) {
    // Saved files hold each value twice: as the property and as its storage.
    type.Property("IsCollected", &VekQuestReward::IsCollected, &VekQuestReward::SetIsCollected, Mark::Public)
        .Property("Currency", &VekQuestReward::Currency, &VekQuestReward::SetCurrency, Mark::Public)
        .Field("IsCollected", &VekQuestReward::isCollected, Mark::Stored | Mark::Backing)
        .Field("Currency", &VekQuestReward::currency, Mark::Stored | Mark::Backing);
}

}  // namespace Vekora
