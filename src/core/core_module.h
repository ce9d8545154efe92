/*
 * Declares the function that registers the core types with an application.
 */
#pragma once

namespace Engine {
class Application;
}

namespace Vekora {

void RegisterCore(Engine::Application& app);

}  // namespace Vekora
