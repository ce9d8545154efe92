/*
 * Exercises the tools around a fire: the setters that pick its starting point, the raycast
 * extinguisher, the click and damage testers, and the debug drawing of the grid. The starting
 * points need only a booted engine and a few lone objects. The other tests build a scene, wait for
 * its grid, and then read hit points, log entries or drawn shapes. They advance the engine by a
 * set number of frames, which lets them expect exact counts.
 */
#include <fmt/format.h>

#include "core/messages/vek_message_bus.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/debug_draw.h"
#include "fire/components/vek_fire_start_position_setter.h"
#include "fire/components/vek_fire_testers.h"
#include "fire/components/vek_raycast_fire_extinguish.h"
#include "fire/shed_test.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace Vekora::FireSystem;
using testing::ElementsAre;
using testing::IsEmpty;

using StartPoints = BootedTest;
using FireTools = ShedTest;

TEST_F(StartPoints, TheNearestColliderGivesThePointOfItsBoxAndOneTooFarAwayNothing) {
    Spawn<BoxCollider>()->GetTransform().SetPosition({3, 0, 0});
    Spawn<BoxCollider>();
    const auto point = Spawn<VekNearestColliderFireStartPositionSetter>();
    // Each pair is a position and the point expected for it. From -50 the near face at -0.5 is
    // 49.5 away and still found; from -51 it is 50.5 away, and the point stays as it was. A
    // position inside the box is its own nearest point.
    const std::pair<Vector3, Vector3> cases[] = {{{0.1f, 0.2f, 0}, {0.1f, 0.2f, 0}},
                                                 {{0.85f, 0.2f, 0}, {0.5f, 0.2f, 0}},
                                                 {{-50, 0, 0}, {-0.5f, 0, 0}},
                                                 {{-51, 0, 0}, {7, 7, 7}}};
    for (const auto& [position, expected] : cases) {
        // A value that no box here could give, so a point left alone can be told from one that was
        // set.
        point->SetFireStartPosition(Vector3(7));
        point->GetTransform().SetPosition(position);
        point->Execute();
        EXPECT_THAT(point->FireStartPosition(), IsNear(expected));
    }
}

TEST_F(StartPoints, ARandomVertexLiesOnItsMeshAlsoWhenThatIsADescendants) {
    const auto point = Spawn<VekRandomMeshFilterFireStartPositionSetter>();
    point->Execute();
    EXPECT_THAT(TakeInformation(), ElementsAre("Didn't found any MeshFilter to set fire start position."));

    const auto filter = Spawn<MeshFilter>();
    filter->GetTransform().SetParent(point->GetTransform());
    filter->GetTransform().SetPosition({0, 5, 0});
    filter->SetMesh(CreateAsset<Mesh>());
    point->Execute();
    // A mesh without vertices offers nothing to pick, and the point keeps its initial zero.
    EXPECT_EQ(point->FireStartPosition(), Vector3());

    filter->GetMesh()->SetVertices({{1, 0, 0}, {2, 0, 0}});
    std::vector<Vector3> picked;
    // With two equally likely vertices, 60 draws miss one of them about once in 2^59 runs, so both
    // can be demanded.
    for (int i = 0; i < 60; ++i) {
        point->Execute();
        if (std::ranges::count(picked, point->FireStartPosition()) == 0) picked.push_back(point->FireStartPosition());
    }
    // The vertices come back in world space: (1, 0, 0) on a filter raised by 5 gives (1, 5, 0).
    EXPECT_THAT(picked, testing::UnorderedElementsAre(Vector3(1, 5, 0), Vector3(2, 5, 0)));
}

TEST_F(FireTools, AnExtinguisherCoolsWhatItHitsInEachFixedStepButNotThroughADistantWall) {
    Build({.otherObjects = R"({"position": [60, 1, 0], "components": [{"type": "BoxCollider"}]},)"});
    AwaitGrid();
    fire->StartFireAtWorldPosition({10, 1, 0}, 9);
    int hits = 0;
    Vekora::VekMessageBus::OnEvent<VekFireExtinguishHitEvent>().Subscribe(fire, [&hits](const auto&) { ++hits; });
    Transform& nozzle = Spawn<VekRaycastFireExtinguish>()->GetTransform();

    // The wall's near face is about 150 away here, which is out of reach. The next position brings
    // it to about 50.
    nozzle.SetPosition({60, 1, -150});
    Frames(10);
    EXPECT_EQ(hits, 0);

    nozzle.SetPosition({60, 1, -50});
    Frames(10);
    // Ten frames hold five fixed steps, and each gives one hit. The wall takes them far from the
    // grid, so the burning cells keep their -25.
    EXPECT_EQ(hits, 5);
    EXPECT_THAT(Grid().HitPoint, testing::Each(-25));

    nozzle.SetPosition({9, 1, -50});
    // Two frames hold a single fixed step, so this shows what one hit does: -25 rises by 0.15.
    Frames(2);
    EXPECT_EQ(HitPointAt({9, 1, -1}), -24.85f);
}

