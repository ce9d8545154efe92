#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/world/behaviour.h"

namespace Engine {
class Text;
}

namespace Vekora::Brisko {

/// Writes each runner's place, as "2 / 3", ten times a second. Runners that are level keep the order of the list.
class PositionRankSystem : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<PositionRankSystem>& type);

private:
    using Character = std::pair<std::string, Engine::Ref<Engine::SceneObject>>;

    /// Two runners whose roots have the same name are an error.
    void OnCreated() override;
    void OnReady() override { StartRoutine(KeepRanking()); }
    Engine::Routine KeepRanking();
    void Rank();

    Engine::Ref<Engine::Text> _PlayerRankText, _AI1RankText, _AI2RankText;
    std::vector<Engine::Ref<Engine::SceneObject>> _allCharacters;
    std::vector<Character> _characters;  ///< Each by the name of its root.
};

/// Writes the place of one opponent among all opponents, as "Player:2", once a second.
class RankTextUpdater : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<RankTextUpdater>& type);

protected:
    void OnReady() override;

private:
    void Rank();

    Engine::Ref<Engine::Text> rankText;
    Engine::Ref<Engine::SceneObject> mainCharacter;
    std::vector<Engine::Ref<Engine::SceneObject>> characters;
};

}  // namespace Vekora::Brisko
