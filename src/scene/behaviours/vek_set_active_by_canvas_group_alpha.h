#pragma once

#include "engine/ui/canvas.h"
#include "engine/world/behaviour.h"

namespace Vekora {

/// Keeps its object active exactly while a canvas group's alpha is above 0. It goes on watching while inactive.
class VekSetActiveByCanvasGroupAlpha : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<VekSetActiveByCanvasGroupAlpha>& type);

protected:
    /// The one that was set, or else that of its own object.
    virtual Engine::Ref<Engine::CanvasGroup> CanvasGroup();
    void OnReady() override { RegisterEventHandlers(); }
    virtual void RegisterEventHandlers();

private:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
};

}  // namespace Vekora
