/*
 * Checks helper functions for vectors, random points, meshes, rigid bodies, colliders, animators
 * and textures against values worked out by hand. Most tests are plain calls with exact results.
 * The random ones draw many points and check their limits, and the throw runs the physics for the
 * length of the flight.
 */
#include "core/extensions/vek_animator_ext.h"
#include "core/extensions/vek_mesh_ext.h"
#include "core/extensions/vek_physics_ext.h"
#include "core/extensions/vek_texture2d_ext.h"
#include "core/extensions/vek_vector3_ext.h"
#include "core/extensions/vek_vector3_util.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace Vekora;
using namespace Vekora::Extensions;

using ToolboxExtensions = BootedTest;

TEST_F(ToolboxExtensions, VectorEditsTouchOnlyTheAxesTheyName) {
    using namespace VekVector3Ext;
    const Vector3 src{1, 2, 3};
    EXPECT_EQ(SetNewY(src, 9), Vector3(1, 9, 3));
    EXPECT_EQ(IncreaseXZ(src, 10, 20), Vector3(11, 2, 23));
    // The pair is taken from y and z: 2 - 1 = 1 and 3 - 5 = -2.
    EXPECT_EQ(DecreaseNewYZ(src, Vector2(1, 5)), Vector3(1, 1, -2));
    EXPECT_EQ(ResetXZ(src), Vector3(0, 2, 0));
    EXPECT_EQ(YZ(src), Vector2(2, 3));
    EXPECT_EQ(ToVector4(src), Vector4(1, 2, 3, 0));
    EXPECT_EQ(ToVector4(src, 4), Vector4(1, 2, 3, 4));
    EXPECT_EQ(ToVector4Z(src, 7, 8), Vector4(1, 2, 7, 8));
    // The new values replace x and z, y stays, and w is 0 when none is given.
    EXPECT_EQ(ToVector4XZ(src, 7, 8), Vector4(7, 2, 8, 0));
    EXPECT_EQ(ToVector4YZ(src, Vector2(7, 8), 9), Vector4(1, 7, 8, 9));
}

TEST_F(ToolboxExtensions, RandomPointsStayOnTheirSegmentAndInTheirBox) {
    const Ref<BoxCollider> box = Spawn<BoxCollider>();
    box->SetCenter({0, 0, 5});
    box->SetSize({0, 2, 4});
    box->GetTransform().SetEulerAngles({0, 90, 0});
    box->GetTransform().SetLocalScale(Vector3(2));
    // Starts as a single point, the box's centre in the world: 5 along z, doubled by the scale and
    // turned onto x.
    Bounds seen{{10, 0, 0}, {10, 0, 0}};
    for (int i = 0; i < 1000; ++i) {
        const Vector3 point = VekVector3Util::GetRandomVector3Between({}, {10, 20, 30}, 0.1f, 0.3f);
        // The margins cut 0.1 off the start and 0.3 off the end of the segment, so x runs from 1
        // to 7. Clamping makes a point outside that range differ from its expected place.
        ASSERT_THAT(point, IsNear(Vector3(1, 2, 3) * std::clamp(point.x, 1.0f, 7.0f)));
        seen.Include(VekBoxColliderExt::GetRandomPoint(*box));
    }
    // Half the depth, 2, doubled by the scale gives x from 10 - 4 to 10 + 4. A thousand draws only
    // come near the corners, hence the wide tolerance.
    EXPECT_THAT(seen.min, IsNear({6, -2, 0}, 0.3f));
    EXPECT_THAT(seen.max, IsNear({14, 2, 0}, 0.3f));
}

TEST_F(ToolboxExtensions, BottomAndLeftVerticesMirrorTheFirstTopAndRightOnes) {
    const Ref<Mesh> mesh = CreateAsset<Mesh>();
    EXPECT_EQ(VekMeshExt::GetTopVertex(*mesh), Vector3(0, -Infinity, 0));
    mesh->SetVertices({{4, -1, 0}, {1, 3, 1}, {2, 3, 2}});
    // Two vertices share the greatest height, 3. The first of them, (1, 3, 1), is taken and its y
    // negated; the lowest vertex plays no part.
    EXPECT_EQ(VekMeshExt::GetBottomVertex(*mesh), Vector3(1, -3, 1));
    EXPECT_EQ(VekMeshExt::GetLeftVertex(*mesh), Vector3(-4, -1, 0));
}

