/*
 * Offers the registration of the UI types without pulling in an engine header.
 */
#pragma once

namespace Engine {
class Application;
}

namespace Vekora {

void RegisterUi(Engine::Application& app);

}  // namespace Vekora
