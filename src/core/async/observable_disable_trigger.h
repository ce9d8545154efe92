#pragma once

#include "engine/reactive/stream.h"
#include "engine/world/behaviour.h"

namespace Vekora {

/// Tells of its own deactivations as a stream, which completes when the component is destroyed.
class ObservableDisableTrigger : public Engine::Behaviour {
public:
    Engine::Stream<Engine::Unit> OnDeactivatedAsObservable() const { return deactivations.AsStream(); }

protected:
    void OnDestructed() override { deactivations.Complete(); }
    void OnDeactivated() override { deactivations.Emit({}); }

private:
    Engine::Subject<Engine::Unit> deactivations;
};

}  // namespace Vekora
