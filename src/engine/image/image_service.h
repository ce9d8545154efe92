#pragma once

namespace Engine {

class Application;
class Module;

/// Registers `Texture` and `Sprite`, and the loaders of ".png" and ".svg" resources.
void RegisterImages(Application& app, Module& module);

}  // namespace Engine
