/*
 * Declares the one function through which the application is handed over.
 */
#pragma once

namespace Engine {
class Application;
}

namespace Vekora {

void RegisterLevels(Engine::Application& app);

}  // namespace Vekora
