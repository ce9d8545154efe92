#pragma once

#include "engine/world/behaviour.h"

namespace Vekora::AI {

/// Chooses where one character, its owner, goes next. It moves nothing: whatever drives the character heads for
/// `TargetPosition` and asks whether it has arrived.
class IVekAITargetController {
public:
    virtual ~IVekAITargetController() = default;

    virtual Engine::Ref<Engine::Transform> Owner() const = 0;
    virtual Engine::Ref<Engine::Transform> Target() const = 0;
    virtual Engine::Vector3 TargetPosition() const = 0;

    virtual void Initialize(const Engine::Ref<Engine::Transform>& owner) = 0;
    /// Aims at where `Target` is now, and returns it. Without one nothing changes.
    virtual Engine::Ref<Engine::Transform> GoToLast() = 0;
    /// Chooses a new target, and returns it if there is one at once.
    virtual Engine::Ref<Engine::Transform> GoToNext() = 0;
    /// Aims at a free point; `Target` stays.
    virtual void GoToPosition(Engine::Vector3 position) = 0;
    /// Whether the owner is nearer than that, heights aside.
    virtual bool IsReachedToTargetPosition(float stoppingDistance) = 0;
};

enum class VekAITargetMode { MoveTargetWithoutNotice, RandomTarget, SequentialRandomTarget };
void Describe(Engine::TypeOf<VekAITargetMode>& type);

/// Marks a place that the random choosers may pick.
class VekAITargetPoint : public Engine::Behaviour {
public:
    bool IsEmpty() const { return isEmpty; }
    void SetIsEmpty(bool value) { isEmpty = value; }

private:
    bool isEmpty = true;
};

class VekAITargetControllerBase : public Engine::Behaviour, public virtual IVekAITargetController {
public:
    static void Describe(Engine::TypeOf<VekAITargetControllerBase>& type);

    Engine::Ref<Engine::Transform> Owner() const final { return owner; }
    Engine::Ref<Engine::Transform> Target() const final { return target; }
    Engine::Vector3 TargetPosition() const final { return targetPosition; }

    void Initialize(const Engine::Ref<Engine::Transform>& value) override { SetOwner(value); }
    Engine::Ref<Engine::Transform> GoToLast() override = 0;
    Engine::Ref<Engine::Transform> GoToNext() override = 0;
    bool IsReachedToTargetPosition(float stoppingDistance) override;
    void GoToPosition(Engine::Vector3 position) override { SetTargetPosition(position); }

protected:
    void SetOwner(const Engine::Ref<Engine::Transform>& value) { owner = value; }
    void SetTarget(const Engine::Ref<Engine::Transform>& value) { target = value; }
    void SetTargetPosition(Engine::Vector3 value) { targetPosition = value; }

    /// Makes it the target and aims at where it is now; an empty one changes nothing. Returns its argument.
    Engine::Ref<Engine::Transform> AimAt(const Engine::Ref<Engine::Transform>& value);
    float HorizontalDistanceTo(Engine::Vector3 point) const;

private:
    Engine::Ref<Engine::Transform> owner, target;
    Engine::Vector3 targetPosition;
};

}  // namespace Vekora::AI
