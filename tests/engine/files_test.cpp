#include "engine/storage/files.h"

#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/engine_test.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct Saves : Testing::EngineTest {
    const fs::path file = DataFile("save.json"), temporary = DataFile("save.json.tmp");
    /// Another program's, beside the data folder.
    const fs::path stranger = DataFile("../stranger.json");
};

TEST_F(Saves, NeverWriteThroughALinkNorLeaveOneInPlace) {
    using Link = void (*)(const fs::path& to, const fs::path& at);
    const Link symbolic = [](const fs::path& to, const fs::path& at) { fs::create_symlink(to, at); };
    const Link hard = [](const fs::path& to, const fs::path& at) { fs::create_hard_link(to, at); };
    const struct {
        const char* what;
        Link link;
        const fs::path& at;
        bool leadsNowhere = false;
        /// The stranger keeps a lock on its file, which a save of the game's must not wait for.
        bool isLocked = false;
    } cases[]{
        {"the temporary file is a link", symbolic, temporary},
        {"the temporary file is a hard link", hard, temporary},
        {"the temporary file is a hard link to a locked file", hard, temporary, false, true},
        {"the temporary file is a link that leads nowhere", symbolic, temporary, true},
        {"the file is a link", symbolic, file},
        {"the file is a hard link", hard, file},
    };
    for (const auto& [what, link, at, leadsNowhere, isLocked] : cases) {
        SCOPED_TRACE(what);
        Files::Replace(stranger, "the stranger's");
        Files::Replace(file, "old");
        fs::remove(at);
        link(leadsNowhere ? DataFile("nowhere") : stranger, at);
        const int strangers = open(stranger.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(strangers, 0);
        if (isLocked) {
            ASSERT_EQ(flock(strangers, LOCK_EX), 0);
        }

        Files::Replace(file, "saved");
        close(strangers);
        EXPECT_EQ(Files::Read(stranger), "the stranger's");
        EXPECT_EQ(Files::ReadSaved(file), "saved");
        EXPECT_EQ(fs::hard_link_count(file), 1U);
        EXPECT_FALSE(Files::IsTaken(temporary));
        EXPECT_FALSE(fs::exists(DataFile("nowhere")));
    }
}

TEST_F(Saves, AreReadOnlyWhereTheyAreFiles) {
    Files::Replace(stranger, "the stranger's");
    fs::create_directories(file.parent_path());
    fs::create_symlink(stranger, file);
    EXPECT_THROW(Files::ReadSaved(file), Files::LinkError);
    EXPECT_EQ(Files::Read(file), "the stranger's") << "What the game ships may be a link";
    EXPECT_THROW(Files::ReadSaved(DataFile("missing")), std::system_error);
    // Waiting for a writer to the pipe would hold the game at its start.
    ASSERT_EQ(mkfifo(DataFile("pipe").c_str(), 0666), 0);
    EXPECT_THROW(Files::ReadSaved(DataFile("pipe")), std::system_error);
}

TEST_F(Saves, AreDoneWhenTheirFolderCannotBeSynced) {
    // A folder that others may search and write but not read, as the save's own folder: the sync then cannot open it.
    const fs::path locked = DataFile("Locked");
    fs::create_directories(locked);
    for (const fs::path& folder : {DataFile(".."), DataFile("."), locked}) {
        fs::permissions(folder, fs::perms::others_exec, fs::perm_options::add);
    }
    fs::permissions(locked,
                    fs::perms::owner_write | fs::perms::owner_exec | fs::perms::others_write | fs::perms::others_exec);
    const auto save = [&locked] {
        // The one who may read anything is made another for the rest of this process, which is a copy of the tests.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        Files::Replace(locked / "save.json", "saved");
        _exit(0);
    };
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(save(), testing::ExitedWithCode(0), "");
    fs::permissions(locked, fs::perms::owner_all);
    EXPECT_EQ(Files::ReadSaved(locked / "save.json"), "saved");
}

TEST_F(Saves, AnAdditionRefusesALinkAndMendsNothing) {
    Files::Replace(stranger, "the stranger's");
    fs::create_directories(file.parent_path());
    const std::function<void()> links[]{[&] { fs::create_symlink(stranger, file); },
                                        [&] { fs::create_hard_link(stranger, file); }};
    for (const auto& link : links) {
        fs::remove(file);
        link();
        EXPECT_THROW(Files::Appender{file}, Files::LinkError);
        EXPECT_EQ(Files::Read(stranger), "the stranger's");
    }
    fs::remove(file);
    Files::Appender added(file);
    EXPECT_EQ(added.LastByte(), std::nullopt);
    added.Add("one\ntwo");
    EXPECT_EQ(added.Size(), 7U);
    EXPECT_EQ(added.LastByte(), 'o');
}

}  // namespace
}  // namespace Engine
