/*
 * Checks the engine where it meets the platform: SDL events, process signals, links handed to an
 * opener, and the program itself run as a child process. The window tests push events first and
 * let frames pass afterwards, because the engine takes them in while it runs. The outcome is read
 * from the input state, the probe's journal or logged messages.
 */
#include "engine/platform/window.h"

#include <csignal>
#include <cstdio>

#include <SDL.h>
#include <fmt/format.h>
#include <sys/wait.h>

#include "engine/input/input.h"
#include "engine/platform/haptics.h"
#include "engine/platform/url_opener.h"
#include "support/engine_test.h"
#include "support/probe.h"

namespace {

using namespace Engine;
using namespace Testing;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class InAWindow : public BootedTest {
protected:
    void Prepare(Application& application) override { OpenWindow(application, "Test"); }

    static void Send(SDL_Event event) { SDL_PushEvent(&event); }
    static void SendToWindow(Uint8 what) { Send({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }
};

TEST_F(InAWindow, EveryClickAndEveryTouchBeginsOnceWhereItWasMade) {
    // Everything is queued before the first frame. Taken in all at once, the two clicks would look
    // like one press, so the engine has to spread them over frames, and the loop below leaves ten
    // for that.
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        Send({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = 100, .y = 60}});
    }
    for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
        Send({.tfinger = {.type = type, .fingerId = -1, .x = 0.5f, .y = 0.75f}});
    }
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_3}}});

    std::vector<Vector3> presses;
    for (int frame = 0; frame < 10; ++frame) {
        Frames();
        if (Input::WasPressed(Key::LeftMouse)) presses.emplace_back(Input::MousePosition(), 0);
    }
    // SDL counts y from the top and the engine from the bottom: 960 - 60 = 900. Touches come as
    // fractions, so 0.5 and 0.75 give 270 and 960 - 720 = 240.
    EXPECT_THAT(presses, ElementsAre(IsNear({100, 900, 0}, 1), IsNear({100, 900, 0}, 1), IsNear({270, 240, 0})));
    EXPECT_TRUE(Input::IsHeld(Key::Digit3));

    // No key release was sent, so losing the focus is what has to let go of the key.
    SendToWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    Frames();
    EXPECT_FALSE(Input::IsHeld(Key::Digit3));
    Haptics::Play(HapticKind::HeavyImpact);  // Silent where there is no device.
}

TEST_F(InAWindow, MinimisingPausesUntilItIsRestored) {
    Spawn<Probe>("P");
    Frames();
    // Empties the journal of what the start and the first frame left in it.
    Probe::TakeJournal();
    SendToWindow(SDL_WINDOWEVENT_MINIMIZED);
    Frames(3);
    // A single entry for three frames: the pause is told once and no frame reaches the object.
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("P.Paused"));
    SendToWindow(SDL_WINDOWEVENT_RESTORED);
    Frames();
    EXPECT_THAT(Probe::TakeJournal(), testing::IsSupersetOf({"P.Resumed", "P.Frame"}));
}

TEST_F(InAWindow, ClosingItAndEitherSignalEndTheLoop) {
    // The signals are raised in the test process itself, so without the application's handlers the
    // default action would end the whole run.
    const std::function<void()> causes[] = {[] { Send({.type = SDL_QUIT}); }, [] { std::raise(SIGINT); },
                                            [] { std::raise(SIGTERM); }};
    for (const auto& cause : causes) {
        Frames(2);
        cause();
        Clock clock;
        // Returns only when the loop ends. Both frames were drawn before, so a total of 2 shows
        // that the loop stopped without drawing another.
        app->Run(clock);
        Restart();
        EXPECT_THAT(TakeInformation(), Contains(HasSubstr("Drew 2 frames")));
    }
}

using Platform = BootedTest;

TEST_F(Platform, OnlyTextWithASchemeReachesTheOpener) {
    Texts opened;
    // Stands in for the system's opener, so the test starts no other program.
    UrlOpener::SetOpener([&opened](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"market://details?id=a;b", "--manual", "/etc/passwd", ":", ""}) UrlOpener::Open(url);
    EXPECT_THAT(opened, ElementsAre("market://details?id=a;b"));
    EXPECT_EQ(TakeProblems().size(), 4U);
}

TEST_F(Platform, TheProgramSaysInOneLineWhyItCannotStart) {
    const auto run = [this](const char* arguments) {
        // Without the display variables the program finds no screen, even on a desktop. The
        // arguments are left unquoted so that the shell splits them, and 2>&1 puts error messages
        // into the text that is read.
        const std::string command = fmt::format(
            "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME='{}' timeout 20 '{}' {} 2>&1",
            DataFile("").parent_path().string(), (ShippedAssetFolder().parent_path() / "brisko").string(), arguments);
        std::FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        // An int, because EOF has to differ from every character.
        for (int letter = 0; (letter = std::fgetc(pipe)) != EOF;) output += static_cast<char>(letter);
        // Waits for the child to end. A hanging one is stopped after 20 seconds and reported by
        // timeout as 124, which fails the checks for 1 and 0.
        const int status = pclose(pipe);
        return std::pair(WEXITSTATUS(status), output);
    };
    // The first entry names std::pair to give the list its type, which the bare braces after it
    // cannot do.
    for (const auto& [arguments, reason] : {std::pair("", "no display"),
                                            {"--fast", "Unknown option"},
                                            {"--scene", "needs a file"},
                                            {"--scene Nowhere.json", "no scene file"}}) {
        const auto [status, output] = run(arguments);
        EXPECT_EQ(status, 1);
        EXPECT_THAT(output, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
    EXPECT_THAT(run("--help"), testing::Pair(0, testing::AllOf(HasSubstr("--scene FILE"), HasSubstr("--editor"))));
}

}  // namespace
