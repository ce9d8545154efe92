#include "core/scene_loading/vek_invokers.h"

namespace Vekora::SceneLoading {

void VekSceneInvokerAfterSeconds::Describe(Engine::TypeOf<VekSceneInvokerAfterSeconds>& type) {
    type.Field("initializeOnCreated", &VekSceneInvokerAfterSeconds::initializeOnCreated)
        .Field("initializeOnStart", &VekSceneInvokerAfterSeconds::initializeOnStart)
        .Field("sceneLoader", &VekSceneInvokerAfterSeconds::sceneLoader)
        .Field("seconds", &VekSceneInvokerAfterSeconds::seconds);
}

void VekSceneInvokerAfterSeconds::OnCreated() {
    if (initializeOnCreated) StartRoutine(LoadAfterSeconds());
}

void VekSceneInvokerAfterSeconds::OnReady() {
    if (initializeOnStart) StartRoutine(LoadAfterSeconds());
}

Engine::Routine VekSceneInvokerAfterSeconds::LoadAfterSeconds() {
    if (seconds > 0) co_await Engine::Delay(seconds);
    sceneLoader->Load();
}

void VekLogViewerInvoker::Describe(Engine::TypeOf<VekLogViewerInvoker>& type) {
    type.Field("invokeOnCreated", &VekLogViewerInvoker::invokeOnCreated)
        .Field("invokeOnStart", &VekLogViewerInvoker::invokeOnStart)
        .Field("reporter", &VekLogViewerInvoker::reporter)
        .Operation("Execute", &VekLogViewerInvoker::Execute);
}

void VekLogViewerInvoker::Execute() {
    Engine::Destroy(reporter);
    Engine::Destroy(GetSceneObject());
}

void VekLogViewerInvoker::OnCreated() {
    if (invokeOnCreated) Execute();
}

void VekLogViewerInvoker::OnReady() {
    if (invokeOnStart) Execute();
}

}  // namespace Vekora::SceneLoading
