/*
 * Runs the built program as a child process on a virtual X display and judges it from outside, by
 * its exit status, its log and its settings file. SetUp starts the display server and learns its
 * number, which GameCommand and Click then put into the environment of what they start. Nothing
 * here can step the game's frames, so the tests poll the settings file to learn how far it has
 * come.
 */
#include <csignal>
#include <thread>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace {

using namespace Testing;
namespace fs = std::filesystem;

/// A shell command beside the test, which takes the shell's place and so gets the signals.
class Process {
public:
    explicit Process(const std::string& command) {
        // Named strings, because the argument list takes pointers to writable characters that must
        // live until the spawn returns.
        std::string shell = "sh", option = "-c", script = "exec " + command;
        const std::array<char*, 4> arguments{shell.data(), option.data(), script.data(), nullptr};
        if (posix_spawnp(&id, "sh", nullptr, nullptr, arguments.data(), environ) != 0)
            throw std::runtime_error(command);
    }
    Process(const Process&) = delete;
    ~Process() {
        if (id != 0) Stop(SIGTERM);
    }

    /// The exit status, as `waitpid` gives it. The signal 0 only waits.
    int Stop(int signal) {
        int status = 0;
        // The id becomes 0 as it is waited for, so the destructor won't signal a process that has
        // already been reaped. Call this once: kill with an id of 0 would reach the test's own
        // process group.
        kill(id, signal);
        waitpid(std::exchange(id, 0), &status, 0);
        return status;
    }

private:
    pid_t id = 0;
};

/// The real program in a real window, on a display of its own.
class Executable : public EngineTest {
protected:
    void SetUp() override {
        fs::create_directories(DataFile(""));
        const fs::path number = DataFile("display");
        // The server picks a free display itself and writes the number to its standard output,
        // here a file.
        server.emplace(
            fmt::format("Xvfb -displayfd 1 -screen 0 1200x1200x24 -nolisten tcp >'{}' 2>/dev/null", number.string()));
        // The line break marks the number as complete. Without it, a 1 could be the first half of
        // 12.
        ASSERT_TRUE(Eventually([&] { return fs::exists(number) && Engine::Files::Read(number).ends_with('\n'); }));
        display = fmt::format("DISPLAY=:{}", std::stoi(Engine::Files::Read(number)));
    }

    std::string GameCommand() const {
        // Both variables are removed so that the window opens on the X display. The log is
        // appended to, so a second run in the same test keeps the lines of the first.
        return fmt::format("env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY {} XDG_DATA_HOME='{}' '{}' 2>>'{}'", display,
                           DataFile("").string(), (Engine::ShippedAssetFolder().parent_path() / "brisko").string(),
                           DataFile("log").string());
    }

    /// On the road, twenty times a second.
    void Click(int count) const {
        Process clicks(
            fmt::format("env {} timeout 60 xdotool search --sync --name '^Brisko$' mousemove --window %1 270 432 click "
                        "--repeat {} --delay 50 1 >/dev/null",
                        display, count));
        ASSERT_EQ(clicks.Stop(0), 0);
    }

    fs::path SettingsFile() const { return DataFile("Vekora/Brisko/settings.json"); }

    bool ComesToBeStored(const std::string& entry) const {
        return Eventually([&] {
            return fs::exists(SettingsFile()) && Engine::Files::Read(SettingsFile()).find(entry) != std::string::npos;
        });
    }

    static bool Eventually(const std::function<bool()>& holds) {
        // 6000 pauses of 10 ms make at least a minute. The condition is asked once more at the
        // end, so it must bear being repeated.
        for (int attempt = 0; attempt < 6000 && !holds(); ++attempt)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return holds();
    }

private:
    // The games are locals of the tests, so they end before the display they draw on.
    std::optional<Process> server;
    std::string display;
};

TEST_F(Executable, SaysSoWhenThereIsNothingToDrawWith) {
    Process game("timeout 60 env LIBGL_DRIVERS_PATH=/nowhere " + GameCommand());
    EXPECT_NE(game.Stop(0), 0);
    EXPECT_THAT(Engine::Files::Read(DataFile("log")), testing::HasSubstr("brisko: There is no usable OpenGL ES 3.0"));
}

TEST_F(Executable, WritesWhatItWasGivenWithItsControlCharactersEscaped) {
    // The shell's printf turns \033 into a real escape byte, so the program receives the control
    // character itself.
    Process game(GameCommand() + " --$(printf 'red\\033[31m')");
    EXPECT_NE(game.Stop(0), 0);
    const std::string log = Engine::Files::Read(DataFile("log"));
    EXPECT_THAT(log, testing::HasSubstr(R"(brisko: Unknown option "--red\x1B[31m")"));
    EXPECT_EQ(log.find('\x1B'), std::string::npos);
}

TEST_F(Executable, EarnsACoinForEveryRealClickAndKeepsThemWhenKilled) {
    Process first(GameCommand());
    ASSERT_TRUE(ComesToBeStored(R"("currentSpeed":5.0)")) << "The runner is on its way";
    Click(40);
    ASSERT_TRUE(ComesToBeStored(R"("currentCoin":40.0)")) << Engine::Files::Read(SettingsFile());
    // This signal can't be handled, so what the next run finds must have been stored before it.
    first.Stop(SIGKILL);

    // A speed that no runner has tells when the next one is on its way.
    Engine::Json settings = Engine::Json::Parse(Engine::Files::Read(SettingsFile()));
    Engine::Files::Replace(SettingsFile(), settings.Set("currentSpeed", 0.0f).Dump());
    Process second(GameCommand());
    ASSERT_TRUE(ComesToBeStored(R"("currentSpeed":5.0)"));
    Click(2);
    EXPECT_TRUE(ComesToBeStored(R"("currentCoin":42.0)"));
    // A wait status of 0 means that the program ended by itself with exit code 0. Death by the
    // signal would give another value.
    EXPECT_EQ(second.Stop(SIGTERM), 0) << Engine::Files::Read(DataFile("log"));
}

}  // namespace
