/*
 * Connects an SDL window to the application through two phases. In the platform phase it empties
 * SDL's event queue, turning events into input, screen size, pause or quit, and then checks
 * whether a signal has come; in the draw phase it paints, presents and counts the frame.
 * `OpenWindow` builds the window first and then registers the callbacks, which hold a reference to
 * it, so a constructor that throws leaves nothing registered.
 */
#include "engine/platform/window.h"

#include <atomic>
#include <csignal>
#include <optional>
#include <utility>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/application/application.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/object/per_run.h"
#include "engine/platform/rumble.h"
#include "engine/platform/surface.h"
#include "engine/platform/url_opener.h"
#include "engine/render/painter.h"

namespace Engine {
namespace {

/// Notes SIGINT and SIGTERM while it exists.
class QuitSignals {
public:
    // `std::signal` returns the handler it replaces, which the destructor puts back.
    QuitSignals() : interrupt(std::signal(SIGINT, &Note)), terminate(std::signal(SIGTERM, &Note)) {}
    QuitSignals(const QuitSignals&) = delete;
    ~QuitSignals() {
        std::signal(SIGINT, interrupt);
        std::signal(SIGTERM, terminate);
    }

    // Reading clears the flag, so signals that arrive between two calls make one quit request.
    static bool Take() { return hasCome.exchange(false); }

private:
    // A signal handler may do very little safely, so this just sets the flag and leaves the
    // quitting to `TakeEvents`.
    static void Note(int) { hasCome = true; }

    static inline std::atomic<bool> hasCome = false;
    void (*interrupt)(int);
    void (*terminate)(int);
};

/// Logs the frame rate at its end.
class FrameMeter {
public:
    FrameMeter() = default;
    FrameMeter(const FrameMeter&) = delete;
    ~FrameMeter() {
        // Without two successive frames there is no interval, and the rate would divide by zero.
        if (total <= Duration::zero()) return;
        Log::Information(fmt::format("Drew {} frames in {:.1f} s: {:.1f} a second, the longest in {:.0f} ms", frames,
                                     ToSeconds(total), frames / ToSeconds(total), ToSeconds(longest) * 1000));
    }

    void CountFrame() {
        const Duration now = Clock().Now();
        // Counts intervals: the first frame, or the first after `Interrupt`, just sets the start.
        // Frames at 0, 16 and 33 ms give 2 frames in 33 ms, the longest 17 ms.
        if (const std::optional<Duration> before = std::exchange(previous, now)) {
            ++frames;
            total += now - *before;
            longest = std::max(longest, now - *before);
        }
    }
    /// The time until the next frame does not count.
    void Interrupt() { previous.reset(); }

private:
    std::optional<Duration> previous;
    Duration total{}, longest{};
    int frames = 0;
};

void ReportKey(std::optional<Key> key, bool isDown) {
    if (key) (isDown ? InputQueue::PressKey : InputQueue::ReleaseKey)(*key);
}

std::optional<Key> KeyOfButton(Uint8 button) {
    if (button == SDL_BUTTON_LEFT) return Key::LeftMouse;
    if (button == SDL_BUTTON_RIGHT) return Key::RightMouse;
    return {};
}

std::optional<Key> KeyOfKeyboard(SDL_Keycode code) {
    return code == SDLK_LCTRL ? Key::LeftControl : KeyOfCharacter(code);
}

class Window {
public:
    Window(Application& app, const std::string& title) : app(app), surface(title, Screen::DefaultSize) {
        // The real size can differ from the default on a small or dense display.
        Screen::SetSize(surface.PixelSize());
    }

    void TakeEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) Take(event);
        if (QuitSignals::Take()) App::RequestQuit();
    }

    void Draw() {
        painter.Paint();
        surface.Present(App::FramePacing().verticalSyncCount);
        // Counted after `Present`, so that a wait for the display falls within the measured
        // interval.
        meter.CountFrame();
    }

    Rumble rumble;

private:
    void Take(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING: return App::RequestQuit();
            case SDL_APP_WILLENTERBACKGROUND: return Pause();
            case SDL_APP_DIDENTERFOREGROUND: return app.SetPaused(false);
            case SDL_WINDOWEVENT: return Take(event.window);
            case SDL_MOUSEMOTION: return MoveMouse(event.motion.x, event.motion.y);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // The position goes first, so that the press or release happens where the pointer
                // is now.
                MoveMouse(event.button.x, event.button.y);
                return ReportKey(KeyOfButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
            case SDL_KEYDOWN:
            case SDL_KEYUP: return ReportKey(KeyOfKeyboard(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            case SDL_FINGERDOWN: return ReportFinger(event.tfinger, InputQueue::PressFinger);
            case SDL_FINGERMOTION: return ReportFinger(event.tfinger, InputQueue::MoveFinger);
            case SDL_FINGERUP: return ReportFinger(event.tfinger, InputQueue::LiftFinger);
            default: return;
        }
    }

    void Take(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED: return Screen::SetSize(surface.PixelSize());
            // Releases may go to another window from here on, which would leave keys held down.
            case SDL_WINDOWEVENT_FOCUS_LOST: return InputQueue::CancelAll();
            case SDL_WINDOWEVENT_MINIMIZED: return Pause();
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_FOCUS_GAINED: return app.SetPaused(false);
            default: return;
        }
    }

    void Pause() {
        InputQueue::CancelAll();
        meter.Interrupt();
        app.SetPaused(true);
    }

    // Half a unit aims at the middle of the pixel: in a window 100 high with as many pixels, y = 0
    // becomes 99.5 from the bottom.
    void MoveMouse(int x, int y) { InputQueue::MoveMouse(surface.ToPixels(Vector2(x, y) + 0.5f)); }

    static void ReportFinger(const SDL_TouchFingerEvent& finger, void (*report)(int, Vector2)) {
        // A touchpad is not on the screen, and is heard as the mouse.
        if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
        // SDL gives fractions of the window from the top left. With a screen 2000 high, y = 0.25
        // becomes 1500 from the bottom. The mask keeps the id within a non-negative `int`.
        report(static_cast<int>(finger.fingerId & 0x7FFFFFFF), Vector2(finger.x, 1 - finger.y) * Screen::Size());
    }

    Application& app;
    QuitSignals signals;
    // Declared before the painter and so destroyed after it, which keeps the OpenGL context alive
    // until the painter is gone.
    Surface surface;
    Painter painter;
    FrameMeter meter;
};

PerRun<std::optional<Window>> current;

}  // namespace

void OpenWindow(Application& app, const std::string& title) {
    Window& window = current->emplace(app, title);
    app.During(Phase::Platform, [&window] { window.TakeEvents(); });
    app.During(Phase::Draw, [&window] { window.Draw(); });
    Haptics::SetPlayer([&window](HapticKind kind) { window.rumble.Play(kind); });
    UrlOpener::SetOpener([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(fmt::format("Cannot open \"{}\": {}", url, SDL_GetError()));
    });
}

}  // namespace Engine
