/*
 * Puts requests to the camera manager and checks which camera is live after each index, type,
 * reference, key press or destruction. BootStudio loads a small scene and keeps its manager;
 * Live() then reads the result from the cameras themselves. B starts live, as the first camera of
 * priority 5. Two tests do without the studio: one boots an empty scene to provoke errors, the
 * other loads a trial scene.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "scene/cameras/vek_camera_manager.h"
#include "scene/cameras/vek_virtual_camera.h"
#include "scene/scene_module.h"
#include "support/engine_test.h"

namespace Vekora::Cameras {
namespace {

using namespace Engine;
using namespace Testing;

class SceneCameras : public EngineTest {
protected:
    void Prepare(Application& application) override { RegisterScene(application); }

    void BootStudio() {
        // Indexes follow this order: A is 0, B is 1 and C is 2. D is inactive and has no index at
        // the start. Digit1 is mapped twice, which the test of the switcher needs.
        AddScene("Studio", R"([
            {"components": [{"type": "VekCameraManager"}, {"type": "VekDebugCameraSwitcher", "cameraMaps": [
                {"keyCode": "Digit1", "camera": "#A"}, {"keyCode": "Digit1", "camera": "#C"}]}]},
            {"name": "A", "components": [{"type": "VekVirtualCamera"}, {"type": "VirtualCamera", "priority": 1}]},
            {"name": "B", "components": [{"type": "VekVibrationVirtualCamera"}, {"type": "CameraNoise"},
                                         {"type": "VirtualCamera", "priority": 5}]},
            {"name": "Crane", "children": [
                {"name": "C", "components": [{"type": "VekVirtualCamera"}, {"type": "VirtualCamera", "priority": 5}]}]},
            {"name": "D", "active": false, "components": [{"type": "VekVirtualCamera"}, {"type": "VirtualCamera"}]}])");
        Boot();
        manager = VekCameraManager::Instance();
    }

    /// The names of the cameras that call themselves live. The rig must agree with each.
    static std::string Live() {
        std::string names;
        for (const auto& camera : World::FindAll<VekCameraBase>()) {
            EXPECT_EQ(camera->Priority(), camera->IsActive() ? 1 : 0) << camera->Name();
            if (camera->IsActive()) names += camera->Name();
        }
        return names;
    }

    Ref<VekCameraManager> manager;
};

TEST_F(SceneCameras, TheFirstOfTheHighestStartsAndEveryKindOfRequestSwitches) {
    BootStudio();
    manager->ReturnToPreviousCamera();
    EXPECT_EQ(Live(), "B");

    manager->SetCamera(World::Find("Crane"));
    EXPECT_EQ(Live(), "C");
    EXPECT_EQ(VirtualCamera::Live()->Name(), "C");
    manager->SetCamera<VekVirtualCamera>();
    EXPECT_EQ(Live(), "A");
    // Going back is itself a switch, so two calls lead from A to C and then to A again.
    for (const char* expected : {"C", "A"}) {
        manager->ReturnToPreviousCamera();
        EXPECT_EQ(Live(), expected);
    }

    // None of these names a camera: an index on either side of 0 to 2, an object without one and
    // an empty reference. A must stay live.
    for (const int index : {-1, 3}) manager->SetCamera(index);
    manager->SetCamera(SceneObject::Create());
    manager->SetCamera(Ref<VekCameraBase>());
    EXPECT_EQ(Live(), "A");
    EXPECT_THAT([&] { manager->SetCamera<VekCameraBase>(); },
                ThrowsWith("Vekora.Cameras.VekCameraBase not inherits from VekCameraBase"));
    EXPECT_THROW(manager->SetCamera<Transform>(), std::invalid_argument);

    const auto late = World::FindAll<VekCameraBase>(Search::IncludeInactive).back();
    // Asking for D by reference gives it index 3, which was refused above. Index 0 is set in
    // between so that the last call has to switch.
    manager->SetCamera(late);
    manager->SetCamera(0);
    manager->SetCamera(3);
    EXPECT_EQ(manager->ActiveCamera(), late);
}

TEST_F(SceneCameras, ADestroyedCameraKeepsItsIndexAndCountsAsAbsent) {
    BootStudio();
    manager->SetCamera<VekVirtualCamera>();
    DestroyImmediately(World::Find("A"));
    EXPECT_FALSE(manager->ActiveCamera());
    EXPECT_FALSE(manager->Shake());

    // B still answers to index 1, so the slot of A was not closed up. Slot 0 and the previous
    // camera are both the destroyed A, and neither takes the view from B.
    manager->SetCamera(1);
    manager->SetCamera(0);
    manager->ReturnToPreviousCamera();
    EXPECT_EQ(Live(), "B");
    manager->SetCamera<VekVirtualCamera>();
    EXPECT_EQ(Live(), "C");
}

TEST_F(SceneCameras, ANewShakeReplacesTheOldAndAlwaysEnds) {
    BootStudio();
    const auto noise = World::FindFirst<CameraNoise>();
    const auto gains = [&] { return Vector2(noise->AmplitudeGain(), noise->FrequencyGain()); };
    manager->Shake()->Shake(1, 1, 0.5f);
    Seconds(0.2);
    // The first shake would end 0.3 seconds from here. The gains are read after 0.99 seconds, so
    // that end must not cut the second shake short.
    manager->Shake()->Shake(2, 3, 1);
    Seconds(0.99);
    EXPECT_EQ(gains(), Vector2(2, 3));

    manager->Shake()->StartShake(4, 5);
    EXPECT_EQ(gains(), Vector2(4, 5));
    // StartShake is given no duration; deactivating the camera's object has to bring the gains
    // back to zero.
    noise->GetSceneObject().SetActive(false);
    Frames();
    EXPECT_EQ(gains(), Vector2(0));

    manager->SetCamera(0);
    EXPECT_THROW(manager->Shake(), std::bad_cast);
}

TEST_F(SceneCameras, WhatIsMissingIsNamed) {
    Boot();
    manager = VekCameraManager::Instance();
    EXPECT_FALSE(manager->SelectedActiveCamera());

    const auto camera = Spawn<VekVibrationVirtualCamera>("Bare");
    EXPECT_THAT([&] { manager->SetCamera(camera); }, ThrowsWith("\"Bare\" has no VirtualCamera"));
    camera->GetSceneObject().AddComponent<VirtualCamera>();
    EXPECT_THAT([&] { camera->Shake(1, 1, 1); }, ThrowsWith("\"Bare\" has no CameraNoise"));
}

TEST_F(SceneCameras, TheLastMapOfAKeyWinsExceptThatTheEditorKeepsOnlyTheFirst) {
    BootStudio();
    for (const char* expected : {"C", "A"}) {
        InputQueue::PressKey(Key::Digit1);
        Frames();
        EXPECT_EQ(Live(), expected);
        // The first pass runs as a game, where C, the last map, wins. The restart as an editor
        // makes the second pass yield A. Each boot starts on B, so both passes need a real switch.
        options.isEditor = true;
        Restart();
    }
}

TEST_F(SceneCameras, TheMotionTrialKeepsItsRunnerInViewFromLapToLap) {
    UseTrialScene("Motion");
    Boot();
    const auto runner = World::Find("Runner");
    for (int frame = 0; frame < 1300; ++frame) {
        Frames();
        // z has to be checked as well, since a point behind the camera can also project into the
        // picture.
        const Vector3 seen = Camera::Main()->WorldToScreenPoint(runner->GetTransform().Position());
        ASSERT_TRUE(seen.z > 0 && Rect(0, 0, 540, 960).Contains(seen)) << "in frame " << frame;
    }
}

}  // namespace
}  // namespace Vekora::Cameras
