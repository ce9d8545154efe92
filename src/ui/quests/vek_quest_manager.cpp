/*
 * Keeps the list of quests under way in a scene. A quest joins either through StartQuest or when
 * its started message arrives, and leaves when its completed message does. Construct sets going
 * the quests that the locator gives, so one whose conditions all hold reaches the list by message
 * alone.
 */
#include "ui/quests/vek_quest_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/services/vek_custom_asset_config_locator.h"
#include "core/async/vek_task_util.h"
#include "core/extensions/vek_debug_text_ext.h"
#include "core/messages/vek_message_bus.h"

namespace Vekora {

using Engine::Ref;

void VekQuestManager::Construct() {
    for (const Ref<VekQuest>& quest : Quests()) quest->Construct({});
}

void VekQuestManager::StartQuest(const Ref<IVekQuest>& quest, float startDelay) {
    if (!quest) return;
    // Fixed at the call, so the delay counts from now: 3 seconds asked for at 10 are due at 13.
    const Engine::Duration due = Engine::Time::Elapsed() + Engine::ToDuration(startDelay);
    const auto start = [this, quest] {
        if (!quest) return;
        // Listed before Construct, since a quest can run through to completion inside it; added
        // afterwards, it would stay listed although its completed message has passed.
        AddToActiveQuest(quest);
        quest->Construct({});
    };
    VekTaskUtil::ExecuteOrWaitUntil([due] { return Engine::Time::Elapsed() >= due; }, start, Engine::FrameTiming::Frame,
                                    Engine::CancellationToken(this));
}

const std::vector<Ref<VekQuest>>& VekQuestManager::Quests() {
    if (quests.empty()) quests = VekCustomAssetConfigLocator::Instance()->GetAll<VekQuest>().ToVector();
    return quests;
}

void VekQuestManager::OnCreated() {
    VekSceneSingletonBase::OnCreated();
    RegisterEventHandlers();
}

void VekQuestManager::OnDestructed() {
    VekSceneSingletonBase::OnDestructed();
    UnRegisterEventHandlers();
}

void VekQuestManager::OnEditorDraw() {
    if (ActiveQuests().empty()) return;
    const auto label = [this](const std::string& text, float yOffset) {
        constexpr int fontSize = 25;
        Extensions::VekDebugTextExt::DrawText({}, text, GetTransform().Position(), Engine::Color{0, 0, 0}, fontSize,
                                              yOffset);
    };
    // FirstOpenGoal gives an empty reference once every goal is done, which is drawn as an empty
    // name.
    const auto assetName = [](const Ref<Engine::Object>& asset) { return asset ? asset->Name() : std::string(); };

    label(fmt::format("Active Quest Count: {}", ActiveQuests().size()), 0);
    for (const Ref<IVekQuest>& quest : ActiveQuests()) {
        label(assetName(quest), 25);
        label(assetName(FirstOpenGoal(*quest)), 50);
    }
}

void VekQuestManager::RegisterEventHandlers() {
    VekMessageBus::OnEvent<VekQuestEvents::OnStarted>().Subscribe(this, &VekQuestManager::HandleOnStarted);
    VekMessageBus::OnEvent<VekQuestEvents::OnCompleted>().Subscribe(this, &VekQuestManager::HandleOnCompleted);
}

void VekQuestManager::AddToActiveQuest(const Ref<IVekQuest>& quest) {
    // StartQuest and the started message can both add the same quest, so a second entry is refused
    // here.
    if (std::ranges::count(activeQuests, quest) == 0) activeQuests.push_back(quest);
}

}  // namespace Vekora
