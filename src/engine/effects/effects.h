#pragma once

namespace Engine {

class Application;
class Module;

/// Particles, trails and lines.
void RegisterEffects(Application& app, Module& module);

}  // namespace Engine
