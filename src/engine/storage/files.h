#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole files. A failure throws a `std::system_error` that names the file.
namespace Engine::Files {

std::string Read(const std::filesystem::path& file);

/// The one way to save: creates missing folders, writes a temporary file, syncs it and renames it over the old one.
/// Whatever fails and whenever the process dies, a reader finds the old content or the new.
void Replace(const std::filesystem::path& file, std::string_view bytes);

/// Renames a file that cannot be used to its name plus ".damaged", where it stays for someone to look at, and returns
/// that path. One that was set aside before gets a number first, so that none is ever lost.
std::filesystem::path SetAside(const std::filesystem::path& file);

}  // namespace Engine::Files
