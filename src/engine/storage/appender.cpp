// Apart from the whole files, which a program may put a version of its own in the place of.
#include "engine/storage/descriptor.h"
#include "engine/storage/files.h"

namespace Engine::Files {

namespace fs = std::filesystem;
using Detail::Checked;

Appender::Appender(const fs::path& file)
    : file(file), descriptor(Checked("open", file, [&] {
          // O_APPEND puts each write at the end of the file as it then is. O_NOFOLLOW makes a link
          // at the last part of the path fail with ELOOP.
          const int opened = open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
          // ELOOP also comes from links that loop among the folders above, so the name itself is
          // checked first. That check may change errno, which Checked reads once the lambda
          // returns; hence the copy, put back below.
          if (const int error = errno; opened < 0 && error == ELOOP) {
              std::error_code unreadable;
              if (fs::is_symlink(file, unreadable)) {
                  throw LinkError(fmt::format("{} is a link, which the game does not follow", file.string()));
              }
              errno = error;
          }
          return opened;
      })) {
    struct stat status{};
    const bool isFile = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    if (isFile && status.st_nlink == 1) return;
    // Closed by hand, since the destructor does not run for an object whose constructor throws.
    close(descriptor);
    if (isFile) throw LinkError(fmt::format("{} has another name too, which adding to it would change", file.string()));
    Detail::Fail("add to", file, EINVAL);
}

Appender::~Appender() { close(descriptor); }

std::uintmax_t Appender::Size() const {
    struct stat status{};
    Checked("read the status of", file, [&] { return fstat(descriptor, &status); });
    return static_cast<std::uintmax_t>(status.st_size);
}

std::optional<char> Appender::LastByte() const {
    const std::uintmax_t size = Size();
    if (size == 0) return std::nullopt;
    char last = 0;
    Checked("read", file, [&] { return pread(descriptor, &last, 1, static_cast<off_t>(size - 1)); });
    return last;
}

void Appender::Add(std::string_view bytes) {
    while (!bytes.empty()) {
        // One write may take fewer bytes than offered; the loop offers the rest again.
        bytes.remove_prefix(Checked("write", file, [&] { return write(descriptor, bytes.data(), bytes.size()); }));
    }
}

}  // namespace Engine::Files
