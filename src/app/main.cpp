#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "app/modules.h"
#include "engine/application/application.h"
#include "engine/assets/scenes.h"

int main() try {
    Engine::Application app({.assetFolders = {Engine::ShippedAssetFolder()},
                             .persistentFolder = Engine::PlatformPersistentFolder("Vekora", "Brisko")});
    Vekora::Brisko::RegisterModules(app);
    app.Start();
    fmt::print("Brisko has booted the scene \"{}\". There is no window yet.\n", Engine::Scenes::Active().name);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "brisko: %s\n", error.what());
    return EXIT_FAILURE;
}
