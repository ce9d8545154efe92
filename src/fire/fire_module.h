/*
 * Declares one function and only forward-declares the application, so includers need no engine
 * header.
 */
#pragma once

namespace Engine {
class Application;
}

namespace Vekora {

void RegisterFire(Engine::Application& app);

}  // namespace Vekora
