/*
 * Plays the trial scenes with the game's own types registered and checks what they draw and how
 * they move. Three scenes only have to load, run for a second and render. The showcase is examined
 * through object positions, pixel colours and taps on its keys, so its layout and timing are part
 * of these expectations.
 */
#include "app/modules.h"
#include "engine/camera_rig/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/world/world.h"
#include "support/engine_test.h"
#include "support/interface.h"
#include "support/screenshot.h"

namespace {

using namespace Engine;
using namespace Testing;

/// With the types that the program itself knows, as `--scene` plays them.
class TrialScenes : public EngineTest {
protected:
    void Prepare(Application& application) override { Vekora::Brisko::RegisterModules(application); }

    void Play(const std::string& name) {
        UseTrialScene(name);
        Boot();
    }

    static Vector3 PositionOf(std::string_view name) { return World::Find(name)->GetTransform().Position(); }
};

class AnyTrialScene : public TrialScenes, public testing::WithParamInterface<const char*> {};

TEST_P(AnyTrialScene, PlaysAndDrawsWithoutAComplaint) {
    Play(GetParam());
    Seconds(1);
    Screenshot();
}
INSTANTIATE_TEST_SUITE_P(, AnyTrialScene, testing::Values("Interface", "Motion", "Playground"));

TEST_F(TrialScenes, TheShowcaseHasItsLitCrateAndItsLabelUntilTheButtonFadesThePanel) {
    Play("Showcase");
    Seconds(3);
    const Vector3 crate = PositionOf("Crate");
    EXPECT_NEAR(crate.y, 0.5f, 0.05f) << "it has fallen onto the road";
    const Rect title{120, 860, 300, 60};
    const Screenshot shown;
    // Samples half a unit above the crate's centre, projected to the screen.
    EXPECT_THAT(shown.At(Camera::Main()->WorldToScreenPoint(crate + Vector3(0, 0.5f, 0))), LooksLike(0xE8A04A));
    EXPECT_GT(shown.Count(title, LooksLike(0xFFD23F)), 1000);

    TapOn(*this, "FadeKey");
    Seconds(1);
    const Screenshot faded;
    // The same rectangle held over 1000 pixels of the first colour before the tap.
    EXPECT_EQ(faded.Count(title, LooksLike(0xFFD23F, 40)), 0);
    EXPECT_EQ(faded.Count(title, LooksLike(0x1D2B53, 40)), 0);
}

TEST_F(TrialScenes, TheShowcasesWalkerRunsAndJumpsAndTheLandingShakesTheCamera) {
    Play("Showcase");
    Frames(2);
    // The distance between the feet changes with each step, so the longest over 150 frames is
    // compared, not that of a single moment.
    const auto stride = [this] {
        float longest = 0;
        for (int frame = 0; frame < 150; ++frame) {
            Frames();
            longest = std::max(longest, distance(PositionOf("LeftFoot"), PositionOf("RightFoot")));
        }
        return longest;
    };
    const float walking = stride();
    // Held down while the second stride is measured, until `Lift`.
    Press(CenterOf("RunKey"));
    EXPECT_GT(stride(), walking + 0.1f);
    Lift();

    TapOn(*this, "JumpKey");
    Seconds(0.3);
    EXPECT_GT(PositionOf("Body").y, 1);
    Seconds(0.4);
    EXPECT_NEAR(PositionOf("Body").y, 0, 0.01f);
    // Checked soon after the landing, while the camera's noise is still above 0.
    EXPECT_GT(VirtualCamera::Live()->Noise()->AmplitudeGain(), 0);
}

}  // namespace
