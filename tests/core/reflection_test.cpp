/*
 * Queries the type registry through a small family of types, comparing results by name. The types
 * cover an interface, an interface derived from it, an abstract class, a concrete class and a
 * second class with the same short name. Results come in the order in which Prepare or a later
 * module registers the types.
 */
#include "core/reflection/vek_type_util.h"
#include "support/engine_test.h"

namespace Zoo {
struct IPet {};
struct ILoudPet : IPet {};
struct Animal {};
// The pure virtual function makes Bird abstract, which keeps it out of the concrete lists only.
struct Bird : Animal, IPet {
    virtual ~Bird() = default;
    virtual void Sing() = 0;
};
// Dog is an IPet only by way of ILoudPet, so finding it takes more than a look at direct bases.
struct Dog : Animal, ILoudPet {};
}  // namespace Zoo

namespace Zoology {
struct Dog {};
}  // namespace Zoology

namespace Vekora::Reflection {
namespace {

using namespace VekTypeUtil;
using Engine::TypeFor;
using testing::ElementsAre;

class TypeQueries : public Testing::BootedTest {
    void Prepare(Engine::Application& app) override {
        app.AddModule("Zoo").Add<Zoo::IPet, Zoo::ILoudPet, Zoo::Animal, Zoo::Bird, Zoo::Dog>();
    }
};

TEST_F(TypeQueries, ChildrenIncludeAbstractClassesAndInterfacesButNotTheTypeItself) {
    EXPECT_THAT(GetTypesAsString<Zoo::Animal>().ToVector(), ElementsAre("Zoo.Bird", "Zoo.Dog"));
    EXPECT_THAT(GetFilteredTypeList<Zoo::IPet>().ToVector(), ElementsAre("ILoudPet", "Bird", "Dog"));
    EXPECT_THAT(GetFilteredClassList<Zoo::IPet>().ToVector(), ElementsAre("Bird", "Dog"));
}

TEST_F(TypeQueries, ConcreteTypesFollowClassInheritanceOnly) {
    using namespace VekTypeExt;
    // Animal is listed although it does not derive from IPet, so this is no search for
    // descendants.
    EXPECT_THAT(ShortNames(GetConcreteTypes(TypeFor<Zoo::IPet>())).ToVector(), ElementsAre("Animal", "Dog"));
    EXPECT_THAT(ShortNames(GetConcreteTypesSubclassOf(TypeFor<Zoo::Animal>())).ToVector(), ElementsAre("Dog"));
    EXPECT_FALSE(GetConcreteTypesSubclassOf(TypeFor<Zoo::IPet>()).FirstOrEmpty());
}

TEST_F(TypeQueries, ALateModuleIsSeenByEveryWalkButNotByTheCache) {
    const TypeSequence underZoo = GetTypesUnderNamespace(TypeFor<Zoo::Dog>());
    // Fills the cache before the late module arrives, which fixes what the cached queries below
    // can find.
    Types();
    app->AddModule("Late").Add<Zoology::Dog>();
    // The sequence is walked only now and finds the five Zoo types and Zoology.Dog, whose
    // namespace also begins with "Zoo".
    EXPECT_EQ(underZoo.ToVector().size(), 6U);
    EXPECT_EQ(GetTypesUnderNamespaceCached("Zoo").ToVector().size(), 5U);
    EXPECT_EQ(GetType("Zoology.Dog"), &TypeFor<Zoology::Dog>());
    EXPECT_FALSE(GetTypeCached("Zoology.Dog"));
    // Both modules have a Dog by now; the one registered first is returned.
    EXPECT_EQ(GetTypeWithName("Dog"), &TypeFor<Zoo::Dog>());
}

}  // namespace
}  // namespace Vekora::Reflection
