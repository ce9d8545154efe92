/*
 * Exercises the extensions that walk a transform tree, find or add components, switch visibility
 * and edit positions. A test grows its own small tree through Add, whose result can be the parent
 * in the next Add, and then reads the outcome from the transforms themselves. Names turns a walk
 * into a list of texts, so one comparison checks both members and order.
 */
#include "core/extensions/vek_component_ext.h"
#include "core/extensions/vek_transform_ext.h"
#include "support/probe.h"

namespace Vekora::Extensions {
namespace {

using namespace Testing;
using namespace VekTransformExt;
using Engine::Ref;
using Engine::Transform;
using testing::ElementsAre;

class Family : public BootedTest {
protected:
    static Transform& Add(std::string name, const Ref<Transform>& parent = {}) {
        Transform& transform = Engine::SceneObject::Create(std::move(name))->GetTransform();
        transform.SetParent(parent);
        return transform;
    }

    static Texts Names(const Transforms& transforms) {
        return transforms.Select([](const Ref<Transform>& transform) { return transform->Name(); }).ToVector();
    }
};

TEST_F(Family, IsWalkedDepthFirstAsItIsWhenTheWalkHappens) {
    Transform& root = Add("root");
    // Taken while root has no children, yet all four are expected below: the sequence is no
    // snapshot and walks the tree only when Names reads it.
    const Transforms all = GetChildren(root);
    Transform& a = Add("A", root);
    Add("B", root).GetSceneObject().SetActive(false);
    Transform& a1 = Add("A1", a);
    Add("A2", a);
    EXPECT_THAT(Names(all), ElementsAre("A", "A1", "A2", "B"));
    EXPECT_THAT(Names(GetChildren(root, false)), ElementsAre("A", "B"));
    EXPECT_THAT(Names(GetParents(a1)), ElementsAre("A", "root"));

    EXPECT_FALSE(GetFirstParentHasDifferentLocalScale(a1));
    a.SetLocalScale({1, 2, 4});
    // Of the parents a and root, a is the nearest with another scale. Invert then takes the
    // reciprocal of each axis: 1/1, 1/2, 1/4.
    EXPECT_EQ(GetFirstParentHasDifferentLocalScale(a1), Ref(a));
    EXPECT_EQ(Invert(a), Engine::Vector3(1, 0.5f, 0.25f));
}

TEST_F(Family, ComponentsAreFoundBelowThenAboveAndAddedLast) {
    Transform& root = Add("root");
    Transform& middle = Add("middle", root);
    Transform& leaf = Add("leaf", middle);
    const auto above = VekComponentExt::GetOrAddComponent<Probe>(root);
    const auto below = VekComponentExt::AddComponent<Probe>(leaf);
    EXPECT_EQ(VekComponentExt::GetOrAddComponent<Probe>(root), above);

    const auto find = [&] { return VekSceneObjectExt::GetComponentAtAnyCost<Probe>(middle.GetSceneObject()); };
    EXPECT_EQ(find(), below);
    leaf.GetSceneObject().SetActive(false);
    EXPECT_EQ(find(), above);
    // With leaf inactive and this probe gone, neither side offers one, so the next search adds a
    // probe to middle itself.
    DestroyImmediately(above);
    const Ref<Probe> added = find();
    Ref<Engine::Component> found;
    EXPECT_TRUE(VekComponentExt::HasComponent(middle, Engine::TypeFor<Engine::Behaviour>(), found));
    EXPECT_EQ(found, added);
}

TEST_F(Family, VisibilitySwitchesOnlyAnObjectThatIsThere) {
    using enum IVekVisibilityCondition;
    Transform& root = Add("root");
    Transform& child = Add("child", root);
    // root has no parent and no reference is passed, so none of these conditions has an object to
    // switch.
    for (const auto condition : {None, Parent, Reference})
        EXPECT_FALSE(ChangeVisibilityByCondition(root, condition, false));
    EXPECT_TRUE(ChangeVisibilityByCondition(child, Parent, false));
    EXPECT_FALSE(root.GetSceneObject().IsActive());
    EXPECT_TRUE(ChangeVisibilityByCondition(child, Reference, true, root.GetSceneObject()));
    EXPECT_TRUE(child.GetSceneObject().IsActive());
}

TEST_F(Family, PositionsAreEditedAndComparedInWorldSpace) {
    Transform& root = SetPositionXZ(Add("root"), Engine::Vector2(4, 6));
    // Being put under root leaves the child at the world's origin, so the edits give 0 + 2, 0 - 1
    // and 0 - 3.
    Transform& child = DecreasePositionYZ(IncreasePositionX(Add("child", root), 2), 1, 3);
    Transform& twin = SetPositionY(Add("twin"), 0);
    twin.SetPosition(child.Position());
    EXPECT_THAT(child.Position(), IsNear({2, -1, -3}));

    const std::vector<Ref<Transform>> all{root, child, twin};
    EXPECT_THAT(GetCenterPosition(all), IsNear({8 / 3.0f, -2 / 3.0f, 0}));
    EXPECT_THROW(GetCenterPosition(GetParents(root)), std::invalid_argument);
    // twin is in the list too, at distance zero from itself, and must be passed over.
    EXPECT_EQ(VekComponentExt::GetSoClosest(twin, all), Ref(child));
    // The empty entry is skipped, and of twin and child, which share one position, the first
    // listed wins.
    EXPECT_EQ(VekComponentExt::GetClosest<Transform>({{}, root, twin, child}, {}), Ref(twin));

    root.SetEulerAngles({0, 90, 0});
    EXPECT_THAT(ResetTransform(child).Position(), IsNear({0, 0, 0}));
    // The reset turns the child back to its parent's rotation, not the world's: root's quarter
    // turn about y carries forward from z to x.
    EXPECT_THAT(child.Forward(), IsNear({1, 0, 0}));
}

TEST_F(Family, LookAtYNeverTilts) {
    Transform& watcher = SetPositionY(Add("watcher"), 5);
    // Seen from above the target lies along x, a turn of 90 degrees, and half of that is 45.
    LookAtY(watcher, {10, -3, 0}, 0.5f);
    EXPECT_THAT(watcher.EulerAngles(), IsNear({0, 45, 0}));
    // A target straight overhead has no horizontal direction, so the earlier turn stays.
    LookAtY(watcher, {0, 100, 0});
    EXPECT_THAT(watcher.EulerAngles(), IsNear({0, 45, 0}));
}

}  // namespace
}  // namespace Vekora::Extensions
