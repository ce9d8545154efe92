#include "ui/ui_module.h"

#include "engine/application/application.h"

namespace Vekora {

void RegisterUi(Engine::Application& app) {
    [[maybe_unused]] Engine::Module& module = app.AddModule("Vekora.Ui");
    // One line for each topic.
}

}  // namespace Vekora
