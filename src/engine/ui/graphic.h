#pragma once

#include "engine/ui/rect_transform.h"
#include "engine/world/behaviour.h"

namespace Engine {

/// What a canvas draws in the rectangle of its object.
class Graphic : public Behaviour {
public:
    static void Describe(TypeOf<Graphic>& type);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    /// The opacity of that colour.
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = Clamp01(value); }

    /// Whether its rectangle stops a pointer, however transparent it is.
    bool BlocksRays() const { return blocksRays; }
    void SetBlocksRays(bool value) { blocksRays = value; }

protected:
    explicit Graphic(bool blocksRays) : blocksRays(blocksRays) {}

private:
    Color color;
    bool blocksRays;
};

}  // namespace Engine
