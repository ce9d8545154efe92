#include "fire/fire_module.h"

#include "engine/application/application.h"
#include "fire/components/vek_fire_creator.h"
#include "fire/components/vek_fire_start_position_setter.h"
#include "fire/components/vek_fire_testers.h"
#include "fire/components/vek_grid_info_gizmos_drawer.h"
#include "fire/components/vek_raycast_fire_extinguish.h"

namespace Vekora {

void RegisterFire(Engine::Application& app) {
    using namespace FireSystem;
    app.AddModule("Vekora.FireSystem")
        .Add<VekGridInfo, VekFireCreator, VekFireExtinguishHitEvent, VekRaycastFireExtinguish>()
        .Add<IVekFireStartPositionSetter, VekFireStartPositionSetter, VekNearestColliderFireStartPositionSetter,
             VekRandomMeshFilterFireStartPositionSetter>()
        .Add<VekGridInfoGizmosDrawer, VekFireCreatorTester, VekFireDamageTester>();
}

}  // namespace Vekora