TEST_F(ToolboxExtensions, AThrowLandsOnItsTargetAndAnImpossibleOneLeavesTheBodyAlone) {
    const Ref<RigidBody> body = Spawn<RigidBody>();
    body->SetMass(20);
    // An angle must lie strictly between 0 and 90. NaN fails every comparison, so a check that
    // only looks for values outside the range would let it through.
    for (const float angle : {0.0f, 90.0f, -30.0f, 200.0f, std::nanf("")}) {
        EXPECT_THROW(VekRigidbodyExt::ThrowAt(*body, {6, 0, 8}, angle), std::invalid_argument) << angle;
    }
    EXPECT_THROW(VekRigidbodyExt::ThrowAt(*body, {6, -11, 8}, 45), std::invalid_argument);
    EXPECT_THROW(VekRigidbodyExt::ThrowAt(*body, body->Position(), 45), std::invalid_argument);
    VekRigidbodyExt::ThrowAt(*body, {0, 5, 0}, 45);
    EXPECT_EQ(body->Velocity(), Vector3());

    VekRigidbodyExt::ThrowAt(*body, {6, 0, 8}, 45);
    // The target is 10 away in the direction (0.6, 0.8). At 45 degrees the speed squared is 9.81 *
    // 10 = 98.1, of which half goes to the horizontal and half to the vertical part, whatever the
    // mass.
    EXPECT_THAT(body->Velocity(), IsNear(Vector3(0.6f, 1, 0.8f) * std::sqrt(98.1f / 2)));
    // The flight takes 10 / 7.0 seconds, about 1.43, so the body is locked just before it arrives
    // and must then stay there.
    Seconds(1.42);
    VekRigidbodyExt::Lock(*body);
    Seconds(1);
    EXPECT_THAT(body->Position(), IsNear({6, 0, 8}, 0.2f));
}

TEST_F(ToolboxExtensions, CollidersWhoseBoundsOnlyTouchAreColliding) {
    // The return type is spelled out so that the vectors below hold references to Collider, not to
    // SphereCollider.
    const auto at = [](float x) -> Ref<Collider> {
        const Ref<SphereCollider> sphere = Spawn<SphereCollider>();
        sphere->GetTransform().SetPosition({x, x, 0});
        return sphere;
    };
    const std::vector near{at(-5), at(0)}, far{at(9), at(1.01f)};
    EXPECT_FALSE(VekColliderExt::IsColliding(near, far));
    // Boxes around spheres of radius 0.5 now meet in the corner (0.5, 0.5), though the round
    // shapes, with centres 1.41 apart, do not touch.
    far[1]->GetTransform().SetPosition({1, 1, 0});
    EXPECT_TRUE(VekColliderExt::IsColliding(near, far));
    EXPECT_FALSE(VekColliderExt::IsColliding(near, *far[0]));
}

TEST_F(ToolboxExtensions, ResettingTriggersLeavesFlagsSet) {
    const Ref<Animator> animator = Spawn<Animator>();
    animator->AddParameter("Jump", AnimatorParameterType::Trigger);
    animator->AddParameter("Armed", AnimatorParameterType::Bool);
    animator->SetTrigger("Jump");
    animator->SetBool("Armed", true);
    VekAnimatorExt::ResetTriggers(*animator);
    // A trigger's state can be read with GetBool, as a flag's can.
    EXPECT_FALSE(animator->GetBool("Jump"));
    EXPECT_TRUE(animator->GetBool("Armed"));
}

TEST_F(ToolboxExtensions, ASpriteCoversItsWholeTexture) {
    EXPECT_EQ(VekTexture2DExt::ConvertToSprite(*Texture::Create(8, 4))->GetRect(), (Rect{0, 0, 8, 4}));
}

}  // namespace
