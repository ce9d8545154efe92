#pragma once

#include "core/scene_loading/vek_scene_loaders.h"
#include "engine/world/behaviour.h"

/// Components that act as their scene starts: once for each of their two switches that is on.
namespace Vekora::SceneLoading {

/// Calls a scene loader after a while, as a splash screen does.
class VekSceneInvokerAfterSeconds : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<VekSceneInvokerAfterSeconds>& type);

protected:
    void OnCreated() override;
    void OnReady() override;

private:
    Engine::Routine LoadAfterSeconds();

    bool initializeOnCreated = false;
    bool initializeOnStart = true;
    Engine::Ref<VekSceneLoaderBase> sceneLoader;
    float seconds = 2;  ///< Of game time. With 0 or less the loader is called inside the hook.
};

/// Takes the in-game log viewer out of a scene.
class VekLogViewerInvoker : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<VekLogViewerInvoker>& type);

    /// Destroys the viewer's scene object, and then its own.
    void Execute();

protected:
    void OnCreated() override;
    void OnReady() override;

private:
    bool invokeOnCreated = false;
    bool invokeOnStart = true;
    Engine::Ref<Engine::SceneObject> reporter;
};

}  // namespace Vekora::SceneLoading
