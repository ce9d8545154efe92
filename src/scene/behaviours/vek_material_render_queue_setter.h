#pragma once

#include "engine/world/behaviour.h"

namespace Vekora {

class IVekMaterialRenderQueueSetter {
public:
    virtual ~IVekMaterialRenderQueueSetter() = default;

    virtual int Value() const = 0;
    /// Takes effect at once.
    virtual void SetValue(int value) = 0;
};

/// Gives the renderers on and below its object a place in the drawing order, before its first frame and whenever the
/// value is set. Each gets its own copy of its first material for that.
class VekMaterialRenderQueueSetter : public Engine::Behaviour, public virtual IVekMaterialRenderQueueSetter {
public:
    static void Describe(Engine::TypeOf<VekMaterialRenderQueueSetter>& type);

    int Value() const override { return value; }
    void SetValue(int queue) override;

protected:
    void OnReady() override { UpdateValue(Value()); }
    virtual void UpdateValue(int queue);

private:
    int value = 3002;
    bool isIncludeSelf = true;
    bool isIncludeChildren = true;  ///< These include the object's own renderer, whatever `isIncludeSelf` says.
    bool isIncludeChildrenInactiveRenderers = false;
};

}  // namespace Vekora
