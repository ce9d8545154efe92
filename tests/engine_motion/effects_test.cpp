/*
 * Checks particles, trails and lines by the numbers they leave behind: particle counts and
 * positions, and the vertices and lights handed to the renderer or the overlay. Each test boots a
 * stage with a camera at z -50 and one object carrying the component under test, then advances
 * time and asks for a fresh draw list. Most expected values follow from simple motion formulas, so
 * changing a speed, life or rate in a scene means working them out again.
 */
#include <fmt/format.h>

#include "engine/effects/particle_system.h"
#include "engine/effects/ribbons.h"
#include "engine/input/input.h"
#include "engine/render/overlay.h"
#include "engine/world/world.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;

class Effects : public EngineTest {
protected:
    // The component arrives as bare JSON fields, since the braces around it are added here;
    // children are complete objects. The particles reference is of use only where the effect
    // object itself carries a ParticleSystem.
    void BootWith(std::string_view component, std::string_view children = "") {
        AddScene("Stage", fmt::format(R"([{{"position": [0, 0, -50], "components": [{{"type": "Camera"}}]}},
            {{"name": "Effect", "components": [{{{}}}], "children": [{}]}}])",
                                      component, children));
        Boot();
        place = World::Find("Effect")->GetTransform();
        particles = place->GetComponent<ParticleSystem>();
    }

    static DrawList Drawn() {
        DrawList list;
        Renderer::SubmitAll(Camera::Shown()->GetView(), list);
        return list;
    }
    static Vector3 DrawnSize() {
        const DrawList list = Drawn();
        if (list.effectVertices.empty()) return {};
        // The bounds start at the first vertex. Starting from the origin would stretch them for
        // effects that lie elsewhere.
        Bounds bounds{list.effectVertices[0].position, list.effectVertices[0].position};
        for (const EffectVertex& vertex : list.effectVertices) bounds.Include(vertex.position);
        return bounds.Size();
    }

    Ref<Transform> place;
    Ref<ParticleSystem> particles;
};

TEST_F(Effects, RateAndBurstsEmitTheSameAtEveryFrameRate) {
    BootWith(R"("type": "ParticleSystem", "duration": 0.25, "rate": 30, "life": 9, "bursts": [{"count": 5}])");
    for (const int frame : {3, 30, 90}) {
        Frames();
        // 990 is divisible by 3, 30 and 90, so together with the first frame of ten milliseconds
        // each round lasts exactly one second.
        for (int time = 0; time < 990; time += frame) app->Frame(std::chrono::milliseconds(frame));
        // One second gives 30 particles by rate and four laps of 0.25 seconds with a burst of 5
        // each. A life of 9 seconds keeps any from dying before the count.
        EXPECT_EQ(particles->ParticleCount(), 30 + 4 * 5) << frame;
        // Switching the object off and on starts the system afresh, so the next round counts from
        // zero.
        place->GetSceneObject().SetActive(false);
        place->GetSceneObject().SetActive(true);
    }
}

TEST_F(Effects, EachPlayBurstsAgainWithTheChildrenUpToTheLimit) {
    const char* burst = R"("type": "ParticleSystem", "playOnActivation": false, "loop": false, "maxCount": 25,
        "bursts": [{"count": 10}])";
    BootWith(burst, fmt::format(R"({{"name": "Child", "components": [{{{}}}]}})", burst));
    const auto child = World::Find("Child")->GetComponent<ParticleSystem>();
    Frames();
    EXPECT_FALSE(particles->IsPlaying());

    // The third burst would make 30, but maxCount stops it at 25. Only the parent is told to play;
    // the child must come along.
    for (const int expected : {10, 20, 25}) {
        particles->Play();
        Frames(2);
        EXPECT_EQ(particles->ParticleCount(), expected);
        EXPECT_EQ(child->ParticleCount(), expected);
    }
    Seconds(1.1);
    EXPECT_FALSE(particles->IsPlaying());
}

TEST_F(Effects, AParticleEmittedAtAPointFliesByGravityAndDrag) {
    BootWith(
        R"("type": "ParticleSystem", "worldSpace": true, "radius": 5, "direction": [1, 0, 0], "speed": 4, "life": 20,
        "gravity": [0, -6, 0], "drag": 2)");
    particles->Emit({1, 2, 3});
    // In world space a particle stays on its own course, so moving the emitter afterwards must
    // change nothing.
    place->SetPosition({9, 9, 9});
    Seconds(10);
    // Drag 2 stops the speed of 4 after 4 / 2 = 2 units. Falling settles at 6 / 2 = 3 a second,
    // and the slow start costs half a second of it, which leaves 9.5 of the 10 seconds. The radius
    // plays no part in a point given by hand.
    EXPECT_THAT(particles->ParticlePositions(), ElementsAre(IsNear({1 + 2, 2 - 3 * 9.5f, 3}, 1e-3f)));
}

TEST_F(Effects, AFastEmitterLeavesAnEvenStreamButNoneAcrossAJump) {
    BootWith(R"("type": "ParticleSystem", "worldSpace": true, "rate": 200, "speed": 0)");
    Frames();
    particles->Clear();
    for (const float x : {2.0f, 900.0f}) {
        place->SetPosition({x, 0, 0});
        Frames();
    }
    // A rate of 200 gives two particles a frame. On the way from 0 to 2 they are spread at 1 and
    // 2, while after the jump both appear at the new place.
    EXPECT_THAT(particles->ParticlePositions(),
                ElementsAre(IsNear({1, 0, 0}), IsNear({2, 0, 0}), IsNear({900, 0, 0}), IsNear({900, 0, 0})));
}

