/*
 * Turns how far runners have come along z into places and writes them to texts. PositionRankSystem
 * lists its runners in OnCreated, and the routine started in OnReady then ranks a copy of that
 * list again and again. RankTextUpdater gathers its opponents once, in OnReady, and re-sorts that
 * same list on a timer.
 */
#include "game/race/ranks.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/time/timers.h"
#include "engine/ui/text.h"
#include "engine/world/world.h"
#include "game/race/ai_controller.h"

namespace Vekora::Brisko {

using Engine::Ref;
using Engine::SceneObject;

void PositionRankSystem::Describe(Engine::TypeOf<PositionRankSystem>& type) {
    type.Field("_PlayerRankText", &PositionRankSystem::_PlayerRankText)
        .Field("_AI1RankText", &PositionRankSystem::_AI1RankText)
        .Field("_AI2RankText", &PositionRankSystem::_AI2RankText)
        .Field("_allCharacters", &PositionRankSystem::_allCharacters);
}

void PositionRankSystem::OnCreated() {
    for (const Ref<SceneObject>& character : _allCharacters) {
        const std::string& name = character->GetTransform().Root().Name();
        // Checked before the insert, so a name can only clash with a runner further up the list.
        if (std::ranges::count(_characters, name, &Character::first) > 0) {
            throw std::invalid_argument(fmt::format("Two runners are named \"{}\"", name));
        }
        _characters.emplace_back(name, character);
    }
}

Engine::Routine PositionRankSystem::KeepRanking() {
    for (;;) {
        co_await Engine::Delay(0.1);
        Rank();
    }
}

void PositionRankSystem::Rank() {
    // The sort works on a copy, so _characters stays in the order of the list. Sorted in place,
    // runners that draw level would keep their last places instead.
    std::vector<Character> order = _characters;
    std::ranges::stable_sort(order, std::ranges::greater(), [](const Character& character) {
        return character.second->GetTransform().Root().Position().z;
    });
    // The root's z decides the order, but the object's own tag decides the text. Of three runners
    // at z 40, 55 and 10, the one at 55 gets "1 / 3".
    for (int place = 1; const auto& [name, character] : order) {
        const std::string text = fmt::format("{} / {}", place++, _allCharacters.size());
        if (character->Tag() == "Player") _PlayerRankText->SetValue(text);
        if (character->Tag() == "AI1") _AI1RankText->SetValue(text);
        if (character->Tag() == "AI2") _AI2RankText->SetValue(text);
    }
}

void RankTextUpdater::Describe(Engine::TypeOf<RankTextUpdater>& type) {
    type.Field("rankText", &RankTextUpdater::rankText).Field("mainCharacter", &RankTextUpdater::mainCharacter);
}

void RankTextUpdater::OnReady() {
    for (const auto& opponent : Engine::World::FindAll<AIController>())
        characters.emplace_back(opponent->GetSceneObject());
    Engine::Timers::Every(this, 1, [this] { Rank(); });
}

void RankTextUpdater::Rank() {
    std::ranges::sort(characters, {},
                      [](const Ref<SceneObject>& character) { return character->GetTransform().Position().z; });
    const auto found = std::ranges::find(characters, mainCharacter);
    // Ascending order puts the leader last: with three opponents, index 2 gives 3 - 2 = 1 and
    // index 0 gives 3. A mainCharacter outside the list has index -1 and so gets 4.
    const auto index = found == characters.end() ? -1 : found - characters.begin();
    rankText->SetValue(fmt::format("Player:{}", std::ssize(characters) - index));
}

}  // namespace Vekora::Brisko
