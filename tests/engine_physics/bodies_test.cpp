/*
 * Drives rigid bodies frame by frame and checks that positions, velocities and zone events follow
 * from the numbers given. Two helpers spawn the actors, a body without gravity and a box without a
 * body, and the tests then steer through the body, its transform or both, with frames passing in
 * between. A frame lasts 0.01 seconds, so a velocity of 10 covers 0.1 per frame. An interpolated
 * transform shows where its body was two frames earlier, so a moving transform is compared with
 * delayed values.
 */
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/world/world.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

class Bodies : public BootedTest {
protected:
    static Ref<RigidBody> Floating(Vector3 position, Vector3 velocity = {}) {
        const Ref<RigidBody> body = Spawn<RigidBody>("Body");
        body->SetHasGravity(false);
        body->SetPosition(position);
        body->SetVelocity(velocity);
        return body;
    }

    static Ref<BoxCollider> Box(Vector3 position, Vector3 size) {
        const Ref<BoxCollider> box = Spawn<BoxCollider>("Box");
        box->GetTransform().SetPosition(position);
        box->SetSize(size);
        return box;
    }
};

TEST_F(Bodies, CoverVelocityTimesTimeInEvenFramesHoweverSlowOrFar) {
    for (const bool hasCollider : {false, true}) {
        for (const float speed : {0.01f, 7.0f, 400.0f}) {
            SCOPED_TRACE(testing::Message() << speed << (hasCollider ? " with a collider" : ""));
            const Ref<RigidBody> body = Floating({1, 0, 4000}, {0, 0, speed});
            // The path is measured at the origin of the object, so a shape off its centre must not
            // shift it.
            if (hasCollider) body->GetSceneObject().AddComponent<BoxCollider>()->SetCenter({0, 1, 0});
            // After n frames the transform shows the place of frame n - 2, so these two let the
            // loop count from zero. With the 998 below they make 1000 frames, the 10 seconds
            // checked on the body.
            Frames(2);
            for (int frame = 0; frame < 998; ++frame) {
                ASSERT_THAT(body->GetTransform().Position(), IsNear({1, 0, 4000 + speed * frame / 100.0}, 1e-3f));
                Frames();
            }
            EXPECT_EQ(body->Position(), Vector3(1, 0, 4000 + speed * 10.0));
            EXPECT_EQ(body->Velocity(), Vector3(0, 0, speed));
            DestroyImmediately(body->GetSceneObject());
        }
    }
}

TEST_F(Bodies, JumpWithTheirTransformAndLoseNoGroundToSteering) {
    const Ref<RigidBody> body = Floating({}, {0, 0, 10});
    Transform& transform = body->GetTransform();
    for (int frame = 0; frame < 100; ++frame) {
        Frames();
        transform.Translate({0.5f, 0, 0}, Space::World);
        transform.Rotate(WorldUp, 0.9f);
    }
    // The velocity adds 10 along z while 100 steps of 0.5 make 50 along x, and 100 turns of 0.9
    // degrees make a quarter turn.
    EXPECT_THAT(body->Position(), IsNear({50, 0, 10}));
    EXPECT_THAT(transform.Forward(), IsNear(WorldRight));

    transform.SetPosition({0, 0, 3000});
    // The jump shows at once instead of gliding in from the old place, and the usual two frames
    // pass before the steps of 0.1 appear.
    for (const float z : {3000.0f, 3000.0f, 3000.1f, 3000.2f}) {
        Frames();
        EXPECT_THAT(transform.Position(), IsNear({0, 0, z}));
    }
}

TEST_F(Bodies, FallOntoTheGroundAndOnWhenItGoes) {
    const Ref<BoxCollider> ground = Box({0, -0.5f, 0}, {20, 1, 20});
    const Ref<RigidBody> body = Floating({0, 3, 0});
    body->SetHasGravity(true);
    const Ref<SphereCollider> ball = Spawn<SphereCollider>();
    ball->GetTransform().SetParent(body->GetTransform());
    ball->GetTransform().SetLocalPosition({0, 2, 0});
    Seconds(3);
    // The ball has no body of its own and carries its parent's. With the ground's top at 0 and a
    // radius of 0.5 its centre rests at 0.5, which leaves the body, 2 lower, at -1.5.
    EXPECT_THAT(body->Position(), IsNear({0, -1.5f, 0}, 0.02f));

    // The body has come to rest by now and has to notice that its support moved away.
    ground->GetTransform().Translate({0, -2, 0});
    Seconds(2);
    EXPECT_THAT(body->Position(), IsNear({0, -3.5f, 0}, 0.02f));

    ground->SetEnabled(false);
    Seconds(1);
    EXPECT_NEAR(body->Velocity().y, -9.81f, 0.01f);
}

