#pragma once

namespace Engine {

class Application;
class Module;

/// Clips and the components that play them.
void RegisterAnimation(Application& app, Module& module);

}  // namespace Engine
