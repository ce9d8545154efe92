/*
 * Declares the function that registers the configuration module with an application.
 */
#pragma once

namespace Engine {
class Application;
}

namespace Vekora {

void RegisterConfig(Engine::Application& app);

}  // namespace Vekora
