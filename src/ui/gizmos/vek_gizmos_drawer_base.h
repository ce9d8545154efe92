#pragma once

#include "engine/world/behaviour.h"

namespace Vekora::Gizmos {

/// Decides when a component draws in editor mode; `OnGizmos` says what. It never draws in an ordinary run.
class VekGizmosDrawerBase : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<VekGizmosDrawerBase>& type);

    bool IsDrawGizmos() const { return isDrawGizmos; }
    void SetIsDrawGizmos(bool value) { isDrawGizmos = value; }
    /// Whether it draws only while its object is selected.
    bool IsDrawGizmosWhenSelected() const { return isDrawGizmosWhenSelected; }
    void SetIsDrawGizmosWhenSelected(bool value) { isDrawGizmosWhenSelected = value; }

    /// Draws with `Engine::DebugDraw`.
    virtual void OnGizmos() = 0;

protected:
    void OnEditorDraw() override;
    void OnEditorDrawSelected() override;

private:
    bool isDrawGizmos = true;
    bool isDrawGizmosWhenSelected = true;
};

}  // namespace Vekora::Gizmos
