#pragma once

#include "engine/render/gl/programs.h"
#include "engine/render/gl/uploads.h"
#include "engine/render/overlay.h"

namespace Engine::Gl {

/// Draws an `Overlay` over what is in the bound framebuffer.
class OverlayPass {
public:
    OverlayPass(Programs& programs, TextureUploads& textures);

    void Draw(const Overlay& overlay, Vector2 screenSize);

private:
    Programs& programs;
    TextureUploads& textures;
    TextureCopy white;
    Geometry geometry;
};

}  // namespace Engine::Gl
