#pragma once

#include "core/interfaces.h"
#include "engine/assets/data_asset.h"
#include "engine/reactive/event.h"

namespace Vekora {

class IVekQuest;

class IVekCondition : public virtual IVekConstructible {
public:
    /// Raised when the condition becomes true.
    virtual Engine::Event<IVekCondition&>& OnMet() = 0;
    /// Whether it holds now.
    virtual bool Check() = 0;
};

/// Something that must hold before a quest starts. A subclass answers `Check`, and calls `InvokeOnMet` when the answer
/// turns true. Nothing of it is saved.
class VekCondition : public Engine::DataAsset, public virtual IVekCondition {
public:
    Engine::Event<IVekCondition&>& OnMet() final { return onMet; }
    /// Belongs to the first quest among `deps` from now on. Without one it logs an error and stays as it is.
    void Construct(const Dependencies& deps) override;

protected:
    const Engine::Ref<IVekQuest>& Quest() const { return quest; }
    void SetQuest(const Engine::Ref<IVekQuest>& value) { quest = value; }

    virtual void InvokeOnMet() { onMet.Raise(*this); }

private:
    Engine::Event<IVekCondition&> onMet;
    Engine::Ref<IVekQuest> quest;
};

}  // namespace Vekora
