/*
 * Declares the call that registers the game's types with an application.
 */
#pragma once

namespace Engine {
class Application;
}

namespace Vekora::Brisko {

void RegisterGame(Engine::Application& app);

}  // namespace Vekora::Brisko
