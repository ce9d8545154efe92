#include "ui/ui_module.h"

#include "engine/application/application.h"
#include "ui/animation/vek_simple_clip_player.h"

namespace Vekora {

void RegisterUi(Engine::Application& app) {
    Engine::Module& module = app.AddModule("Vekora.Ui");
    // One line for each topic.
    module.Add<Animation::VekSimpleClipPlayer>();
}

}  // namespace Vekora
