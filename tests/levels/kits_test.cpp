/*
 * Builds small scenes from JSON and checks the reusable level components: character movement and
 * animation, joystick steering, the wedge sensor, the line between two points, drag rotation and
 * the followers. Most expected values are exact geometry, worked out from speeds, offsets and a
 * frame of 0.01 seconds. Tests that steer need the stage with the joystick, because a deflection
 * is a press measured from its centre at 270, 480.
 */
#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/mesh_renderer.h"
#include "levels/character/dax_character_controller.h"
#include "levels/scene_kit/dax_followers.h"
#include "levels/scene_kit/dax_line_renderer_setter.h"
#include "levels/scene_kit/wedge_sensor.h"
#include "levels_test.h"
#include "support/interface.h"

namespace Vekora::Level {
namespace {

using namespace Character;
using Engine::Ref, Engine::SceneObject, Engine::Vector2, Engine::Vector3;
using Testing::Element;

class Kits : public LevelsTest {
protected:
    /// The objects, and a joystick with a reach of 100 pixels in the middle of the screen.
    void StageWithJoystick(const std::string& objects) {
        Stage("[" + objects + R"(, {"components": [{"type": "Canvas"}], "children": [
            {"components": [{"type": "RectTransform", "size": [200, 200]}, {"type": "Joystick"}]}]}])");
    }
    // The factor stays just under the reach of 100, so a full deflection does not leave the
    // joystick's circle: {1, 0} presses at 369.999, 480.
    void Deflect(Vector2 axes) { Press(Vector2(270, 480) + axes * 99.999f); }

    static Engine::Transform& Place(std::string_view name) { return Element(name).GetTransform(); }
};

TEST_F(Kits, ACharacterRunsTurnsWithTheJoystickAndStopsWhenItDies) {
    StageWithJoystick(R"({"name": "Hero", "components": [
            {"type": "DaxContinuousCharacterMovementController", "settings": {"type": "DaxCharacterMovementSettings"}},
            {"type": "DaxCharacterController"}, {"type": "DaxCharacterInputController"}],
        "children": [{"components": [
            {"type": "DaxCharacterAnimationController",
             "parameterSettings": {"type": "DaxCharacterAnimationParameterSettings", "jumpParameterName": "Hop"}}],
            "children": [{"components": [{"type": "Animator", "parameters": [{"name": "MoveSpeed", "type": "Float"},
                {"name": "Hop", "type": "Trigger"}, {"name": "DeathForward", "type": "Trigger"}]}]}]}]})");
    const auto animator = The<Engine::Animator>();
    const auto animation = The<DaxCharacterController>()->AnimationController();
    Seconds(1);
    // With no touch at all the character runs straight ahead, 7 units in the first second.
    EXPECT_THAT(Place("Hero").Position(), IsNear({0, 0, 7}));

    animation->PlayJumpAnimation();
    // The trigger is called Hop in the settings, so this proves that the configured name is used
    // and not a built-in one.
    EXPECT_TRUE(animator->GetBool("Hop"));
    EXPECT_EQ(animator->GetFloat("MoveSpeed"), 0);
    Deflect({1, 0});
    Seconds(0.89);
    EXPECT_EQ(animator->GetFloat("MoveSpeed"), 2.5f);
    EXPECT_THAT(Place("Hero").Forward(), IsNear({1, 0, 0}, 1e-3f));

    animation->PlayDeathForwardAnimation();
    const Vector3 grave = Place("Hero").Position();
    Seconds(1);
    // Compared exactly, since a dead character must not move at all, although the joystick is
    // still deflected.
    EXPECT_EQ(Place("Hero").Position(), grave);
    EXPECT_TRUE(animator->GetBool("DeathForward"));
    EXPECT_EQ(animator->GetFloat("MoveSpeed"), 0);
}

