/*
 * Runs the game: it reads the command line, answers `--help` before anything is built, and
 * otherwise sets up the application, its modules and its window before starting it. An exception
 * from any of these steps ends in a message on stderr and a failing exit code.
 */
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "app/command_line.h"
#include "app/modules.h"
#include "engine/application/application.h"
#include "engine/log/log.h"
#include "engine/platform/window.h"

namespace {

using Vekora::Brisko::CommandLine;

Engine::ApplicationOptions OptionsFor(const CommandLine& line) {
    Engine::ApplicationOptions options{.persistentFolder = Engine::PlatformPersistentFolder("Vekora", "Brisko"),
                                       .isEditor = line.isEditor};
    if (!line.scene.empty()) {
        if (!is_regular_file(line.scene)) throw std::runtime_error("There is no scene file " + line.scene.string());
        // Made absolute first, since a bare file name has an empty parent path and the next line
        // needs the folder.
        options.scene = absolute(line.scene);
        options.assetFolders.push_back(options.scene.parent_path());
    }
    options.assetFolders.push_back(Engine::ShippedAssetFolder());
    return options;
}

}  // namespace

int main(int argc, char** argv) try {
    // `argc` may be 0, and `std::min` then gives an empty range instead of one that begins past
    // its end.
    const auto line = CommandLine::Parse({argv + std::min(argc, 1), argv + argc});
    if (line.wantsHelp) {
        fmt::print("{}", Vekora::Brisko::Usage);
        return EXIT_SUCCESS;
    }

    Engine::Application app(OptionsFor(line));
    Vekora::Brisko::RegisterModules(app);
    Engine::OpenWindow(app, "Brisko");
    app.Start();
    Engine::Clock clock;
    app.Run(clock);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "brisko: %s\n", Engine::Log::Escaped(error.what()).c_str());
    return EXIT_FAILURE;
}
