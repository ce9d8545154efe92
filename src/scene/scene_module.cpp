/*
 * Adds the types of the scene code to a single engine module, in one pass over the application it
 * is given. Base types and interfaces come before the types built on them, as VekCameraBase before
 * VekVirtualCamera and that before VekVibrationVirtualCamera.
 */
#include "scene/scene_module.h"

#include "engine/application/application.h"
#include "scene/ai/vek_move_target_without_notice_ai_target_controller_base.h"
#include "scene/ai/vek_random_ai_target_controller.h"
#include "scene/behaviours/inspector_attributes.h"
#include "scene/behaviours/spinners.h"
#include "scene/behaviours/vek_material_render_queue_setter.h"
#include "scene/behaviours/vek_set_active_by_canvas_group_alpha.h"
#include "scene/behaviours/vek_target_position_follower.h"
#include "scene/behaviours/vek_timed_swipe_detector.h"
#include "scene/cameras/vek_camera_manager.h"
#include "scene/cameras/vek_debug_camera_switcher.h"
#include "scene/cameras/vek_virtual_camera.h"
#include "scene/meshes/vek_mesh_generator.h"
#include "scene/navigation/vek_point_path_drawer.h"

namespace Vekora {

void RegisterScene(Engine::Application& app) {
    // It has to be a reference: each Add below must reach the module that the application holds,
    // not a copy.
    Engine::Module& module = app.AddModule("Vekora.Scene");
    module.Add<Cameras::IVekActivate, Cameras::IVekCamera, Cameras::IVekShake, Cameras::VekCameraBase>();
    module.Add<Cameras::VekVirtualCamera, Cameras::VekVibrationVirtualCamera>();
    module.Add<Cameras::VekCameraManager, Cameras::VekDebugCameraSwitcher::CameraMap>()
        .Add<Cameras::VekDebugCameraSwitcher>();

    using namespace AI;
    // The directive above lets the AI types go without a prefix, while those of Vekora itself,
    // such as VekMeshGenerator, are found anyway. Argument structs such as VekPointPathDrawer::Way
    // are private to their class, so they cannot be listed here.
    module.Add<IVekAITargetController, VekAITargetMode, VekAITargetPoint, VekAITargetControllerBase>()
        .Add<VekRandomAITargetController, VekSequentialRandomAITargetController>()
        .Add<VekMoveTargetWithoutNoticeAITargetControllerBase, VekPointPathDrawer>()
        .Add<VekMeshGeneratorMeshData, VekMeshGenerator>()
        .Add<VekContinuousBlobLightProjector, VekContinuousRotater, VekTargetPositionFollower>()
        .Add<IVekMaterialRenderQueueSetter, VekMaterialRenderQueueSetter>()
        .Add<VekSetActiveByCanvasGroupAlpha, VekTimedSwipeDetector, VekMinMaxSliderAttribute, VekReadonlyAttribute>();
}

}  // namespace Vekora