TEST_F(Effects, PrewarmedWindIsThereAtOnceAndKeepsUpWithItsObject) {
    BootWith(R"("type": "ParticleSystem", "prewarm": true, "rate": 100, "shape": "Disc", "radius": [2, 3],
        "direction": [0, 0, -1], "speed": 10, "look": "Streak")");
    Frames();
    EXPECT_NEAR(particles->ParticleCount(), 100, 1);
    place->SetPosition({0, 0, 500});
    // No frame runs after the move: the positions must already include it.
    for (const Vector3& position : particles->ParticlePositions()) {
        EXPECT_NEAR(length(Vector2(position)), 2.5, 0.501);
        // The particles stream up to 10 units along negative z from 500, so they fill 490 to 500.
        EXPECT_NEAR(position.z, 495, 5.001);
    }
}

TEST_F(Effects, ParticlesShineUpToTheirLimitEvenOutOfView) {
    BootWith(R"("type": "ParticleSystem")");
    // This is behind the camera, so the particles themselves are not drawn while their lights
    // still count.
    for (int i = 0; i < 5; ++i) particles->Emit({0, 0, -99});
    particles->Lights() = {.isEnabled = true, .light = {}, .maxCount = 3, .ratio = 1, .intensityMultiplier = 0.5f};
    // Without a light to take after, the particles shine none, even when enabled.
    EXPECT_TRUE(Drawn().lights.empty());

    particles->Lights().light = Spawn<Light>();
    const DrawList list = Drawn();
    EXPECT_TRUE(list.effectVertices.empty());
    ASSERT_EQ(list.lights.size(), 3U);
    EXPECT_EQ(list.lights[0].intensity, 0.5f);
}

TEST_F(Effects, OnACanvasParticlesAreDrawnInItsUnitsOverTheScene) {
    BootWith(R"("type": "Canvas")", R"({"position": [100, 0, 0], "components": [{"type": "CanvasGroup", "alpha": 0.5},
        {"type": "ParticleSystem", "worldSpace": true, "bursts": [{"count": 1}], "speed": 200, "size": 10}]})");
    Screen::SetSize({1080, 1920});
    // The burst comes in the first frame and the other 50 move it for half a second.
    Frames(51);

    Overlay overlay;
    Overlay::Drawing().Raise(overlay);
    ASSERT_EQ(overlay.vertices.size(), 4U);
    // A canvas unit covers two pixels here. From the middle of the screen the object's 100 units
    // give 200 pixels in x, and 200 * 0.5 = 100 units of flight give 200 in y. Half the size of 10
    // units is the 10 taken off for the corner.
    EXPECT_THAT(Vector3(overlay.vertices[0].position, 0), IsNear({540 + 200 - 10, 960 + 200 - 10, 0}, 0.01f));
    EXPECT_EQ(overlay.vertices[0].color.a, 0.5f);
    EXPECT_TRUE(Drawn().effects.empty());
}

TEST_F(Effects, ATrailReachesBackItsLifeAndStartsAfreshAfterAJumpOrAPause) {
    BootWith(R"("type": "TrailRenderer", "life": 0.255, "width": 0.5)");
    const auto run = [&] {
        for (int i = 0; i < 50; ++i) {
            place->Translate({0.1f, 0, 0});
            Frames();
        }
        // Ten units a second for 0.255 seconds leave 2.55 units. The 50 frames outlast that life,
        // so the trail has reached its full length.
        EXPECT_THAT(DrawnSize(), IsNear({2.55f, 0.5f, 0}, 0.1f));
    };
    run();
    place->SetPosition({0, 0, 100});
    Frames();
    EXPECT_EQ(DrawnSize(), Vector3(0));

    run();
    place->GetSceneObject().SetActive(false);
    place->GetSceneObject().SetActive(true);
    EXPECT_EQ(DrawnSize(), Vector3(0));

    run();
    // Standing still for longer than its life lets the trail run out.
    Seconds(0.3);
    EXPECT_EQ(DrawnSize(), Vector3(0));
}

TEST_F(Effects, ALineKeepsItsWidthAroundACornerAndCopesWithRepeatedPoints) {
    BootWith(
        R"("type": "LineRenderer", "width": 1, "flat": true, "positions": [[0, 0, 0], [4, 0, 0], [4, 0, 0], [4, 0, 6]])");
    // Half the width sticks out beyond the corner in x and beside the first stretch in z. The
    // repeated point has no direction of its own and must not disturb the corner.
    EXPECT_THAT(DrawnSize(), IsNear({4.5f, 0, 6.5f}));

    const auto line = place->GetComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetInWorldSpace(false);
    place->SetLocalScale(Vector3(2));
    // The scale doubles the length from 4 to 8 but leaves the width at 1.
    EXPECT_THAT(DrawnSize(), IsNear({8, 0, 1}));
    EXPECT_THROW(line->SetPosition(2, {}), std::out_of_range);
}

}  // namespace
}  // namespace Engine
