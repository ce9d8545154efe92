#pragma once

#include <string>
#include <utility>

#include "engine/assets/scenes.h"
#include "engine/world/behaviour.h"

/// Components that ask the engine for a scene of the build. `Load()` goes by the stored fields; a `Load` that is given
/// only a scene replaces the loaded ones, whatever `Mode` is. From data, `Load` takes no argument.
namespace Vekora::SceneLoading {

class IVekSceneLoader {
public:
    virtual ~IVekSceneLoader() = default;
    virtual Engine::LoadMode Mode() const = 0;
    virtual void SetMode(Engine::LoadMode value) = 0;
    virtual void Load() = 0;
};

class IVekSceneLoaderByIndex : public virtual IVekSceneLoader {
public:
    using IVekSceneLoader::Load;
    virtual int SceneBuildIndex() const = 0;
    virtual void SetSceneBuildIndex(int value) = 0;
    virtual void Load(int sceneBuildIndex) = 0;
    virtual void Load(int sceneBuildIndex, Engine::LoadMode mode) = 0;
};

class IVekSceneLoaderByName : public virtual IVekSceneLoader {
public:
    using IVekSceneLoader::Load;
    virtual const std::string& SceneName() const = 0;
    virtual void SetSceneName(std::string value) = 0;
    virtual void Load(const std::string& sceneName) = 0;
    virtual void Load(const std::string& sceneName, Engine::LoadMode mode) = 0;
};

class VekSceneLoaderBase : public Engine::Behaviour, public virtual IVekSceneLoader {
public:
    static void Describe(Engine::TypeOf<VekSceneLoaderBase>& type);

    Engine::LoadMode Mode() const override { return mode; }
    void SetMode(Engine::LoadMode value) override { mode = value; }
    void Load() override = 0;

private:
    Engine::LoadMode mode = Engine::LoadMode::Single;
};

class VekSceneLoaderByIndex : public VekSceneLoaderBase, public virtual IVekSceneLoaderByIndex {
public:
    static void Describe(Engine::TypeOf<VekSceneLoaderByIndex>& type);

    int SceneBuildIndex() const override { return sceneBuildIndex; }
    void SetSceneBuildIndex(int value) override { sceneBuildIndex = value; }

    void Load() override { Load(SceneBuildIndex(), Mode()); }
    void Load(int index) override { Load(index, Engine::LoadMode::Single); }
    void Load(int index, Engine::LoadMode loadMode) override { Engine::Scenes::Load(index, loadMode); }

private:
    int sceneBuildIndex = 0;
};

class VekSceneLoaderByName : public VekSceneLoaderBase, public virtual IVekSceneLoaderByName {
public:
    static void Describe(Engine::TypeOf<VekSceneLoaderByName>& type);

    const std::string& SceneName() const override { return sceneName; }
    void SetSceneName(std::string value) override { sceneName = std::move(value); }

    void Load() override { Load(SceneName(), Mode()); }
    void Load(const std::string& scene) override { Load(scene, Engine::LoadMode::Single); }
    void Load(const std::string& scene, Engine::LoadMode loadMode) override { Engine::Scenes::Load(scene, loadMode); }

private:
    std::string sceneName;
};

/// Every load of these two goes on in the background, and nobody watches its progress.
class VekNonObservedAsyncSceneLoaderByIndex : public VekSceneLoaderByIndex {
public:
    using VekSceneLoaderByIndex::Load;
    void Load(int index, Engine::LoadMode loadMode) override { Engine::Scenes::LoadAsync(index, loadMode); }
};

class VekNonObservedAsyncSceneLoaderByName : public VekSceneLoaderByName {
public:
    using VekSceneLoaderByName::Load;
    void Load(const std::string& scene, Engine::LoadMode loadMode) override {
        Engine::Scenes::LoadAsync(scene, loadMode);
    }
};

}  // namespace Vekora::SceneLoading
