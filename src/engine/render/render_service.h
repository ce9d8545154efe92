#pragma once

namespace Engine {

class Application;
class Module;

/// Registers meshes, materials, cameras, lights and renderers. Nothing is drawn until a `Window` is opened.
void RegisterRender(Application& app, Module& module);

}  // namespace Engine
