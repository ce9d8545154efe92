/*
 * Asks the physics world what a ray, a line or a sphere meets, and checks the names, points and
 * normals it reports. Colliders are placed or changed and then queried with no frame in between,
 * so an answer has to reflect transforms, sizes, layers and meshes as they are at that moment.
 * Only the last test lets time pass, to land a body on a mesh.
 */
#include <array>

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

class Queries : public BootedTest {
protected:
    template <class Kind>
    static Ref<Kind> Place(std::string name, Vector3 position, int layer = 0) {
        const Ref<Kind> collider = Spawn<Kind>(std::move(name));
        collider->GetTransform().SetPosition(position);
        collider->GetSceneObject().SetLayer(layer);
        return collider;
    }

    static std::string Ahead(float maxDistance = Infinity, LayerMask layers = Physics::DefaultLayers) {
        // The default ray starts at the origin and runs along z, where the tests line up their
        // colliders.
        const std::optional<RayHit> hit = Physics::CastRay({}, maxDistance, layers);
        return hit ? hit->collider->Name() : "nothing";
    }

    static Texts Around(Vector3 center, float radius, LayerMask layers = AllLayers) {
        // Has room for two, so that a third match must be left out. Only the first count entries
        // are filled.
        std::array<Ref<Collider>, 2> found;
        const int count = Physics::OverlapSphere(center, radius, found, layers);
        Texts names;
        for (int i = 0; i < count; ++i) names.push_back(found[i]->Name());
        return names;
    }
};

TEST_F(Queries, ARayFindsTheNearestOnItsLayersAsThingsStandNow) {
    // The ray starts inside this box, which therefore does not count as a hit.
    Place<BoxCollider>("Around", {});
    Place<BoxCollider>("Ignored", {0, 0, 2}, 2);
    const Ref<BoxCollider> far = Place<BoxCollider>("Far", {0, 0, 20}, 8);
    const Ref<SphereCollider> near = Place<SphereCollider>("Near", {0, 0, 10});
    EXPECT_EQ(Ahead(), "Near");
    // The ball at 10 has a radius of 0.5, so the ray meets it at 9.5, just out of reach.
    EXPECT_EQ(Ahead(9.4f), "nothing");
    EXPECT_EQ(Ahead(Infinity, AllLayers), "Ignored");
    EXPECT_EQ(Ahead(Infinity, {1 << 8}), "Far");

    // Puts the centre 0.57 off the ray, more than the radius of 0.5 but less than the 1 set next.
    near->GetTransform().Translate({0.4f, 0.4f, 0});
    EXPECT_EQ(Ahead(), "Far");
    near->SetRadius(1);
    EXPECT_EQ(Ahead(), "Near");
    near->SetEnabled(false);
    far->GetSceneObject().SetActive(false);
    EXPECT_EQ(Ahead(), "nothing");
}

TEST_F(Queries, ShapesTakeTheTurnAndScaleOfTheirObject) {
    const Ref<BoxCollider> box = Place<BoxCollider>("Box", {10, 0, 0});
    box->SetCenter({0, 0, 1});
    box->GetTransform().SetLocalScale({1, -2, 4});
    box->GetTransform().SetEulerAngles({0, 90, 0});
    // The turn takes local z to x, so the centre lies at 10 + 1 * 4 = 14 and the length of 4 spans
    // 12 to 16. The negative scale still gives a height of 2, with min below max.
    EXPECT_THAT(box->WorldBounds().min, IsNear({12, -1, -0.5f}));
    EXPECT_THAT(box->WorldBounds().max, IsNear({16, 1, 0.5f}));

    const std::optional<RayHit> hit = Physics::CastLine({0, 0.9f, 0}, {13, 0.9f, 0});
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsNear({12, 0.9f, 0}));
    EXPECT_THAT(hit->normal, IsNear({-1, 0, 0}));
    EXPECT_FALSE(Physics::CastLine({}, {11.9f, 0, 0}));
    EXPECT_FALSE(Physics::CastLine({12, 0, 0}, {12, 0, 0}));
}

TEST_F(Queries, ASphereFindsWhatItTouchesAsFarAsTheBufferGoes) {
    Place<BoxCollider>("Box", {})->GetTransform().SetEulerAngles({0, 45, 0});
    Place<SphereCollider>("Ball", {3, 0, 0}, 8);
    Place<SphereCollider>("Third", {-3, 0, 0});
    EXPECT_THAT(Around({}, 0), ElementsAre("Box"));
    // The point is within the bounds of the turned box, which reach 0.71 on x and z, but it lies
    // 0.35 in front of a face.
    EXPECT_THAT(Around({0.6f, 0, 0.6f}, 0.3f), IsEmpty());
    // All three touch this sphere; the buffer is full after two.
    EXPECT_THAT(Around({}, 2.5f), ElementsAre("Box", "Ball"));
    EXPECT_THAT(Around({}, 10, {1}), ElementsAre("Box", "Third"));
}

TEST_F(Queries, AMeshColliderFollowsTheMeshOfItsFilterAndCarriesBodies) {
    const Ref<MeshCollider> floor = Place<MeshCollider>("Floor", {0, -1, 0});
    floor->GetTransform().SetLocalScale(Vector3(10));
    const Ray down{{1, 5, 1}, -WorldUp};
    EXPECT_FALSE(Physics::CastRay(down));

    const Ref<Mesh> mesh = CreateAsset<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
    mesh->SetTriangles({0, 1, 2});
    floor->GetSceneObject().AddComponent<MeshFilter>()->SetMesh(mesh);
    EXPECT_THAT(Physics::CastRay(down).value().point, IsNear({1, -1, 1}));
    // A hit from below counts as well, with the normal turned towards the ray.
    EXPECT_THAT(Physics::CastRay({{1, -5, 1}, WorldUp}).value().normal, IsNear(-WorldUp));
    EXPECT_FALSE(Physics::CastRay(down, 5.9f));
    EXPECT_FALSE(Physics::CastRay({{6, 5, 6}, -WorldUp}));
    EXPECT_THAT(Around({1, -1, 1}, 0), ElementsAre("Floor"));
    // The scaled triangle ends where x + z = 10, so this point is 2 / 1.41 = 1.41 outside it,
    // between the two radii.
    EXPECT_THAT(Around({6, -1, 6}, 1.3f), IsEmpty());
    EXPECT_THAT(Around({6, -1, 6}, 1.5f), ElementsAre("Floor"));

    // The collider has to take up vertices changed in place: 0.1 scaled by 10 lifts the floor from
    // -1 to 0.
    mesh->SetVertices({{0, 0.1f, 0}, {0, 0.1f, 1}, {1, 0.1f, 0}});
    const Ref<RigidBody> ball = Place<SphereCollider>("Ball", {2, 2, 2})->GetSceneObject().AddComponent<RigidBody>();
    Seconds(2);
    EXPECT_THAT(ball->Position(), IsNear({2, 0.5f, 2}, 0.05f));
}

}  // namespace
