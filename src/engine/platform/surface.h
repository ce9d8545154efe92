#pragma once

#include <memory>
#include <string>

#include "engine/maths/maths.h"

struct SDL_Window;

namespace Engine {

/// A window of the platform with its OpenGL ES 3.0 context, which is current from the start.
class Surface {
public:
    /// The window has that size, or as much of it in the same proportions as fits the display. Without a display or
    /// without such a context it throws a description of one line.
    Surface(const std::string& title, glm::ivec2 size);

    /// In pixels, of which a dense display has several to each unit of the window's own measure.
    Vector2 PixelSize() const;
    /// From the window's own measure, which starts at the top left, to pixels from the bottom left.
    Vector2 ToPixels(Vector2 point) const;

    /// Shows what has been drawn, after that many refreshes of the display.
    void Present(int verticalSyncCount);

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    int syncCount = -1;
};

}  // namespace Engine
