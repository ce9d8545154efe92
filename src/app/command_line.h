#pragma once

#include <filesystem>
#include <span>
#include <string_view>

namespace Vekora::Brisko {

inline constexpr std::string_view Usage = R"(Usage: brisko [--scene FILE] [--editor]

  --scene FILE  play that scene file, with the resources beside it, instead of the game
  --editor      turn on editor mode and its debug drawing; every object counts as selected
  --help        show this text
)";

struct CommandLine {
    /// `arguments` are those after the program's name. One that `Usage` does not have is an error.
    static CommandLine Parse(std::span<const char* const> arguments);

    std::filesystem::path scene;
    bool isEditor = false;
    bool wantsHelp = false;
};

}  // namespace Vekora::Brisko
