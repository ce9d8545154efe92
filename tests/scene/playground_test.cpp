/*
 * Plays a trial scene through touches and checks where the scout stands, which camera is live and
 * what the screen shows. SetUp boots the scene and spawns PlaygroundHost, which joins the scene's
 * parts by their events: a detection shakes the camera and reaching the target calls Arrive. The
 * longest test steers by the hint line, frame by frame, until the host reports the arrival, and
 * then taps the levels that the host has offered.
 */
#include <cstdlib>

#include "engine/animation/clip_player.h"
#include "engine/world/world.h"
#include "levels/character/dax_character_animation_controller.h"
#include "levels/character/dax_character_movement_controller.h"
#include "levels/levels_module.h"
#include "levels/scene_kit/wedge_sensor.h"
#include "levels/views/dax_levels_view.h"
#include "scene/cameras/vek_camera_manager.h"
#include "scene/cameras/vek_virtual_camera.h"
#include "scene/navigation/vek_point_path_drawer.h"
#include "scene/scene_test.h"
#include "support/interface.h"
#include "support/screenshot.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace Vekora;
using Cameras::VekCameraManager;
using testing::ElementsAre;

/// What a game would add to the scene: it shakes the camera while the sentry sees the scout, and on
/// arrival switches the camera and offers the levels.
class PlaygroundHost : public Behaviour {
public:
    bool hasArrived = false;
    std::vector<int> opened;

private:
    void OnReady() override {
        World::FindFirst<AI::VekPointPathDrawer>()->OnReachTarget.Subscribe(this, &PlaygroundHost::Arrive);
        World::FindFirst<Level::WedgeSensor>()->OnObjectDetected().Subscribe(
            this, [](const Ref<SceneObject>&) { VekCameraManager::Instance()->Shake()->Shake(1, 1, 0.2f); });
    }

    void Arrive() {
        hasArrived = true;
        VekCameraManager::Instance()->SetCamera(World::Find("Finale"));
        const Ref<SceneObject> scout = World::Find("Scout");
        scout->GetComponent<Level::Character::DaxCharacterMovementController>()->SetEnabled(false);
        scout->GetComponent<Level::Character::IDaxCharacterAnimationController>()->StopMovement();
        Element("Stick").SetActive(false);
        // The clip is switched off while Levels is still inactive, so it is not enabled when the
        // object comes alive.
        Element("Levels").GetComponent<ClipAnimation>()->SetEnabled(false);
        Element("Levels").SetActive(true);
        World::FindFirst<Level::Views::DaxLevelsView>()->Initialize(2, 6,
                                                                    [this](int index) { opened.push_back(index); });
    }
};

class Playground : public SceneTest {
protected:
    void SetUp() override {
        UseTrialScene("Playground");
        Boot();
        host = Spawn<PlaygroundHost>();
        scout = World::Find("Scout")->GetTransform();
        // The host is spawned after the boot; these frames let its OnReady subscribe before a test
        // begins.
        Frames(2);
    }

    void Prepare(Application& application) override {
        SceneTest::Prepare(application);
        RegisterLevels(application);
    }

    /// Pushes the stick as a player would who follows the hint, for one frame.
    void FollowTheHint() {
        const Vector3 corner = World::Find("TargetLine")->GetComponent<LineRenderer>()->Position(1);
        const Vector3 way = scout->InverseTransformPoint(corner);
        // The sideways part counts threefold, and the forward part is at least 0.5, which also
        // keeps normalize from a zero vector. For a corner at x = 1, z = -4 the direction is (3,
        // 0.5), scaled to about (94, 16): a sharp turn to the right and not a walk backwards.
        DragTo(CenterOf("Stick") + 95.0f * normalize(Vector2(3 * way.x, std::max(way.z, 0.5f))));
    }

    /// Also kept for a person to look at, in the folder that BRISKO_PICTURES names.
    static Screenshot Look(const std::string& name) {
        Screenshot shot;
        if (const char* folder = std::getenv("BRISKO_PICTURES")) shot.SavePng(folder + ("/Playground" + name + ".png"));
        return shot;
    }

    Ref<PlaygroundHost> host;
    Ref<Transform> scout;
};

TEST_F(Playground, TheWallStopsAScoutWhoWalksStraightAhead) {
    Press(CenterOf("Stick") + Vector2(0, 90));
    Seconds(3);
    Lift();
    Seconds(1);
    EXPECT_THAT(scout->Position(), IsNear({-2, 0, -0.85f}, 0.05f));
}

TEST_F(Playground, TheKeysWorkTheCamerasAndTheCarouselFromDataAlone) {
    Press(CenterOf("FlagKey"));
    // The finger is still down here: Finale is live while the key is held, and lifting returns to
    // Chase.
    EXPECT_EQ(VirtualCamera::Live()->Name(), "Finale");
    Lift();
    EXPECT_EQ(VirtualCamera::Live()->Name(), "Chase");

    TapOn(*this, "ShakeKey");
    EXPECT_EQ(World::FindFirst<CameraNoise>()->AmplitudeGain(), 1.5f);
    // Opened, closed and opened again, the carousel must still hold six levels and not twelve.
    for (const char* key : {"LevelsKey", "Close", "LevelsKey"}) TapOn(*this, key);
    Seconds(0.6);
    EXPECT_EQ(World::FindFirst<CameraNoise>()->AmplitudeGain(), 0);
    EXPECT_EQ(World::FindFirst<Level::Views::DaxLevelsView>()->Levels().size(), 6);
}

TEST_F(Playground, TheScoutFollowsTheHintPastTheSentryToTheLevels) {
    const Ref<CameraNoise> noise = World::FindFirst<CameraNoise>();
    // FollowTheHint drags a finger that is already down, so the press has to come first.
    Press(CenterOf("Stick"));
    for (int frame = 0; frame < 60; ++frame) FollowTheHint();
    EXPECT_EQ(noise->AmplitudeGain(), 0);
    EXPECT_GT(Look("Hint").Count({0, 240, 540, 400}, LooksLike(0xFFD23F)), 300);

    bool wasShaken = false;
    for (int frame = 0; frame < 1000 && !host->hasArrived; ++frame) {
        FollowTheHint();
        // The host's shake lasts 0.2 seconds, so it must be noticed on the way; by the arrival it
        // may be over.
        wasShaken = wasShaken || noise->AmplitudeGain() > 0;
    }
    ASSERT_TRUE(host->hasArrived);
    EXPECT_TRUE(wasShaken);
    Lift();
    Seconds(2);
    EXPECT_EQ(noise->AmplitudeGain(), 0);
    EXPECT_EQ(VirtualCamera::Live()->Name(), "Finale");
    EXPECT_NEAR(distance(scout->Position(), World::Find("Flag")->GetTransform().Position()), 1.9f, 0.2f);

    const Vector2 middle = CenterOf("Row"), step{150, 0};
    EXPECT_THAT(Look("Levels").At(middle + Vector2(45, 0)), LooksLike(0x4DA3FF));
    // Level 2 is in the middle, with its neighbours 150 to either side. Open reports 2, the tap on
    // the right reports nothing and the tap on the left reports 1.
    TapOn(*this, "Open");
    TapAt(middle + step);  // Locked.
    TapAt(middle - step);
    EXPECT_THAT(host->opened, ElementsAre(2, 1));
}

}  // namespace
