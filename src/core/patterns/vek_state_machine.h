#pragma once

#include <concepts>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Vekora::Patterns {

class VekStateMachine;

class VekState {
public:
    virtual ~VekState() = default;

    virtual void Enter() = 0;
    virtual void Exit() = 0;
    virtual void Update() = 0;

protected:
    explicit VekState(VekStateMachine* stateMachine) : stateMachine(stateMachine) {}

    /// Whatever the state was given: the machine never sets it.
    VekStateMachine* StateMachine() const { return stateMachine; }
    void SetStateMachine(VekStateMachine* value) { stateMachine = value; }

private:
    VekStateMachine* stateMachine;
};

/// Owns one state of each class and is in at most one of them. Its owner drives it with `Update`.
class VekStateMachine {
public:
    VekStateMachine() = default;
    VekStateMachine(const VekStateMachine&) = delete;

    /// Null until the first `ChangeState`.
    VekState* CurrentState() const { return currentState; }

    /// Files the state under its run-time class. The first state of a class stays.
    void AddState(std::unique_ptr<VekState> instance);
    template <std::derived_from<VekState> T>
    void AddState() {
        if (!states.contains(typeid(T))) AddState(std::make_unique<T>());
    }

    /// Leaves the current state and enters that of class `T`, even if they are the same. Without a state of that
    /// class it does nothing.
    template <std::derived_from<VekState> T>
    void ChangeState() {
        ChangeState(typeid(T));
    }

    void Update();

protected:
    void SetCurrentState(VekState* value) { currentState = value; }

private:
    void ChangeState(std::type_index stateClass);

    std::unordered_map<std::type_index, std::unique_ptr<VekState>> states;
    VekState* currentState = nullptr;
};

}  // namespace Vekora::Patterns
