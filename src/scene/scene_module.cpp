#include "scene/scene_module.h"

#include "engine/application/application.h"

namespace Vekora {

void RegisterScene(Engine::Application& app) { app.AddModule("Vekora.Scene"); }

}  // namespace Vekora
