/*
 * Registers the core types with the application as one module. RegisterCore opens the module by
 * name and passes the types to it in a single chain of Add calls, grouped roughly by subject. A
 * type that is to be registered here needs its header above and its name in that chain.
 */
#include "core/core_module.h"

#include "core/async/observable_disable_trigger.h"
#include "core/extensions/vek_scene_object_ext.h"
#include "core/interfaces.h"
#include "core/messages/vek_events.h"
#include "core/patterns/vek_pool.h"
#include "core/patterns/vek_state_machine.h"
#include "core/random/vek_name_generators.h"
#include "core/reflection/design_variable_attribute.h"
#include "core/scene_loading/vek_invokers.h"
#include "core/scene_loading/vek_scene_loaders.h"
#include "engine/application/application.h"

namespace Vekora {

void RegisterCore(Engine::Application& app) {
    using namespace Identification;
    using namespace SceneLoading;
    // The list is not limited to types that can be created: VekAreaBase describes itself as
    // abstract. IVekVisibilityCondition is an enum in spite of its prefix, and is added in the
    // same way as the classes.
    app.AddModule("Vekora.Core")
        .Add<IVekInitializable, IVekNamable, IVekConstructible, IVekVisible, IVekVisibility, IO::IVekRootPath>()
        .Add<IVekDestroyable, IVekPurchasable, IVekUnlockable>()
        .Add<IVekGuidIdentifiable, IVekIntIdentifiable, IVekLongIdentifiable, IVekStringIdentifiable>()
        .Add<VekBaseEvent, VekGameIsStartedEvent, VekTimeIsUpEvent, VekScenarioEvent, VekScenarioFailedEvent>()
        .Add<VekScenarioSucceededEvent, IVekVisibilityCondition, VekAreaBase, ObservableDisableTrigger>()
        .Add<IVekSceneLoader, IVekSceneLoaderByIndex, IVekSceneLoaderByName, VekSceneLoaderBase>()
        .Add<VekSceneLoaderByIndex, VekNonObservedAsyncSceneLoaderByIndex>()
        .Add<VekSceneLoaderByName, VekNonObservedAsyncSceneLoaderByName>()
        .Add<VekSceneInvokerAfterSeconds, VekLogViewerInvoker>()
        .Add<Patterns::VekState, Patterns::VekStateMachine, Patterns::VekPool, DesignVariableAttribute>()
        .Add<VekRandomUserNameGenerator, VekRandomPlayerNameGenerator>();
}

}  // namespace Vekora
