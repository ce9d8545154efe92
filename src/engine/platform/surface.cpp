#include "engine/platform/surface.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <SDL.h>
#include <fmt/format.h>

namespace Engine {
namespace {

[[noreturn]] void Fail(const char* what) { throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError())); }

constexpr const char* NoDrawing = "There is no usable OpenGL ES 3.0 to draw with";

glm::ivec2 Fitted(glm::ivec2 size) {
    constexpr int frameHeight = 48;  // For a title bar.
    SDL_Rect room;
    const bool isRealDisplay = std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen";
    if (!isRealDisplay || SDL_GetDisplayUsableBounds(0, &room) != 0 || (size.x <= room.w && size.y <= room.h))
        return size;
    const Vector2 share = Vector2(room.w, room.h - frameHeight) / Vector2(size);
    return glm::max(round(Vector2(size) * std::min(share.x, share.y)), 1.0f);
}

/// X11 answers a context that cannot be made by ending the process with a page of codes. With a handler that lets the
/// error pass, the call just fails, and we can say why.
void SurviveX11Errors() {
    using Handler = int (*)(void* display, void* error);
    static void* const library = SDL_LoadObject("libX11.so.6");
    void* const setHandler = library ? SDL_LoadFunction(library, "XSetErrorHandler") : nullptr;
    if (setHandler) reinterpret_cast<Handler (*)(Handler)>(setHandler)([](void*, void*) { return 0; });
}

SDL_Window* NewWindow(const std::string& title, glm::ivec2 size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail(NoDrawing);
    return window;
}

}  // namespace

Surface::Video::Video() {
    // Left to itself the library would settle for a window that nobody can see. SDL_VIDEODRIVER may still ask for one.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    // Every press counts once, also the one that gives the window the focus.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SurviveX11Errors();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    SDL_StopTextInput();
}

Surface::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Surface::Surface(const std::string& title, glm::ivec2 size)
    : window(NewWindow(title, Fitted(size)), &SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), &SDL_GL_DeleteContext) {
    if (!context) Fail(NoDrawing);
}

Vector2 Surface::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

Vector2 Surface::ToPixels(Vector2 point) const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    const Vector2 share = point / Vector2(glm::max(size, 1));
    return Vector2(share.x, 1 - share.y) * PixelSize();
}

void Surface::Present(int verticalSyncCount) {
    const int wanted = std::max(verticalSyncCount, 0);
    if (std::exchange(syncCount, wanted) != wanted) SDL_GL_SetSwapInterval(wanted);
    SDL_GL_SwapWindow(window.get());
}

}  // namespace Engine

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps a few blocks in its globals for good. Unloaded, it would take those globals along, and the
// blocks would be reported as our leaks; so under the address sanitizer no library is ever unloaded.
extern "C" int dlclose(void*) { return 0; }
// SDL loses the error text when it finds no message bus.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }  // NOLINT(*-reserved-identifier)
// The driver's shader compiler is a loaded library with thread-local variables. Where the leak check keeps track of
// such a variable's block, it takes any block that starts 16 bytes into a page for one made by an old C library, reads
// its bounds from the bytes in front of it, and crashes scanning wherever they lead: now and then a passed run ends as
// a failure. So it keeps no track of them. Nothing is missed for it, as every block that the loader makes counts as
// reachable anyway.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }  // NOLINT(*-reserved-identifier)
#endif
