/*
 * Publishes the colour and its opacity as separate properties, both through setters, so a
 * described alpha is clamped and overwrites the colour's own.
 */
#include "engine/ui/graphic.h"

namespace Engine {

void Graphic::Describe(TypeOf<Graphic>& type) {
    type.Abstract()
        .Property("alpha", &Graphic::Alpha, &Graphic::SetAlpha)
        .Property("color", &Graphic::GetColor, &Graphic::SetColor)
        .Field("blocksRays", &Graphic::blocksRays);
}

}  // namespace Engine
