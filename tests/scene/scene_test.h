#pragma once

#include "core/core_module.h"
#include "scene/scene_module.h"
#include "support/engine_test.h"

namespace Testing {

/// An engine that knows the scene utilities. The test boots it.
class SceneTest : public EngineTest {
protected:
    void Prepare(Engine::Application& app) override {
        Vekora::RegisterCore(app);
        Vekora::RegisterScene(app);
    }

    static Engine::Ref<Engine::Transform> At(Engine::Vector3 position, std::string name = "Object") {
        Engine::Transform& transform = Engine::SceneObject::Create(std::move(name))->GetTransform();
        transform.SetPosition(position);
        return transform;
    }
};

}  // namespace Testing
