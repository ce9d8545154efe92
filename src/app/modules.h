#pragma once

namespace Engine {
class Application;
}

namespace Vekora::Brisko {

/// Registers the framework and the game, each module after those it stands on.
void RegisterModules(Engine::Application& app);

}  // namespace Vekora::Brisko
