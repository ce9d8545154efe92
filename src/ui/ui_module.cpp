#include "ui/ui_module.h"

#include "engine/application/application.h"
#include "ui/animation/vek_simple_clip_player.h"
#include "ui/quests/vek_quest_manager.h"

namespace Vekora {

void RegisterUi(Engine::Application& app) {
    Engine::Module& module = app.AddModule("Vekora.Ui");
    // One line for each topic.
    module.Add<Animation::VekSimpleClipPlayer>();
    module.Add<IVekCondition, IVekGoal, IVekQuest, IVekQuestManager, VekQuestInfo, VekQuestReward>();
    module.Add<VekCondition, VekGoal, VekQuest, VekQuestManager>();
}

}  // namespace Vekora
