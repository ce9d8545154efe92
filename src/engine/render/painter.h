#pragma once

#include <memory>

#include "engine/image/bitmap.h"

namespace Engine {

/// Draws the frame: the shown camera's scene with smooth edges, and the `Overlay` on top. It needs a current OpenGL ES
/// context for all its life, and takes the shapes of `DebugDraw`.
class Painter {
public:
    Painter();
    Painter(const Painter&) = delete;
    ~Painter();

    /// Into the context's own framebuffer, at `Screen::Size`.
    void Paint();
    /// What has been painted and not yet presented.
    static Bitmap ReadPixels();

private:
    struct State;

    std::shared_ptr<State> state;
};

}  // namespace Engine
