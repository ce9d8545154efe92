#pragma once

namespace Engine {
class Overlay;
}

namespace Engine::Detail {

/// Adds the images and texts of every canvas to the frame's overlay.
void PaintInterface(Overlay& overlay);

}  // namespace Engine::Detail
