/*
 * Declares the registration with the application type merely forward-declared, which spares
 * includers its header.
 */
#pragma once

namespace Engine {
class Application;
}

namespace Vekora {

void RegisterAnalytics(Engine::Application& app);

}  // namespace Vekora
