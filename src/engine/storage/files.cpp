#include "engine/storage/files.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

/// Makes a system call, again if a signal interrupts it, and throws if it fails.
template <class SystemCall>
auto Checked(const char* action, const fs::path& file, SystemCall call) {
    for (;;) {
        const auto result = call();
        if (result >= 0) return result;
        if (const int error = errno; error != EINTR) {
            throw std::system_error(error, std::generic_category(), fmt::format("Cannot {} {}", action, file.string()));
        }
    }
}

class Descriptor {
public:
    Descriptor(const fs::path& file, int flags)
        : number(Checked("open", file, [&] { return open(file.c_str(), flags | O_CLOEXEC, 0666); })) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { close(number); }

    const int number;
};

bool IsStillAt(const Descriptor& descriptor, const fs::path& file) {
    struct stat held{};
    struct stat named{};
    return fstat(descriptor.number, &held) == 0 && stat(file.c_str(), &named) == 0 && held.st_ino == named.st_ino;
}

void WriteAll(const Descriptor& descriptor, const fs::path& file, std::string_view bytes) {
    Checked("write", file, [&] { return ftruncate(descriptor.number, 0); });
    while (!bytes.empty()) {
        bytes.remove_prefix(
            Checked("write", file, [&] { return write(descriptor.number, bytes.data(), bytes.size()); }));
    }
    Checked("write", file, [&] { return fsync(descriptor.number); });
}

}  // namespace

std::string Read(const fs::path& file) {
    const Descriptor descriptor(file, O_RDONLY);
    std::string bytes;
    std::array<char, 1 << 16> block;
    while (const auto count =
               Checked("read", file, [&] { return read(descriptor.number, block.data(), block.size()); })) {
        bytes.append(block.data(), count);
    }
    return bytes;
}

void Replace(const fs::path& file, std::string_view bytes) {
    const fs::path folder = fs::absolute(file).parent_path();
    fs::create_directories(folder);

    // One temporary name per file, so that crashes leave no growing litter. The lock keeps a second copy of the game
    // out of it; by the time that one gets the lock, the file it opened may have been renamed.
    const fs::path temporary = fs::path(file) += ".tmp";
    for (bool isDone = false; !isDone;) {
        const Descriptor descriptor(temporary, O_WRONLY | O_CREAT);
        Checked("lock", temporary, [&] { return flock(descriptor.number, LOCK_EX); });
        if (!IsStillAt(descriptor, temporary)) continue;
        try {
            WriteAll(descriptor, file, bytes);
            Checked("replace", file, [&] { return rename(temporary.c_str(), file.c_str()); });
        } catch (...) {
            unlink(temporary.c_str());
            throw;
        }
        isDone = true;
    }
    // Makes the new name survive a loss of power. Not every file system can, and the content is whole either way.
    fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY).number);
}

}  // namespace Engine::Files
