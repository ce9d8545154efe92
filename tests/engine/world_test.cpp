/*
 * Checks the life of objects and components: the order of hooks, activation, destruction, copying
 * and the transform hierarchy, followed by some of the rotation and smoothing maths. Probe notes
 * each hook in a journal and can run a planted function inside it, which lets a test interfere at
 * an exact point of the frame. Many tests destroy something while it is in use, and then check
 * that nothing runs afterwards and that no object, job or tween is left over.
 */
#include "engine/world/world.h"

#include <fmt/format.h>

#include "engine/reactive/event.h"
#include "engine/time/timers.h"
#include "engine/tween/tween.h"
#include "support/probe.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

using Objects = BootedTest;

TEST_F(Objects, HooksRunInTheOrderOfTheFrame) {
    const auto a = Spawn<Probe>("a");
    Spawn<Probe>("b");
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("a.Created", "a.Activated", "b.Created", "b.Activated"));

    Timers::After(a, 0, [] { Probe::Note("timer"); });
    Tweens::Scale(a->GetTransform(), {}, 0).OnComplete([] { Probe::Note("tween"); });
    // Destroy takes effect at the end of the frame, so "a" still receives each hook of that frame.
    // DestroyImmediately, used further below, doesn't wait.
    Destroy(a->GetSceneObject());
    // A frame as long as one fixed step makes FixedStep run exactly once.
    app->Frame(Time::FixedStep);
    EXPECT_THAT(Probe::TakeJournal(),
                ElementsAre("a.Ready", "b.Ready", "a.FixedStep", "b.FixedStep", "a.Frame", "b.Frame", "timer", "tween",
                            "a.LateFrame", "b.LateFrame", "a.Deactivated", "a.Destructed"));
}

TEST_F(Objects, AComponentSleepsUntilItsObjectIsFirstActive) {
    const auto parent = SceneObject::Create(), child = SceneObject::Create("child");
    child->GetTransform().SetParent(parent->GetTransform());
    parent->SetActive(false);
    // The object is inactive through its parent, so even Created has to wait. Once the parent is
    // active, Created runs although the component is disabled, and Activated waits until it is
    // enabled.
    const auto probe = child->AddComponent<Probe>();
    probe->SetEnabled(false);
    Frames();
    EXPECT_THAT(Probe::TakeJournal(), IsEmpty());
    EXPECT_FALSE(World::FindFirst<Probe>());
    EXPECT_EQ(World::FindFirst<Probe>(Search::IncludeInactive), probe);

    parent->SetActive(true);
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("child.Created"));
    probe->SetEnabled(true);
    // Cut loose from the parent, the child must not notice that the parent is deactivated.
    child->GetTransform().SetParent({});
    parent->SetActive(false);
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("child.Activated"));
}

TEST_F(Objects, AHandleTurnsFalseAndStaysSoWhenItsSlotIsReused) {
    const auto probe = Spawn<Probe>();
    // The delay of 0.05 s is five frames of 0.01 s, so the handle is still valid after four.
    Destroy(probe, 0.05f);
    Frames(4);
    EXPECT_TRUE(probe);
    Frames();
    // The new component may take over the freed slot. The old handle must not come to refer to it.
    Spawn<Probe>();
    EXPECT_FALSE(probe);
    EXPECT_EQ(probe, Ref<Probe>());
    EXPECT_THAT([&] { probe->SetNumber(1); }, ThrowsWith("Testing.Probe is empty, or its object has been destroyed"));
}

TEST_F(Objects, AnExceptionFromAHookIsLoggedAndTheFrameGoesOn) {
    Spawn<Probe>("a")->planted["Frame"] = [] { throw std::runtime_error("oops"); };
    Spawn<Probe>("b");
    Frames();
    // The failing component comes first, so this shows that the hooks after it still run.
    EXPECT_THAT(Probe::TakeJournal(), testing::Contains("b.Frame"));
    EXPECT_THAT(TakeProblems(), ElementsAre("exception: oops"));
}

// Tries eight hooks with three victims each: the component itself, its object, and the parent,
// which takes the child with it.
TEST_F(Objects, AnythingMayBeDestroyedFromInsideAnyHook) {
    for (const char* hook :
         {"Created", "Activated", "Ready", "FixedStep", "Frame", "LateFrame", "Deactivated", "Destructed"}) {
        for (const int victim : {0, 1, 2}) {
            SCOPED_TRACE(fmt::format("{} destroys {}", hook, victim));
            const auto parent = SceneObject::Create("parent"), child = SceneObject::Create("child");
            // Keeps the components from being created before the function is planted, so that even
            // Created can be tested.
            parent->SetActive(false);
            child->GetTransform().SetParent(parent->GetTransform());
            const auto probe = child->AddComponent<Probe>();
            parent->AddComponent<Probe>();
            child->AddComponent<Probe>();
            const std::array<Ref<Object>, 3> victims{probe, child, parent};
            // The raw pointer is deliberate. A handle would refuse access after the destruction,
            // while the running hook must still be able to use its own component.
            probe->planted[hook] = [&, self = probe.Get()] {
                DestroyImmediately(victims[victim]);
                self->number = 1;  // Its memory is still there.
            };
            parent->SetActive(true);
            Frames(2);
            // Triggers the Deactivated and Destructed hooks where nothing has done so yet, and
            // must be harmless for what is already gone. It also ends the probe before the locals
            // that its planted function refers to.
            DestroyImmediately(probe);
            DestroyImmediately(parent);
            Frames();
            const Texts journal = Probe::TakeJournal();
            // Each component that was created must be destructed exactly once, whatever was
            // interrupted.
            EXPECT_EQ(std::ranges::count(journal, "child.Created"), std::ranges::count(journal, "child.Destructed"));
            EXPECT_EQ(Detail::LiveObjectCount(), 0U);
        }
    }
}

