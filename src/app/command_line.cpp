/*
 * Reads the arguments from left to right and throws at the first one it cannot use.
 */
#include "app/command_line.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Vekora::Brisko {

CommandLine CommandLine::Parse(std::span<const char* const> arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        // Parsing goes on after this, so an unknown option behind `--help` is still an error.
        if (option == "--help") {
            line.wantsHelp = true;
        } else if (option == "--editor") {
            line.isEditor = true;
        } else if (option == "--scene") {
            // Steps onto the value, so that the loop does not read it as an option.
            ++i;
            if (i == arguments.size() || !*arguments[i]) throw std::invalid_argument("--scene needs a file");
            line.scene = arguments[i];
        } else {
            throw std::invalid_argument(fmt::format("Unknown option \"{}\"; --help lists the options", option));
        }
    }
    return line;
}

}  // namespace Vekora::Brisko
