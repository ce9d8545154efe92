#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// Whole files. A failure throws a `std::system_error` that names the file.
///
/// The game follows no link where it keeps a file of its own: one could lead to another program's file, which the game
/// would then take for its own or overwrite.
namespace Engine::Files {

/// A link stands where the game keeps a file of its own.
class LinkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Any file, through links: what the game ships and what it is given to open.
std::string Read(const std::filesystem::path& file);

/// A file that the game wrote. A link in its place throws a `LinkError`.
std::string ReadSaved(const std::filesystem::path& file);

/// The one way to save: creates missing folders, writes a temporary file made anew, syncs it and renames it over the
/// old one. Whatever fails and whenever the process dies, a reader finds the old content or the new. A link in the
/// place of the file or of its temporary file is replaced, never written through.
void Replace(const std::filesystem::path& file, std::string_view bytes);

/// Whether anything has the name: a file, a folder, or a link, even one that leads nowhere. Not where the name cannot
/// be looked up.
inline bool IsTaken(const std::filesystem::path& path) {
    std::error_code unreachable;
    return std::filesystem::exists(std::filesystem::symlink_status(path, unreachable));
}

/// Renames a file that cannot be used to its name plus ".damaged", where it stays for someone to look at, and returns
/// that path. One that was set aside before gets a number first, so that none is ever lost. A link is renamed itself.
std::filesystem::path SetAside(const std::filesystem::path& file);

/// A file of the game's own, open to add to its end; it is made where missing. A link in its place, or a file that has
/// another name too, throws a `LinkError`, since adding to it would change another file.
class Appender {
public:
    explicit Appender(const std::filesystem::path& file);
    Appender(const Appender&) = delete;
    ~Appender();

    /// Bytes.
    std::uintmax_t Size() const;
    /// None while the file is empty.
    std::optional<char> LastByte() const;
    /// Writes all of them. On a failure some may have been written.
    void Add(std::string_view bytes);

private:
    std::filesystem::path file;
    int descriptor;
};

}  // namespace Engine::Files
