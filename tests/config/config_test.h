/*
 * Boots an application with the core module and then the configuration module, as the shared base
 * of configuration tests.
 */
#pragma once

#include "config/config_module.h"
#include "core/core_module.h"
#include "support/engine_test.h"

namespace Testing {

class ConfigTest : public EngineTest {
protected:
    void Prepare(Engine::Application& application) override {
        Vekora::RegisterCore(application);
        Vekora::RegisterConfig(application);
    }
};

}  // namespace Testing
