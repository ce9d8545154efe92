#include "core/scene_loading/vek_scene_loaders.h"

namespace Vekora::SceneLoading {

void VekSceneLoaderBase::Describe(Engine::TypeOf<VekSceneLoaderBase>& type) {
    type.Field("mode", &VekSceneLoaderBase::mode).Operation("Load", &VekSceneLoaderBase::Load);
}

void VekSceneLoaderByIndex::Describe(Engine::TypeOf<VekSceneLoaderByIndex>& type) {
    type.Base<VekSceneLoaderBase>().Field("sceneBuildIndex", &VekSceneLoaderByIndex::sceneBuildIndex);
}

void VekSceneLoaderByName::Describe(Engine::TypeOf<VekSceneLoaderByName>& type) {
    type.Base<VekSceneLoaderBase>().Field("sceneName", &VekSceneLoaderByName::sceneName);
}

}  // namespace Vekora::SceneLoading
