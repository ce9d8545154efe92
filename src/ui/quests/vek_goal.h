#pragma once

#include <string>

#include "config/assets/vek_custom_asset_config_base.h"
#include "core/interfaces.h"
#include "engine/reactive/event.h"
#include "engine/reactive/reactive.h"

namespace Vekora {

class IVekGoal : public virtual IVekConstructible {
public:
    virtual Engine::Reactive<bool>& IsCompleted() = 0;
    virtual void SetIsCompleted(const Engine::Reactive<bool>& value) = 0;
    virtual Engine::Reactive<int>& CurrentAmount() = 0;
    virtual void SetCurrentAmount(const Engine::Reactive<int>& value) = 0;
    virtual Engine::Reactive<int>& RequiredAmount() = 0;
    virtual void SetRequiredAmount(const Engine::Reactive<int>& value) = 0;
    virtual Engine::Reactive<std::string>& Description() = 0;
    virtual void SetDescription(const Engine::Reactive<std::string>& value) = 0;
    /// What the player reads, which is not the name of the asset.
    virtual Engine::Reactive<std::string>& Name() = 0;
    virtual void SetName(const Engine::Reactive<std::string>& value) = 0;

    virtual Engine::Event<IVekGoal&>& OnCompleted() = 0;
    /// Raised at each `Evaluate`.
    virtual Engine::Event<IVekGoal&>& OnUpdate() = 0;

    /// The current amount over the required one. It may exceed 1, and is not finite when nothing is required.
    virtual float EvaluatePercent() = 0;
    /// Does nothing when the goal is completed already.
    virtual void Complete() = 0;
    /// Announces an update, and completes the goal if the amount is reached.
    virtual void Evaluate() = 0;
    /// Completes the goal whatever its amount, and announces the skip.
    virtual void Skip() = 0;
};

/// Saved progress towards an amount. A subclass counts by setting `CurrentAmount` and calling `Evaluate`.
class VekGoal : public VekCustomAssetConfigBase, public virtual IVekGoal {
public:
    static void Describe(Engine::TypeOf<VekGoal>& type);

    Engine::Reactive<bool>& IsCompleted() final { return isCompleted; }
    void SetIsCompleted(const Engine::Reactive<bool>& value) final { ReplaceSavedValue(isCompleted, value); }
    Engine::Reactive<int>& CurrentAmount() final { return currentAmount; }
    void SetCurrentAmount(const Engine::Reactive<int>& value) final { ReplaceSavedValue(currentAmount, value); }
    Engine::Reactive<int>& RequiredAmount() final { return requiredAmount; }
    void SetRequiredAmount(const Engine::Reactive<int>& value) final { ReplaceSavedValue(requiredAmount, value); }
    Engine::Reactive<std::string>& Description() final { return description; }
    void SetDescription(const Engine::Reactive<std::string>& value) final { ReplaceSavedValue(description, value); }
    Engine::Reactive<std::string>& Name() final { return goalName; }
    void SetName(const Engine::Reactive<std::string>& value) final { ReplaceSavedValue(goalName, value); }

    Engine::Event<IVekGoal&>& OnCompleted() final { return onCompleted; }
    Engine::Event<IVekGoal&>& OnUpdate() final { return onUpdate; }

    /// Opens the goal and announces its start. The progress that it has made still counts.
    void Construct(const Dependencies& deps) override;
    float EvaluatePercent() override;
    void Complete() override;
    void Evaluate() override;
    void Skip() override;

protected:
    VekGoal() = default;

    void RegisterEventHandlers() override;

private:
    Engine::Reactive<std::string> goalName, description;
    Engine::Reactive<int> requiredAmount, currentAmount;
    Engine::Reactive<bool> isCompleted;
    Engine::Event<IVekGoal&> onCompleted, onUpdate;
};

}  // namespace Vekora
