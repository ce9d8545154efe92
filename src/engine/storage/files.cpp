#include "engine/storage/files.h"

#include <array>

#include <sys/file.h>

#include "engine/storage/descriptor.h"

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;
using Detail::Checked;
using Detail::Descriptor;

/// Whether the open file still has the name, itself and not through a link.
bool IsStillAt(const Descriptor& descriptor, const fs::path& file) {
    struct stat held{};
    struct stat named{};
    return fstat(descriptor.number, &held) == 0 && lstat(file.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

std::string ReadAll(const Descriptor& descriptor, const fs::path& file) {
    std::string bytes;
    std::array<char, 1 << 16> block;
    while (const auto count =
               Checked("read", file, [&] { return read(descriptor.number, block.data(), block.size()); })) {
        bytes.append(block.data(), count);
    }
    return bytes;
}

void WriteAll(const Descriptor& descriptor, const fs::path& file, std::string_view bytes) {
    while (!bytes.empty()) {
        bytes.remove_prefix(
            Checked("write", file, [&] { return write(descriptor.number, bytes.data(), bytes.size()); }));
    }
    Checked("write", file, [&] { return fsync(descriptor.number); });
}

void Remove(const fs::path& file) {
    if (unlink(file.c_str()) != 0 && errno != ENOENT) Detail::Fail("remove", file);
}

/// Clears the temporary name for a new file. A save in progress leaves a file there that is its own and readable, which
/// may be that of a save that stopped halfway, or of one that another copy of the game is making: that one is waited
/// for, and removed only if it is still there when it is done with. Anything else is nobody's save and goes at once:
/// a link, a file with another name too, a pipe, a file that cannot be read.
void ClearTheWay(const fs::path& temporary) {
    struct stat named{};
    if (lstat(temporary.c_str(), &named) != 0) {
        if (errno == ENOENT) return;
        Detail::Fail("clear the way for", temporary);
    }
    if (!S_ISREG(named.st_mode) || named.st_nlink != 1) return Remove(temporary);
    int number = -1;
    do number = open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    while (number < 0 && errno == EINTR);
    if (number < 0) {
        if (errno == ENOENT) return;
        if (errno == ELOOP || errno == EACCES) return Remove(temporary);
        Detail::Fail("clear the way for", temporary);
    }
    const Descriptor found(number);
    struct stat held{};
    if (fstat(found.number, &held) == 0 && (!S_ISREG(held.st_mode) || held.st_nlink != 1)) {
        if (IsStillAt(found, temporary)) Remove(temporary);
        return;
    }
    Checked("lock", temporary, [&] { return flock(found.number, LOCK_EX); });
    if (IsStillAt(found, temporary)) Remove(temporary);
}

}  // namespace

std::string Read(const fs::path& file) { return ReadAll(Descriptor(file, O_RDONLY), file); }

std::string ReadSaved(const fs::path& file) {
    std::optional<Descriptor> saved;
    try {
        // Not blocking, for a pipe in the file's place.
        saved.emplace(file, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    } catch (const std::system_error& error) {
        std::error_code unreadable;
        if (error.code() != std::errc::too_many_symbolic_link_levels || !fs::is_symlink(file, unreadable)) throw;
        throw LinkError(fmt::format("{} is a link, which the game does not follow", file.string()));
    }
    struct stat status{};
    Checked("read", file, [&] { return fstat(saved->number, &status); });
    if (!S_ISREG(status.st_mode)) {
        throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                                fmt::format("Cannot read {}, which is not a file", file.string()));
    }
    return ReadAll(*saved, file);
}

void Replace(const fs::path& file, std::string_view bytes) {
    const fs::path folder = fs::absolute(file).parent_path();
    fs::create_directories(folder);

    // One temporary name per file, so that crashes leave no growing litter. The file is made anew each time, so it can
    // be nobody else's. The lock keeps a second copy of the game out of it; by the time that one gets the lock, the
    // file it opened may have been renamed or removed.
    const fs::path temporary = fs::path(file) += ".tmp";
    for (bool isDone = false; !isDone;) {
        std::optional<Descriptor> made;
        try {
            made.emplace(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        } catch (const std::system_error& error) {
            if (error.code() != std::errc::file_exists) throw;
            ClearTheWay(temporary);
            continue;
        }
        Checked("lock", temporary, [&] { return flock(made->number, LOCK_EX); });
        if (!IsStillAt(*made, temporary)) continue;
        try {
            WriteAll(*made, file, bytes);
            Checked("replace", file, [&] { return rename(temporary.c_str(), file.c_str()); });
        } catch (...) {
            unlink(temporary.c_str());
            throw;
        }
        isDone = true;
    }
    // Makes the new name survive a loss of power. Not every file system can, and the save is whole and in place either
    // way, so a folder that cannot be synced is no failure.
    if (const int held = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); held >= 0) {
        fsync(held);
        close(held);
    }
}

}  // namespace Engine::Files
