/*
 * Declares the registration of the web types, forward-declaring the application class.
 */
#pragma once

namespace Engine {
class Application;
}

namespace Vekora {

void RegisterWeb(Engine::Application& app);

}  // namespace Vekora