TEST_F(Kits, TheSteerModeDecidesWhatPullingBackDoes) {
    // The first object has controllers but no settings and no animator; it runs along to show that
    // they cope without them.
    std::string objects = R"({"components": [{"type": "DaxCharacterController"},
        {"type": "DaxCharacterAnimationController"}, {"type": "DaxContinuousCharacterMovementController"}]})";
    for (const char* mode : {"AllDirections", "Horizontal", "Vertical"}) {
        // The mode serves both as the object's name and as its steerMode, so results can be looked
        // up by mode. Doubled braces are literal ones for the formatter.
        objects += fmt::format(R"(, {{"name": "{0}", "components": [{{"type": "DaxCharacterInputController"}},
            {{"type": "DaxContinuousCharacterMovementController",
              "settings": {{"type": "DaxCharacterMovementSettings", "steerMode": "{0}", "speed": 4}}}}]}})",
                               mode);
    }
    StageWithJoystick(objects);
    Deflect({0, -1});
    Seconds(0.99);
    // At speed 4 a full second covers 4 units. Pulling back turns the first character round,
    // leaves the horizontal one running ahead, and holds the vertical one in place.
    EXPECT_THAT(Place("AllDirections").Position(), IsNear({0, 0, -4}, 1e-3f));
    EXPECT_THAT(Place("Horizontal").Position(), IsNear({0, 0, 4}, 1e-3f));
    EXPECT_THAT(Place("Vertical").Position(), IsNear({0, 0, 0}));
}

TEST_F(Kits, ASteerControllerMovesOneFramesWorthInEachMode) {
    // A speed of 100 over a frame of 0.01 seconds gives exactly 1 unit per call, which keeps the
    // expected positions whole.
    StageWithJoystick(R"({"components": [
        {"type": "DaxJoystickSteerController", "currentSpeed": 100, "rotateSpeed": 9000}]})");
    const auto car = The<DaxJoystickSteerController>();
    Engine::Transform& place = car->GetTransform();
    Deflect({-1, 0});

    const struct {
        DaxSteerMode mode;
        bool isRotatable;
        Vector3 position, forward;
    } cases[] = {{DaxSteerMode::AllDirections, true, {-1, 0, 0}, {-1, 0, 0}},
                 {DaxSteerMode::AllDirections, false, {-1, 0, 0}, {1, 0, 0}},
                 {DaxSteerMode::Horizontal, true, {0, 0, 1}, {0, 0, 1}},
                 {DaxSteerMode::Horizontal, false, {1, 0, 1}, {1, 0, 0}},
                 {DaxSteerMode::Vertical, true, {0, 0, 0}, {1, 0, 0}}};
    // Each case starts at the origin facing +x with the stick fully left, and left of +x is +z.
    // That is why horizontal steering without rotation ends at {1, 0, 1}: one unit ahead and one
    // to the side.
    for (const auto& [mode, isRotatable, position, forward] : cases) {
        place.SetPosition({0, 0, 0});
        place.SetEulerAngles({0, 90, 0});
        car->SetSteerMode(mode);
        car->SetIsRotatable(isRotatable);
        car->Steer();
        EXPECT_THAT(place.Position(), IsNear(position, 1e-3f));
        EXPECT_THAT(place.Forward(), IsNear(forward, 1e-3f));
    }

    car->SetSteerMode(DaxSteerMode::Horizontal);
    car->SetIsRotatable(false);
    DragTo({400, 480});
    car->Steer(-1, 0);
    // The last case left the car at the origin facing +x, so its right is -z. The given axis of -1
    // would have sent it towards +z.
    EXPECT_LT(place.Position().z, 0) << "The drag to the right outranks the given axis";
}

