/*
 * Puts small scene behaviours to work one at a time, some placed by a JSON scene and some spawned
 * in code, and checks the state they leave after a number of frames. What tells them apart is
 * often what drives them, such as frames against game time, so several tests stop the clock,
 * switch objects off or cancel input halfway.
 */
#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/world/world.h"
#include "scene/behaviours/spinners.h"
#include "scene/behaviours/vek_material_render_queue_setter.h"
#include "scene/behaviours/vek_set_active_by_canvas_group_alpha.h"
#include "scene/behaviours/vek_target_position_follower.h"
#include "scene/behaviours/vek_timed_swipe_detector.h"
#include "scene/scene_test.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace Vekora;
using testing::ElementsAre;

using SmallBehaviours = SceneTest;

TEST_F(SmallBehaviours, TheProjectorTurnsByGameTimeAndTheRotaterByFrames) {
    AddScene("Scene", R"([
        {"name": "Projector", "rotation": [0, 90, 0], "components": [{"type": "VekContinuousBlobLightProjector"}]},
        {"name": "Rotater", "rotation": [90, 0, 0],
         "components": [{"type": "VekContinuousRotater", "angle": 0.2, "axis": [0, 1, 0]}]}])");
    Boot();
    Frames(100);
    // The projector turns 10 degrees in the first 100 frames and stands still in the next. The
    // rotater goes on through all 200, and 200 times 0.2 makes 40 degrees. It turns about its own
    // tilted axis, so its up direction stays on world forward.
    Time::SetScale(0);
    Frames(100);
    EXPECT_THAT(World::Find("Projector")->GetTransform().EulerAngles(), IsNear({0, 90, 10}, 0.01f));
    const Transform& rotater = World::Find("Rotater")->GetTransform();
    EXPECT_THAT(rotater.Up(), IsNear(WorldForward));
    EXPECT_NEAR(AngleBetween(rotater.Right(), WorldRight), 40, 0.01f);
}

TEST_F(SmallBehaviours, TheQueueSetterReachesTheRenderersItsFlagsNameThroughCopies) {
    AddResource("Paint.json", R"({"type": "Material"})");
    AddResource("Painted.json", R"({"object": {"components": [{"type": "MeshRenderer", "materials": ["Paint"]}]}})");
    AddResource("Family.json", R"({"object": {"template": "Painted", "children": [
        {"template": "Painted"}, {"template": "Painted", "active": false}, {"components": [{"type": "MeshRenderer"}]}]}})");
    AddScene("Scene", R"([
        {"name": "Usual", "template": "Family", "components": [{"type": "VekMaterialRenderQueueSetter"}]},
        {"name": "Self", "template": "Family",
         "components": [{"type": "VekMaterialRenderQueueSetter", "value": 1, "isIncludeChildren": false}]},
        {"name": "All", "template": "Family", "components": [{"type": "VekMaterialRenderQueueSetter",
            "isIncludeSelf": false, "isIncludeChildrenInactiveRenderers": true}]}])");
    Boot();
    Frames();
    const auto queues = [](const char* name) {
        std::vector<int> all;
        for (const auto& renderer : World::Find(name)->GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
            // The last child of the family has a renderer without a material and is skipped, which
            // leaves three numbers: the object, its active child and its inactive child.
            if (renderer->SharedMaterial()) all.push_back(renderer->SharedMaterial()->RenderQueue());
        }
        return all;
    };
    World::Find("All")->GetComponent<IVekMaterialRenderQueueSetter>()->SetValue(7);
    // An untouched renderer keeps 2000, and 3002 is what the setter gives without a value. All
    // three families share the material Paint, so different numbers side by side show that the
    // setter works on copies. In "All" the object's own renderer gets 7 too, although
    // `isIncludeSelf` is false.
    EXPECT_THAT(queues("Usual"), ElementsAre(3002, 3002, 2000));
    EXPECT_THAT(queues("Self"), ElementsAre(1, 2000, 2000));
    EXPECT_THAT(queues("All"), ElementsAre(7, 7, 7));
}

TEST_F(SmallBehaviours, AnObjectThatItsAlphaSwitchedOffComesBack) {
    Boot();
    SceneObject& object = Spawn<VekSetActiveByCanvasGroupAlpha>()->GetSceneObject();
    // The object is inactive after an alpha of 0, so the behaviour has to keep watching while
    // switched off. Even 0.01 is enough to bring it back.
    for (const float alpha : {0.0f, 0.01f, 0.0f, 1.0f}) {
        object.GetComponent<CanvasGroup>()->SetAlpha(alpha);
        Frames();
        EXPECT_EQ(object.IsActive(), alpha > 0) << alpha;
    }
}

TEST_F(SmallBehaviours, ASwipeIsTimedUnlessItBeginsOnTheInterfaceOrIsCancelled) {
    AddScene("Scene", R"([{"components": [{"type": "Canvas"}], "children": [
        {"components": [{"type": "RectTransform", "size": [100, 100]}, {"type": "Image"}]}]}])");
    Boot();
    const Ref<VekTimedSwipeDetector> detector = Spawn<VekTimedSwipeDetector>();
    Texts heard;
    detector->OnSwipeStarted.Subscribe(detector,
                                       [&](Vector2 at) { heard.push_back(fmt::format("{} {}", at.x, at.y)); });
    detector->OnSwipe.Subscribe(detector, [&](Vector2 swipe, float seconds) {
        heard.push_back(fmt::format("{} {} in {:.1f}", swipe.x, swipe.y, seconds));
    });

    // The middle of the screen is covered by the image, so this swipe must leave no trace in
    // `heard`.
    Press(Screen::Size() / 2.0f);
    DragTo({10, 10});
    Lift();
    Press({100, 200});
    Seconds(0.48);
    DragTo({400, 220});
    Lift();
    Press({5, 5});
    InputQueue::CancelAll();
    Frames(2);
    // A swipe is the start minus the end: 100 - 400 and 200 - 220. With one decimal, times around
    // 0.48 s read as 0.5. The cancelled press is heard starting but gives no swipe.
    EXPECT_THAT(heard, ElementsAre("100 200", "-300 -20 in 0.5", "5 5"));
}

TEST_F(SmallBehaviours, TheFollowerGlidesToItsPlacementAndStopsWithoutATarget) {
    Boot();
    const Ref<VekTargetPositionFollower> follower = Spawn<VekTargetPositionFollower>();
    const Transform& transform = follower->GetTransform();
    // Resetting before anything was set, and setting twice, must do no harm. Without a target the
    // follower takes its angles, where 350 stands for -10, but does not move.
    follower->ResetCamera();
    follower->SetCamera();
    follower->SetCamera();
    Frames(5);
    EXPECT_EQ(transform.Position(), Vector3());
    EXPECT_THAT(transform.LocalEulerAngles(), IsNear({40, 350, 0}, 0.01f));

    follower->SetTarget(At({8, 0, 0}));
    Seconds(0.3);
    // The resting place is 2 beyond the target on x, so 10. After 0.3 s a little under six tenths
    // of the way is done, and 3 s more bring it within 0.01.
    EXPECT_NEAR(transform.Position().x, 5.9f, 0.2f);
    Seconds(3);
    EXPECT_THAT(transform.Position(), IsNear({10, 9.1f, -17.5f}, 0.01f));
}

}  // namespace