TEST_F(Bodies, AWallStopsOneThatWalksByItsTransformWithoutFlingingItBack) {
    // The near face is at 1.9, so a ball of radius 0.5 stops with its centre at 1.4, though the
    // strides alone add up to 14 or 48.
    Box({0, 0, 2}, {10, 2, 0.2f});
    for (const Vector3& stride : {Vector3(0, 0, 0.07f), Vector3(0, 0, 0.24f), Vector3(0.02f, 0, 0.07f)}) {
        SCOPED_TRACE(testing::PrintToString(stride));
        const Ref<RigidBody> body = Floating({});
        body->SetFrozenRotation(Axes::All);
        body->GetSceneObject().AddComponent<SphereCollider>();
        for (int frame = 0; frame < 200; ++frame) {
            body->GetTransform().Translate(stride);
            Frames();
        }
        Seconds(2);
        EXPECT_THAT(body->Position(), IsNear({200 * stride.x, 0, 1.4f}, 0.02f)) << "it slides along the wall";

        // The far face is at 2.1 and the ball reaches back to 2.2, so nothing may push it here.
        body->GetTransform().SetPosition({0, 0, 2.7f});
        Seconds(1);
        EXPECT_THAT(body->Position(), IsNear({0, 0, 2.7f})) << "a jump to the other side goes through";
        DestroyImmediately(body->GetSceneObject());
    }
}

TEST_F(Bodies, MoveAndTurnOnlyOnTheAxesThatAreNotFrozen) {
    for (const bool hasCollider : {false, true}) {
        const Ref<RigidBody> body = Floating({}, {1, 2, 3});
        if (hasCollider) body->GetSceneObject().AddComponent<BoxCollider>();
        body->SetHasGravity(true);
        // Without interpolation the transform has no delay and can be compared after exactly one
        // second.
        body->SetInterpolated(false);
        body->SetAngularVelocity({45, 90, 10});
        body->SetFrozenPosition(Axes::XY);
        body->SetFrozenRotation(Axes::XZ);
        Seconds(1);
        EXPECT_THAT(body->GetTransform().Position(), IsNear({0, 0, 3}));
        EXPECT_THAT(body->GetTransform().Forward(), IsNear(WorldRight));
        DestroyImmediately(body->GetSceneObject());
    }
}

TEST_F(Bodies, AKinematicOneFollowsOnlyItsTransformAndPushesOthers) {
    const Ref<RigidBody> plough = Box({}, {1, 1, 1})->GetSceneObject().AddComponent<RigidBody>();
    plough->SetKinematic(true);
    plough->SetVelocity({5, 0, 0});
    const Ref<RigidBody> ball = Floating({0, 0, 2});
    ball->GetSceneObject().AddComponent<SphereCollider>();
    for (int frame = 0; frame < 100; ++frame) {
        plough->GetTransform().Translate({0, 0, 0.03f});
        Frames();
    }
    // The velocity along x is ignored. The plough's front ends at 3.5, which puts a touching ball
    // at 4, and 0.03 per frame is a speed of 3.
    EXPECT_THAT(plough->Position(), IsNear({0, 0, 3}));
    EXPECT_GT(ball->Position().z, 3.9f);
    EXPECT_NEAR(ball->Velocity().z, 3, 0.5f);
}

class Visitor : public Behaviour {
public:
    Texts met;
    bool isCollected = false;

private:
    void OnZoneEnter(Collider& other) override {
        met.push_back(other.Name());
        // Destroys the object from inside the callback, so the caller has to go on with one of the
        // two colliders gone.
        if (isCollected) DestroyImmediately(GetSceneObject());
    }
};

TEST_F(Bodies, AZoneTellsBothSidesOncePerVisitAndStopsNothing) {
    const Ref<BoxCollider> zone = Box({0, 0, 5}, {4, 4, 4});
    zone->SetZone(true);
    // Stands inside the zone but beside the ball's path, and has no body, so the zone must not
    // report it.
    Box({1.5f, 0, 5}, {0.5f, 1, 1});
    const Ref<RigidBody> body = Floating({}, {0, 0, 10});
    body->GetSceneObject().AddComponent<SphereCollider>();
    const Ref<Visitor> host = zone->GetSceneObject().AddComponent<Visitor>();
    const Ref<Visitor> guest = body->GetSceneObject().AddComponent<Visitor>();
    Seconds(1);
    EXPECT_THAT(host->met, ElementsAre("Body"));
    EXPECT_THAT(guest->met, ElementsAre("Box"));
    EXPECT_THAT(body->Position(), IsNear({0, 0, 10}));

    body->SetVelocity({});
    // The zone's edge is 0.4 away on both x and y, so 0.57 from the centre, more than the ball's
    // radius of 0.5.
    body->SetPosition({-2.4f, 2.4f, 5});  // Only the boxes around the two overlap.
    Seconds(0.1);
    EXPECT_EQ(host->met.size(), 1);

    guest->isCollected = true;
    body->SetPosition({0, 0, 5});
    Seconds(0.1);
    // The guest destroyed itself when told, yet the host must hear of this second visit too.
    EXPECT_EQ(host->met.size(), 2);
    EXPECT_FALSE(body);
}

}  // namespace