TEST_F(Kits, ASensorSeesWhatIsInItsWedgeAndNotHidden) {
    // The sight line to Hidden at 3.2, 8 crosses z = 5 at x = 3.2 * 5 / 8 = 2, the middle of this
    // box. The box spans heights 20.4 to 20.6, so the line must run above the objects' own height
    // of 20 to meet it.
    std::string objects = R"([{"position": [0, 20, 0], "components": [
            {"type": "WedgeSensor", "scanLayers": ["Default"], "occlusionLayers": [8]}]},
        {"layer": 8, "position": [2, 20.5, 5], "components": [{"type": "BoxCollider", "size": [1, 0.2, 1]}]})";
    // The pairs straddle the limits: 10 against 10.1 for the reach, and about 29 against 31
    // degrees off the axis for -2.8 and -3 at z = 5.
    for (const auto& [name, position] : std::vector<std::pair<std::string, std::string>>{{"AtTheRim", "0, 20, 10"},
                                                                                         {"TooFar", "0, 20, 10.1"},
                                                                                         {"Above", "0, 25, 0"},
                                                                                         {"Within", "-2.8, 20, 5"},
                                                                                         {"Beside", "-3, 20, 5"},
                                                                                         {"Hidden", "3.2, 20, 8"}}) {
        objects += fmt::format(R"(, {{"name": "{}", "position": [{}], "components": [{{"type": "SphereCollider"}}]}})",
                               name, position);
    }
    Stage(objects + "]");
    const auto sensor = The<WedgeSensor>();
    int reports = 0;
    sensor->OnObjectDetected().Subscribe(sensor, [&reports](const auto&) { ++reports; });
    Seconds(1.01);
    EXPECT_THAT(sensor->Objects(),
                ElementsAre(Ref(Element("AtTheRim")), Ref(Element("Above")), Ref(Element("Within"))));
    // The sensor scans 30 times a second and reports each of its three objects on each scan, not
    // just when one first appears.
    EXPECT_EQ(reports, 3 * 30);

    std::array<Ref<SceneObject>, 2> buffer;
    // Filling stops at the size of the buffer, so two of the three objects are returned, in the
    // order of detection.
    EXPECT_EQ(sensor->Filter(buffer, "Default"), 2);
    EXPECT_EQ(buffer[1]->Name(), "Above");
    EXPECT_EQ(sensor->Filter(buffer, "Unknown") + sensor->Filter({}, "Default"), 0);

    const Ref<SceneObject> victim = Element("Above");
    // The object is destroyed from inside a report, while the sensor is still going through its
    // findings.
    sensor->OnObjectDetected().Subscribe(sensor, [victim](const auto&) { Engine::DestroyImmediately(victim); });
    // A scan comes about each 0.033 seconds, so 0.04 is long enough for one to happen.
    Seconds(0.04);
    EXPECT_EQ(sensor->Objects().size(), 2U);
}

TEST_F(Kits, TheWedgeMeshFacesOutwardsAndIsDrawnInTheEditor) {
    // Has to be set before Stage, which starts the application with these options.
    options.isEditor = true;
    Stage(R"([{"components": [{"type": "WedgeSensor", "scanLayers": -1, "height": 2}, {"type": "MeshFilter"}]},
              {"position": [0, 0, 3], "components": [{"type": "SphereCollider"}]},
              {"position": [0, 0, -3], "components": [{"type": "SphereCollider"}]}])");
    Seconds(0.1);
    const Engine::Mesh& mesh = *The<Engine::MeshFilter>()->GetMesh();
    // The vertices are not shared: 132 make 44 triangles of three, so each can carry the normal of
    // its own face.
    ASSERT_EQ(mesh.Vertices().size(), 132U);
    EXPECT_THAT(mesh.GetBounds().Size(), IsNear({10, 2, 10}));
    // The point 0, 1, 5 lies inside the wedge, so a normal that faces outwards has a positive
    // product with the way from there to its vertex.
    for (std::size_t i = 0; i < 132; ++i) EXPECT_GT(dot(mesh.Normals()[i], mesh.Vertices()[i] - Vector3(0, 1, 5)), 0);

    using enum Engine::DebugDraw::Kind;
    std::vector<Engine::DebugDraw::Kind> drawn;
    Engine::DebugDraw::SetSink([&drawn](const auto& shape) { drawn.push_back(shape.kind); });
    Frames();
    EXPECT_THAT(drawn, ElementsAre(WireSphere, Sphere, Sphere, Sphere, Mesh));
}

