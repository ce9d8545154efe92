#include "core/core_module.h"

#include "core/async/observable_disable_trigger.h"
#include "core/extensions/vek_scene_object_ext.h"
#include "core/interfaces.h"
#include "core/messages/vek_events.h"
#include "engine/application/application.h"

namespace Vekora {

void RegisterCore(Engine::Application& app) {
    using namespace Identification;
    app.AddModule("Vekora.Core")
        .Add<IVekInitializable, IVekNamable, IVekConstructible, IVekVisible, IVekVisibility, IO::IVekRootPath>()
        .Add<IVekDestroyable, IVekPurchasable, IVekUnlockable>()
        .Add<IVekGuidIdentifiable, IVekIntIdentifiable, IVekLongIdentifiable, IVekStringIdentifiable>()
        .Add<VekBaseEvent, VekGameIsStartedEvent, VekTimeIsUpEvent, VekScenarioFailedEvent, VekScenarioSucceededEvent>()
        .Add<IVekVisibilityCondition, VekAreaBase, ObservableDisableTrigger>();
}

}  // namespace Vekora