TEST_F(FireTools, ControlClicksLightAndCoolAndTheDamageTesterReportsIt) {
    Build({.components = R"({"type": "VekFireCreatorTester", "isEnabled": true},)",
           .otherObjects = R"({"tag": "MainCamera", "position": [9, 1, -9], "components": [{"type": "Camera"}]},
                              {"name": "Dummy", "position": [9, 1, -3], "components": [{"type": "VekFireDamageTester"}]},)"});
    AwaitGrid();
    // Press and release are both queued before the frames that handle them. Returns the hit points
    // of the cell behind the middle of the screen.
    const auto click = [this](Key button) {
        InputQueue::PressKey(button);
        InputQueue::ReleaseKey(button);
        Frames(3);
        return HitPointAt({9, 1, -1});
    };
    InputQueue::MoveMouse(Screen::Size() / 2.0f);
    EXPECT_EQ(click(Key::LeftMouse), 50);
    EXPECT_THAT(TakeInformation(), IsEmpty());

    // Never released, so Control counts as held for every later click in this test.
    InputQueue::PressKey(Key::LeftControl);
    EXPECT_EQ(click(Key::LeftMouse), -25);
    // Drops what was reported during the click, so that the next two frames account for exactly
    // two entries.
    TakeInformation();
    Frames(2);
    EXPECT_THAT(TakeInformation(), ElementsAre(testing::StartsWith("Damage: "), testing::StartsWith("Damage: ")));
    EXPECT_EQ(click(Key::RightMouse), 25);

    On<VekFireCreatorTester>("Shed")->SetIsEnabled(false);
    EXPECT_EQ(click(Key::LeftMouse), 25);

    On<VekFireCreatorTester>("Shed")->SetIsEnabled(true);
    // Control is still down and the tester is enabled again, so this click reaches it with no fire
    // left to act on.
    DestroyImmediately(fire);
    InputQueue::PressKey(Key::LeftMouse);
    Frames(2);
    EXPECT_THAT(TakeProblems(), IsEmpty());
}

class GridGizmo : public ShedTest {
protected:
    // Builds the scene as in the editor, with the given JSON switches added to the drawer, and
    // sorts what it draws into solid and wire cubes.
    void Show(std::string_view switches) {
        options.isEditor = true;
        Build({.components = fmt::format(
                   R"({{"type": "VekGridInfoGizmosDrawer", "isDrawGizmosWhenSelected": false, {}}},)", switches)});
        AwaitGrid();
        DebugDraw::SetSink([this](const DebugDraw::Shape& shape) {
            (shape.kind == DebugDraw::Kind::Cube ? solid : wire).push_back(shape);
        });
    }

    std::vector<DebugDraw::Shape> solid, wire;
};

TEST_F(GridGizmo, TheEdgesWinOverTheOtherModes) {
    Show(R"("isDrawBorders": true, "isDrawFlammables": true)");
    Frames();
    EXPECT_EQ(wire.size(), 8 * 4 * 4);
    // The twelve edges of a grid of 8 by 4 by 4 cells: four of 8 with their corners, then twice
    // four of 2 between corners, which is 32 + 8 + 8 = 48.
    ASSERT_EQ(solid.size(), 4 * (8 + 2 + 2));
    EXPECT_EQ(solid[0].position, Vector3(8, 0, -1));
    EXPECT_EQ(solid[0].color, (Color{1, 0, 0}));
}

TEST_F(GridGizmo, TheSpreadMapColoursAFireItsNeighboursAndTheRest) {
    Show(R"("isDrawSpreadMap": true, "isDrawAllSpreadMap": true)");
    Grid().HitPoint[1] = -15;
    Frames();
    EXPECT_EQ(wire[0].color, (Color{0, 1, 0})) << "the first cell was drawn before the fire beside it";
    // The fire is second in its row and lies on the border along the other two axes, so it and its
    // neighbours fill 3 * 2 * 2 = 12 cells. The first of them was already drawn in wire, which
    // leaves 11.
    ASSERT_EQ(solid.size(), 3 * 2 * 2 - 1);
    EXPECT_EQ(solid[0].color, (Color{1, 0.46078432f, 0.0078431375f}));
    EXPECT_EQ(solid[1].color, (Color{1, 0.92156863f, 0.015686275f}));
}

}  // namespace
