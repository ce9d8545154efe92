#include "support/confinement.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/storage/files.h"

namespace {

namespace fs = std::filesystem;

fs::path confines;

[[noreturn]] void Refuse(std::errc reason, const fs::path& file) {
    throw std::system_error(std::make_error_code(reason), file.string());
}

/// The file, as far as the system would read its name, if it lies in the confines.
fs::path Confined(const fs::path& file) {
    fs::path target = fs::absolute(file.c_str()).lexically_normal();
    if (!target.native().starts_with(confines.native() + '/')) Refuse(std::errc::permission_denied, file);
    return target;
}

}  // namespace

void Fuzzing::ConfineFiles() {
    std::string pattern = fs::canonical(fs::temp_directory_path()) / "brisko-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) Refuse(std::errc::io_error, pattern);
    confines = pattern;
    setenv("TMPDIR", pattern.c_str(), true);
    std::atexit([] { fs::remove_all(confines); });
}

// These take the place of the engine's at link time: a scene chooses the folder that its configurations are saved in,
// and a fuzzer has no time to wait for the disk.

std::string Engine::Files::Read(const fs::path& file) {
    if (!fs::is_regular_file(file)) Refuse(std::errc::no_such_file_or_directory, file);
    std::string bytes(fs::file_size(file), '\0');
    std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes));
    return bytes;
}

std::string Engine::Files::ReadSaved(const fs::path& file) {
    if (fs::is_symlink(file)) throw LinkError(file.string());
    return Read(file);
}

void Engine::Files::Replace(const fs::path& file, std::string_view bytes) {
    const fs::path target = Confined(file);
    fs::create_directories(target.parent_path());
    if (!(std::ofstream(target, std::ios::binary) << bytes)) Refuse(std::errc::io_error, file);
}

fs::path Engine::Files::SetAside(const fs::path& file) {
    // Only the last damaged file is kept: a fuzzer never looks at them.
    const fs::path target = Confined(file), aside = fs::path(target) += ".damaged";
    fs::rename(target, aside);
    return aside;
}
