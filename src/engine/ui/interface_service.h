#pragma once

namespace Engine {

class Application;
class Module;

/// Registers the interface's components, its pointer events and its drawing.
void RegisterInterface(Application& app, Module& module);

}  // namespace Engine
