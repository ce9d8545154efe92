#pragma once

// The system calls behind the files of the game, shared by the storage sources only.

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine::Files::Detail {

/// Throws the error of the last system call.
[[noreturn]] inline void Fail(const char* action, const std::filesystem::path& file, int error = errno) {
    throw std::system_error(error, std::generic_category(), fmt::format("Cannot {} {}", action, file.string()));
}

/// Makes a system call, again if a signal interrupts it, and throws if it fails.
template <class SystemCall>
auto Checked(const char* action, const std::filesystem::path& file, SystemCall call) {
    for (;;) {
        const auto result = call();
        if (result >= 0) return result;
        if (errno != EINTR) Fail(action, file);
    }
}

/// An open file, closed with the object.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& file, int flags)
        : number(Checked("open", file, [&] { return open(file.c_str(), flags | O_CLOEXEC, 0666); })) {}
    /// Takes over one that is open.
    explicit Descriptor(int adopted) : number(adopted) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { close(number); }

    const int number;
};

}  // namespace Engine::Files::Detail
