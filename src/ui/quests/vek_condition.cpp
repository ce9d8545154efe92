/*
 * Gives a condition its quest: the first dependency that is an `IVekQuest` is taken and later ones
 * are ignored. Without one, it only logs an error.
 */
#include "ui/quests/vek_condition.h"

#include <fmt/format.h>

#include "engine/log/log.h"
#include "ui/quests/vek_quest.h"

namespace Vekora {

void VekCondition::Construct(const Dependencies& deps) {
    for (const Engine::Ref<Engine::Object>& given : deps) {
        if (const auto found = given.As<IVekQuest>()) return SetQuest(found);
    }
    Engine::Log::Error(fmt::format("{} not constructed. Can't find Quest!", GetType().FullName()), this);
}

}  // namespace Vekora
