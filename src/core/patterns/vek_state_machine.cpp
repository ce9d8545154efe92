#include "core/patterns/vek_state_machine.h"

#include <stdexcept>

namespace Vekora::Patterns {

void VekStateMachine::AddState(std::unique_ptr<VekState> instance) {
    if (!instance) throw std::invalid_argument("instance: The argument is missing");
    const VekState& state = *instance;
    states.try_emplace(typeid(state), std::move(instance));
}

void VekStateMachine::ChangeState(std::type_index stateClass) {
    const auto found = states.find(stateClass);
    if (found == states.end()) return;
    VekState& next = *found->second;  // `Exit` may add states, which would leave `found` dangling.
    if (currentState) currentState->Exit();
    currentState = &next;
    next.Enter();
}

void VekStateMachine::Update() {
    if (currentState) currentState->Update();
}

}  // namespace Vekora::Patterns
