/*
 * Declares the call that adds the scene types to an application.
 */
#pragma once

namespace Engine {
class Application;
}

namespace Vekora {

void RegisterScene(Engine::Application& app);

}  // namespace Vekora
