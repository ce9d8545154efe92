/*
 * Makes the fire system known to the application: one function opens a module and adds the grid
 * data, file, simulation and component types to it, with interfaces beside their implementations.
 */
#include "fire/fire_module.h"

#include "engine/application/application.h"
#include "fire/components/vek_fire_creator.h"
#include "fire/components/vek_fire_start_position_setter.h"
#include "fire/components/vek_fire_testers.h"
#include "fire/components/vek_grid_info_gizmos_drawer.h"
#include "fire/components/vek_raycast_fire_extinguish.h"
#include "fire/files/vek_grid_info_file_info.h"
#include "fire/files/vek_grid_info_json.h"
#include "fire/simulation/vek_fire_spreader.h"
#include "fire/simulation/vek_mesh_grid_extractor.h"

namespace Vekora {

// The using-directive stays within the body, so that the names of the fire system do not spread
// over the rest of `Vekora`.
void RegisterFire(Engine::Application& app) {
    using namespace FireSystem;
    // The types go in as template arguments, and no object of them is made here. Abstract types
    // and the nested `VekGridInfo::MeshMapping` have entries of their own.
    app.AddModule("Vekora.FireSystem")
        .Add<VekGridInfo, VekGridInfo::MeshMapping>()
        .Add<IVekGridInfoFileInfo, VekDefaultGridInfoJsonFileInfo, VekPersistentGridInfoJsonFileInfo>()
        .Add<VekResourcesGridInfoJsonFileInfo, IVekGridInfoFileNameGenerator, VekGridInfoFileNameGenerator>()
        .Add<VekByDateGridInfoFileNameGenerator, IVekGridInfoReader, IVekGridInfoWriter, VekGridInfoJsonReader>()
        .Add<VekGridInfoJsonWriter, VekMeshGridExtractor, VekFireSpreader>()
        .Add<VekFireCreator, VekFireExtinguishHitEvent, VekRaycastFireExtinguish>()
        .Add<IVekFireStartPositionSetter, VekFireStartPositionSetter, VekNearestColliderFireStartPositionSetter,
             VekRandomMeshFilterFireStartPositionSetter>()
        .Add<VekGridInfoGizmosDrawer, VekFireCreatorTester, VekFireDamageTester>();
}

}  // namespace Vekora