Routine DestroySelf(Ref<Probe> probe) {
    co_await NextFrame();
    // Destroys the owner while its coroutine is running. The coroutine may go on to its next
    // suspension, but must not be resumed from there.
    DestroyImmediately(probe->GetSceneObject());
    co_await NextFrame();
    ADD_FAILURE() << "The routine has outlived its owner";
}

TEST_F(Objects, AnOwnerMayBeDestroyedByItsHandlersRoutinesAndTweens) {
    const auto first = Spawn<Probe>(), second = Spawn<Probe>(), third = Spawn<Probe>();
    auto event = std::make_unique<Event<>>();
    // The handler destroys its owner and then the event that is calling it. The long text lives on
    // the heap, so reading it afterwards shows that the captures outlast the call.
    event->Subscribe(first, [&, text = std::string(100, 'x')] {
        DestroyImmediately(first->GetSceneObject());
        event.reset();
        EXPECT_EQ(text.back(), 'x');
    });
    event->Subscribe(second, [] { ADD_FAILURE() << "The event is gone"; });
    event->Raise();

    second->StartRoutine(DestroySelf(second));
    // The first end step destroys the target after two frames, which must also cancel the second
    // end step.
    Tweens::Scale(third->GetTransform(), {}, 0.02f)
        .OnComplete([&] { DestroyImmediately(third->GetSceneObject()); })
        .OnComplete([] { ADD_FAILURE() << "The tween has outlived its target"; });
    // This tween would run for a second. It has to end with its target, or the count below
    // wouldn't reach zero.
    Tweens::MoveY(third->GetTransform(), 1, 1);
    Frames(4);
    EXPECT_EQ(Detail::LiveObjectCount() + Detail::JobCount() + Detail::TweenCount(), 0U);
}

TEST_F(Objects, ACopyRefersToItsOwnPartsAndToTheSameOutsiders) {
    const auto root = Spawn<Probe>("root"), child = Spawn<Probe>("child"), outsider = Spawn<Probe>();
    child->GetTransform().SetParent(root->GetTransform());
    root->other = child;
    child->other = outsider;
    child->number = 7;

    const auto copy = Instantiate(root->GetSceneObject(), {1, 2, 3}, NoRotation)->GetComponent<Probe>();
    // A reference into the copied tree is redirected to the copy, while one that leads outside
    // stays as it is.
    EXPECT_NE(copy->other, child);
    EXPECT_EQ(copy->other->number, 7);
    EXPECT_EQ(copy->other->other, outsider);
    EXPECT_THAT(copy->other->GetTransform().Position(), IsNear({1, 2, 3}));
}

TEST_F(Objects, TransformsComposeAndKeepTheirPlaceUnderANewParent) {
    Transform& parent = SceneObject::Create()->GetTransform();
    Transform& child = SceneObject::Create()->GetTransform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale(Vector3(2));
    child.SetPosition({12, 0, 0});

    child.SetParent(parent);
    // The child is 2 units along world x, which is forward for a parent turned by 90 degrees.
    // Divided by the scale of 2, that gives a local z of 1.
    EXPECT_THAT(child.LocalPosition(), IsNear({0, 0, 1}));
    EXPECT_THAT(child.WorldScale(), IsNear({1, 1, 1}));
    EXPECT_THAT(child.LocalEulerAngles(), IsNear({0, 270, 0}));

    parent.Rotate(WorldUp, 90);
    // The parent now faces (0, 0, -1), and the local z of 1 times the scale of 2 puts the child at
    // z = -2.
    EXPECT_THAT(child.Position(), IsNear({10, 0, -2}));
    EXPECT_THAT(child.Forward(), IsNear({1, 0, 0}));
    // The child is already below the parent, so this would close a cycle.
    EXPECT_THROW(parent.SetParent(child), std::invalid_argument);
}

TEST(Maths, EulerAnglesApplyRollThenPitchThenYawAndReadBack) {
    EXPECT_THAT(FromEuler({90, 0, 0}) * WorldForward, IsNear({0, -1, 0}));
    // Roll turns up to (-1, 0, 0), and yaw then turns that to (0, 0, 1). With yaw first, the
    // result would be (-1, 0, 0).
    EXPECT_THAT(FromEuler({0, 90, 90}) * WorldUp, IsNear({0, 0, 1}));
    // Angles are read back from 0 up to 360, hence 330 and not -30. At a pitch of 90, yaw and roll
    // turn about the same axis, and the whole turn is read as yaw.
    for (const Vector3& angles : {Vector3(30, 200, 45), Vector3(330, 0, 0), Vector3(90, 40, 0), Vector3(0)}) {
        EXPECT_THAT(ToEuler(FromEuler(angles)), IsNear(angles, 0.01f));
    }
    // Looking straight up leaves no usable up direction, so the result needs a defined fallback.
    EXPECT_THAT(LookRotation(WorldUp) * WorldRight, IsNear(WorldRight));
}

TEST(Maths, SmoothDampArrivesWithoutOvershootingOrSpeeding) {
    Vector3 position, velocity;
    for (int step = 0; step < 1000; ++step) {
        // The velocity is carried from step to step by reference. The speed limit is 5, and the
        // check below allows a small margin.
        position = SmoothDamp(position, {10, 0, 0}, velocity, 0.3f, 5, 0.01f);
        ASSERT_LE(position.x, 10);
        ASSERT_LE(velocity.x, 5.1f);
    }
    EXPECT_THAT(position, IsNear({10, 0, 0}));
}

}  // namespace
}  // namespace Engine
