#pragma once

namespace Engine {

class Application;

/// Registers the engine's own types, resource loaders and services.
void Register(Application& app);

}  // namespace Engine
