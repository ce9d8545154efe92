/*
 * Pins down which members of a type reach JSON, under which keys and in which order, and what
 * reading does with the same keys. Parent and Child declare one member for each combination of
 * marks, several of them on the same int, so that the key alone tells which declaration was used.
 * Knot is an asset that can refer to its own kind, for nested objects and loops. The tests run
 * after Boot, with the default settings in place unless a test takes the provider away.
 */
#include "config/json/vek_type_contract_resolver.h"
#include "config_test.h"
#include "engine/assets/data_asset.h"
#include "engine/json/serializer.h"
#include "engine/reactive/reactive.h"

namespace Testing {
namespace {

using Engine::Mark;
using Engine::Reactive;
using namespace Engine::JsonSerializer;

struct Parent {
    static void Describe(Engine::TypeOf<Parent>& type) {
        type.Property("ParentProperty", [](const Parent&) { return 1; })
            .Field("parentPublic", &Parent::shared, Mark::Public)
            .Field("parentPrivate", &Parent::hidden)
            .Field("parentProtected", &Parent::shared, Mark::Stored | Mark::Protected)
            .Field("parentMarked", &Parent::shared, Mark::JsonMember);
    }
    int shared = 2, hidden = 3;
};

struct Child : Parent {
    static void Describe(Engine::TypeOf<Child>& type) {
        type.Base<Parent>()
            .Property("storedProperty", &Child::Own, &Child::SetOwn)
            .Property("Own", &Child::Own, &Child::SetOwn, Mark::Public)
            .Field("own", &Child::own)
            .Field("unmarked", &Child::own, Mark::None)
            .Field("ignored", &Child::ignored, Mark::Stored | Mark::JsonIgnore)
            .Field("Auto", &Child::own, Mark::Backing | Mark::JsonMember | Mark::Stored)
            .Field("renamed", &Child::own, Mark::JsonMember)
            .With(Engine::JsonKey{"alias"});
    }
    int Own() const { return own; }
    void SetOwn(int value) { own = value; }
    int own = 4, ignored = 5;
};

struct Knot : Engine::DataAsset {
    static void Describe(Engine::TypeOf<Knot>& type) { type.Field("next", &Knot::next).Field("size", &Knot::size); }
    Engine::Ref<Knot> next;
    int size = 0;
};

struct JsonContract : ConfigTest {
    void SetUp() override {
        Boot();
        // Knot has to be known to the application before JSON can create it through the asset
        // factory.
        app->AddModule("Tests").Add<Knot>();
    }
};

TEST_F(JsonContract, KeysAreFieldsThenPropertiesThenStoredMembersOwnBeforeInherited) {
    // Three groups follow one another, each with Child's members before Parent's: fields up to
    // "parentMarked", properties up to "ParentProperty", then stored members. A backing field is
    // written as "<Auto>k__BackingField", and the JSON key "alias" replaces "renamed".
    EXPECT_EQ(Serialize(Child()), R"({"<Auto>k__BackingField":4,"alias":4,"parentPublic":2,"parentMarked":2,)"
                                  R"("Own":4,"ParentProperty":1,"own":4,"parentProtected":2,"storedProperty":4})");
}

TEST_F(JsonContract, WithoutAProviderNothingIsInstalledAndHiddenStorageIsLeftOut) {
    // Must be cleared before Init, which then installs nothing. The keys lost are the backing
    // field, "own", "parentProtected" and "storedProperty".
    DefaultSettingsProvider() = nullptr;
    Vekora::VekJsonInitializer::Init();
    EXPECT_EQ(Serialize(Child()), R"({"alias":4,"parentPublic":2,"parentMarked":2,"Own":4,"ParentProperty":1})");
}

TEST_F(JsonContract, ReadingFollowsTheTextAndPassesOverWhatItDoesNotKnow) {
    const auto child =
        Deserialize<Child>(R"({"own":7,"Own":8,"OWN":9,"ignored":0,"parentPrivate":0,"ParentProperty":"x","new":[]})");
    EXPECT_THAT((std::array{child->own, child->ignored, child->hidden, child->shared}),
                testing::ElementsAre(8, 5, 3, 2));
    EXPECT_FALSE(Deserialize<Child>(" "));
    EXPECT_FALSE(Deserialize<Child>("null"));
    EXPECT_THAT([] { Deserialize<Child>(R"({"own":"x"})"); }, ThrowsWith("own: expected a whole number"));
}

TEST_F(JsonContract, ReactiveValuesHaveTheirTwoForms) {
    EXPECT_EQ(Serialize(Reactive<int>(3)), R"({"Value":3,"HasValue":true})");
    // A vector is written twice, under "Value" and "value", whereas an int has just the first
    // form.
    EXPECT_EQ(Serialize(Reactive<Engine::Vector3>({0.1f, 50, 0})),
              R"({"Value":{"x":0.1,"y":50.0,"z":0.0},"HasValue":true,"value":{"x":0.1,"y":50.0,"z":0.0}})");
}

TEST_F(JsonContract, DataAssetsComeFromTheFactoryAndALoopOfThemIsAnError) {
    const auto knot = Deserialize<Knot>(R"({"name":"A","next":{"size":2}})");
    EXPECT_EQ(Serialize(*knot),
              R"({"name":"A","hideFlags":0,"next":{"name":"","hideFlags":0,"next":null,"size":2},"size":0})");
    EXPECT_THAT([] { Deserialize<Knot>(R"({"size":true})"); }, ThrowsWith("size"));
    // Counts A and its nested knot: the one begun by the failed read above must not remain among
    // the loaded assets.
    EXPECT_EQ(Engine::Assets::Loaded<Knot>().size(), 2U);

    // Closes the loop A, next, A. Writing has to detect it, as following the references would not
    // end.
    knot->next->next = knot;
    EXPECT_THAT([&] { Serialize(*knot); }, ThrowsWith("holds itself"));
}

}  // namespace
}  // namespace Testing
