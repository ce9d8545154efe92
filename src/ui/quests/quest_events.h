#pragma once

#include "core/messages/vek_events.h"
#include "engine/object/ref.h"

namespace Vekora {

class IVekGoal;
class IVekQuest;

struct VekQuestEvents {
    /// The quest's conditions hold, and its first open goal has begun.
    struct OnStarted : VekBaseEvent {
        Engine::Ref<IVekQuest> Quest;
    };
    /// An open quest has evaluated its goals.
    struct OnUpdated : VekBaseEvent {
        Engine::Ref<IVekQuest> Quest;
    };
    struct OnCompleted : VekBaseEvent {
        Engine::Ref<IVekQuest> Quest;
    };
};

struct VekQuestGoalEvents {
    struct OnStarted : VekBaseEvent {
        Engine::Ref<IVekGoal> Goal;
    };
    /// The goal is being evaluated.
    struct OnUpdate : VekBaseEvent {
        Engine::Ref<IVekGoal> Goal;
    };
    /// Follows whatever the goal's quest publishes in answer to the completion.
    struct OnCompleted : VekBaseEvent {
        Engine::Ref<IVekGoal> Goal;
    };
    struct OnSkip : VekBaseEvent {
        Engine::Ref<IVekGoal> Goal;
    };
};

}  // namespace Vekora