TEST_F(Kits, ALineGoesWithItsTargetAndComesBackWithANewOne) {
    Stage(R"([{"components": [{"type": "DaxLineRendererSetter", "startPoint": "#A", "targetPoint": "#B"}]},
              {"name": "A", "position": [1, 0, 0]}, {"name": "B", "position": [2, 0, 0]},
              {"name": "C", "position": [3, 0, 0]}])");
    // The scene lists just the setter, so the line renderer found here was added along with it.
    const auto line = The<Engine::LineRenderer>();
    Frames();
    EXPECT_THAT(line->Positions(), ElementsAre(Vector3(1, 0, 0), Vector3(2, 0, 0)));
    Engine::DestroyImmediately(Element("B"));
    Frames();
    // Losing the target empties the line instead of leaving it at the last known place.
    EXPECT_EQ(line->PositionCount(), 0);
    The<DaxLineRendererSetter>()->SetTarget(Place("C"));
    Frames();
    EXPECT_THAT(line->Positions(), ElementsAre(Vector3(1, 0, 0), Vector3(3, 0, 0)));
}

TEST_F(Kits, ADragTurnsAnObjectWithinItsLimits) {
    Stage(R"([{"name": "Globe", "components": [{"type": "DaxClampedObjectRotationWithTouchAndMouse",
        "sensitivityX": 50, "sensitivityY": 10, "minX": -40, "maxX": 40, "minY": -40, "maxY": 40}]}])");
    Press({300, 500});
    const std::vector<std::pair<Vector2, Vector3>> steps{
        {{320, 400}, {10, 10, 0}}, {{420, 0}, {40, 40, 0}}, {{280, 700}, {330, 330, 0}}, {{40, 900}, {320, 320, 0}}};
    // Each step turns by the drag times sensitivity over 100: 20 across gives 20 * 50 / 100 = 10
    // about y, and 100 down gives 10 about x. The next drag would reach 60 and 50 but stops at 40.
    // The third starts from that clamped 40, so 40 - 70 = -30, read as 330.
    for (const auto& [point, angles] : steps) {
        DragTo(point);
        EXPECT_THAT(Place("Globe").EulerAngles(), IsNear(angles, 1e-2f));
    }
}

TEST_F(Kits, FollowersKeepUpWithTheirTargetAndStayWhenItIsGone) {
    Stage(R"([{"name": "Hero", "position": [3, 0, 0]},
        {"name": "Eye", "tag": "MainCamera", "components": [{"type": "Camera"},
            {"type": "DaxSmoothCameraFollow", "target": "#Hero", "followOffset": [0, 2, -10]}]},
        {"components": [{"type": "Canvas"}], "children": [{"name": "Tag", "components": [
            {"type": "RectTransform", "anchor": "TopLeft"},
            {"type": "DaxTargetFollower", "target": "#Hero", "offset": [0, 2, 0]}]}]}])");
    Frames(2);
    EXPECT_THAT(Place("Eye").Position(), IsNear({3, 2, -10}));
    // The tag aims at the hero plus its offset, 3, 2, 0, which lies straight ahead of the eye at
    // 3, 2, -10 and so lands in the middle of the screen.
    EXPECT_THAT(Vector3(Testing::CenterOf("Tag"), 0), IsNear({270, 480, 0}, 0.01f));

    The<DaxSmoothCameraFollow>()->SetSmoothFollow(true);
    Place("Hero").SetPosition({4, 0, 0});
    Seconds(0.5);
    // Smoothing has covered 0.594 of the one unit after half a second, so the eye is still on its
    // way when the hero disappears and has to stop right there.
    EXPECT_THAT(Place("Eye").Position(), IsNear({3.594f, 2, -10}, 0.01f));
    Engine::DestroyImmediately(Element("Hero"));
    Seconds(0.5);
    EXPECT_THAT(Place("Eye").Position(), IsNear({3.594f, 2, -10}, 0.01f));
}

}  // namespace
}  // namespace Vekora::Level
