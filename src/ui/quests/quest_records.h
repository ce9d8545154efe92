#pragma once

#include <string>
#include <utility>

#include "engine/image/sprite.h"
#include "engine/reactive/reactive.h"

namespace Vekora {

/// What a list of quests shows of one. The icon is not saved.
class VekQuestInfo {
public:
    static void Describe(Engine::TypeOf<VekQuestInfo>& type);

    VekQuestInfo() = default;
    VekQuestInfo(const Engine::Ref<Engine::Sprite>& icon, std::string description, bool isHide)
        : icon(icon), description(std::move(description)), isHide(isHide) {}

    Engine::Ref<Engine::Sprite> Icon() const { return icon; }
    const std::string& Description() const { return description; }
    /// The quest is not to be listed.
    bool IsHide() const { return isHide; }

    bool operator==(const VekQuestInfo&) const = default;

private:
    Engine::Ref<Engine::Sprite> icon;
    std::string description;
    bool isHide = false;
};

/// What a quest is worth; granting it is up to the game. A change in here reaches the file with the quest's next save.
class VekQuestReward {
public:
    static void Describe(Engine::TypeOf<VekQuestReward>& type);

    Engine::Reactive<bool> IsCollected() const { return isCollected; }
    void SetIsCollected(const Engine::Reactive<bool>& value) { isCollected = value; }
    Engine::Reactive<int> Currency() const { return currency; }
    void SetCurrency(const Engine::Reactive<int>& value) { currency = value; }

private:
    Engine::Reactive<bool> isCollected;
    Engine::Reactive<int> currency;
};

}  // namespace Vekora
