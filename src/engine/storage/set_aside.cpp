// Apart from the rest of the files, so that a program may put a version of its own in the place of either.
#include <fmt/format.h>

#include "engine/storage/files.h"

namespace Engine::Files {

namespace fs = std::filesystem;

fs::path SetAside(const fs::path& file) {
    fs::path aside = fs::path(file) += ".damaged";
    if (IsTaken(aside)) {
        fs::path older;
        for (int number = 1; IsTaken(older = fmt::format("{}.{}", aside.string(), number));) ++number;
        fs::rename(aside, older);
    }
    fs::rename(file, aside);
    return aside;
}

}  // namespace Engine::Files
