/*
 * Checks that stored settings survive restarts, damage, links and failed writes, and that events
 * and posted work can be used from several threads. Settings change in memory first and reach
 * settings.json through a background writer, on a pause, on a quit or through an explicit flush.
 * Tests therefore either force the write or poll the file until it holds the expected text. The
 * posting test runs frames while its worker is still adding work.
 */
#include <thread>

#include "engine/reactive/event.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "engine/time/main_thread.h"
#include "support/probe.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using namespace Testing;
using namespace StoredSettings;
using testing::ElementsAre;
using testing::HasSubstr;

class Settings : public BootedTest {
protected:
    fs::path File() const { return DataFile("settings.json"); }

    /// Waits for the background writer, for far longer than it needs.
    bool FileComesToHold(const std::string& text) const {
        // Gives up after 3000 waits of 10 ms, about 30 seconds. A file that doesn't exist yet
        // counts as a reason to wait, not as an error.
        for (int attempt = 0; attempt < 3000; ++attempt) {
            if (fs::is_regular_file(File()) && Files::Read(File()) == text) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
};

// A value that isn't a number is ignored, so "float" keeps its 1. Infinity is stored as the
// largest finite float, since JSON can't express it.
TEST_F(Settings, SurviveARestartWithTheirTypes) {
    SetInt("int", 1);
    SetFloat("float", 1);
    SetFloat("float", NAN);
    SetFloat("huge", -Infinity);
    SetString("text", "a\"b");
    SetInt("gone", 1);
    DeleteKey("gone");
    // A setting changed in the Quit hook must still be saved, so the last write has to come after
    // the hooks.
    Spawn<Probe>()->planted["Quit"] = [] { SetInt("last", 2); };
    Restart();
    EXPECT_EQ(Files::Read(File()), R"({"float":1.0,"huge":-3.4028235e+38,"int":1,"last":2,"text":"a\"b"})");
    EXPECT_EQ(GetFloat("float"), 1);
    // Types aren't converted into each other: reading a float as an integer, or the reverse, gives
    // the fallback. This is why the file says 1.0 for the float and 1 for the integer.
    EXPECT_EQ(GetInt("float", 7), 7);
    EXPECT_EQ(GetFloat("int", 7), 7);
    EXPECT_EQ(GetString("text"), "a\"b");

    // With the file removed, any write would show, because it would create the file again.
    fs::remove(File());
    SetInt("int", 1);
    Quit();
    EXPECT_FALSE(fs::exists(File())) << "An equal value is no change";
}

TEST_F(Settings, ReachTheDiskInWholeFramesWithoutAQuit) {
    for (int frame = 1; frame <= 500; ++frame) {
        SetInt("a", frame);
        SetInt("b", frame);
        Frames();
        // The writer works beside the frames, so the file may be absent or some frames behind.
        // Whatever it holds must come from a single frame, with equal a and b.
        if (!fs::exists(File())) continue;
        const Json stored = Json::Parse(Files::Read(File()));
        ASSERT_EQ(stored.At("a"), stored.At("b"));
    }
    EXPECT_TRUE(FileComesToHold(R"({"a":500,"b":500})"));

    SetInt("a", 0);
    // Pausing has to write before it returns, since the file is read right after it.
    app->SetPaused(true);
    EXPECT_EQ(Files::Read(File()), R"({"a":0,"b":500})");
}

TEST_F(Settings, ADamagedFileIsSetAsideAndNeverLost) {
    for (const char* damage : {R"({"coins":1)", "[1]"}) {
        // Quitting first keeps the running application from saving over the damaged text. One
        // sample is cut off, the other is valid JSON but no object.
        Quit();
        Files::Replace(File(), damage);
        Boot();
        EXPECT_FALSE(HasKey("coins"));
        EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("It is kept as settings.json.damaged")));
        EXPECT_EQ(Files::Read(DataFile("settings.json.damaged")), damage);
    }
    // The newest damaged file takes the plain name, and the earlier one has moved on to the number
    // 1.
    EXPECT_EQ(Files::Read(DataFile("settings.json.damaged.1")), R"({"coins":1)");
}

TEST_F(Settings, AreNeitherReadNorWrittenThroughLinks) {
    // Another program's files, beside the data folder.
    const fs::path settings = DataFile("../settings.json"), other = DataFile("../other");
    Files::Replace(settings, R"({"coins":5})");
    Files::Replace(other, "other");
    // The links may be planted only after the quit, which could otherwise replace them by saving.
    Quit();
    fs::create_directories(File().parent_path());
    fs::create_symlink(settings, File());
    fs::create_symlink(other, DataFile("settings.json.tmp"));
    Boot();
    EXPECT_FALSE(HasKey("coins"));
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("is a link")));
    // The link itself was moved aside, not the file it points to.
    EXPECT_TRUE(fs::is_symlink(DataFile("settings.json.damaged")));

    SetInt("coins", 1);
    // Saving goes through settings.json.tmp, where a link now waits. The outside files must keep
    // their contents all the same.
    Detail::FlushStoredSettings();
    EXPECT_EQ(Files::ReadSaved(File()), R"({"coins":1})");
    EXPECT_EQ(Files::Read(settings), R"({"coins":5})");
    EXPECT_EQ(Files::Read(other), "other");
}

TEST_F(Settings, AFailedWriteKeepsTheOldFileIsLoggedOnceAndIsTriedAgain) {
    SetInt("coins", 1);
    Restart();
    // A directory under the temporary name makes each write fail. Both flushes fail, but only one
    // message is expected.
    fs::create_directory(DataFile("settings.json.tmp"));
    for (const int coins : {2, 3}) {
        SetInt("coins", coins);
        Detail::FlushStoredSettings();
    }
    EXPECT_EQ(Files::Read(File()), R"({"coins":1})");
    fs::remove(DataFile("settings.json.tmp"));
    // No setting changes and no frame runs here, so the writer has to try again by itself, with
    // the latest value 3.
    EXPECT_TRUE(FileComesToHold(R"({"coins":3})"));
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Saving failed and will be tried again")));
}

// Each thread ends a thousand subscriptions and leaves one, so 2 remain unless the threads damage
// the list.
TEST(Events, ThreadsMaySubscribeAndUnsubscribeSideBySide) {
    Event<> event;
    const auto churn = [&event] {
        for (int i = 0; i < 1000; ++i) event.Subscribe(Detached, [] {}).End();
        event.Subscribe(Detached, [] {});
    };
    std::thread other(churn);
    churn();
    other.join();
    EXPECT_EQ(event.SubscriberCount(), 2U);
}

using Posting = BootedTest;

TEST_F(Posting, WorkFromOtherThreadsRunsInAFrameUnlessItsOwnerIsGone) {
    const auto living = SceneObject::Create(), doomed = SceneObject::Create();
    int sum = 0;
    // The counter needs no lock, because the posted functions run in frames on the main thread and
    // the worker only queues them.
    std::thread worker([&sum, living = Lifetime(living), doomed = Lifetime(doomed)] {
        for (int i = 0; i < 100; ++i) PostToMainThread(living, [&sum] { ++sum; });
        PostToMainThread(doomed, [&sum] { sum = -1000; });
    });
    // Comes before the first frame, so the work of this owner can't have run yet and must be
    // dropped. Otherwise the sum would fall to -1000.
    DestroyImmediately(doomed);
    Frames(10);
    worker.join();
    // Runs whatever the worker queued after the ten frames above.
    Frames();
    EXPECT_EQ(sum, 100);
}

}  // namespace
}  // namespace Engine
