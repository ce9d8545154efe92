/*
 * Tests two kinds of singleton component: a global one that outlives scene changes and one that
 * belongs to its scene. The fixture's constructor adds the scenes, SetUp boots, and Enter then
 * changes scenes and runs frames so that the change takes effect. Outcomes depend on whether an
 * instance was read before or after other copies woke or were destroyed, so the order of the calls
 * in each test matters.
 */
#include "core/singletons/vek_singleton_base.h"
#include "engine/assets/scenes.h"
#include "support/engine_test.h"

namespace Vekora {
namespace {

using namespace Testing;
using Engine::Scenes::Load;
using Engine::World::FindAll;
using testing::ElementsAre;

// Virtual inheritance merges this base with the other virtual paths to it in one class, where
// plain inheritance would give each path a copy.
class ICounter : public virtual IVekInitializable {
public:
    virtual int Initializations() const = 0;
};

class Counter : public VekGlobalSingletonBase<ICounter, Counter>, public virtual ICounter {
public:
    int Initializations() const override { return initializations; }
    void Initialize() override {
        ++initializations;
        VekGlobalSingletonBase::Initialize();
    }

private:
    int initializations = 0;
};

// Reads the instance from within Initialize, which runs while that same instance is still being
// created.
class Narcissus : public VekGlobalSingletonBase<Narcissus> {
public:
    void Initialize() override { Instance(); }
};

class Referee : public VekSceneSingletonBase<Referee> {};

class Singletons : public EngineTest {
protected:
    Singletons() {
        AddScene("Empty");
        AddScene("Level", R"([
            {"name": "Placed", "components": [{"type": "Counter", "isAutoInitialized": true}]},
            {"name": "Asleep", "active": false, "components": [{"type": "Referee"}]},
            {"name": "Awake", "components": [{"type": "Referee"}]}])");
    }

    void SetUp() override { Boot(); }
    void Prepare(Engine::Application& app) override { app.AddModule("Tests").Add<Counter, Referee>(); }

    void Enter(std::string_view scene) {
        Load(scene);
        Frames();
    }
};

TEST_F(Singletons, AGlobalOneIsCreatedOnceAndLaterCopiesRemoveThemselves) {
    const auto counter = Counter::Instance();
    // The scene brings its own Counter, which finds the instance taken and removes its whole
    // object, Placed.
    Enter("Level");
    EXPECT_EQ(Counter::Instance(), counter);
    EXPECT_EQ(counter->Initializations(), 1);
    EXPECT_THAT(FindAll<ICounter>(), ElementsAre(counter));
    EXPECT_TRUE(Engine::World::Find("Counter"));
    EXPECT_FALSE(Engine::World::Find("Placed"));

    // After the restart nothing reads the instance before Level loads, so the placed copy becomes
    // the global one and survives into Empty.
    Restart();
    Enter("Level");
    Enter("Empty");
    EXPECT_TRUE(Engine::World::Find("Placed")->GetComponent<Counter>()->IsInitialized());
}

TEST_F(Singletons, CopiesThatWakeBeforeTheFirstReadAllSurvive) {
    const auto first = Spawn<Counter>();
    Spawn<Counter>();
    first->Initialize();
    Enter("Empty");
    EXPECT_EQ(FindAll<Counter>().size(), 2U);
    EXPECT_EQ(Counter::Instance(), first);
    // The one count is from the direct call above; reading the instance does not initialize it
    // again.
    EXPECT_EQ(first->Initializations(), 1);
}

TEST_F(Singletons, AnEmptyResultIsFinalForAGlobalOne) {
    DestroyImmediately(Spawn<Counter>());
    EXPECT_FALSE(Counter::Instance());
    const auto late = Spawn<Counter>();
    Frames();
    // The late copy has removed itself, so its reference is empty and the second read takes place.
    // Two reads still leave a single warning.
    EXPECT_FALSE(late || Counter::Instance());
    EXPECT_THAT(TakeProblems(),
                ElementsAre("warning: [Vekora.Counter] Instance is already destroyed. Returning null."));
}

TEST_F(Singletons, ReadingAGlobalOneDuringItsCreationFailsForGood) {
    EXPECT_THAT(Narcissus::Instance, ThrowsWith("during its own creation"));
    EXPECT_THAT(Narcissus::Instance, ThrowsWith("during its own creation"));
    // The failed creation leaves its object behind, and the second read adds no other.
    EXPECT_EQ(FindAll<Narcissus>().size(), 1U);
}

TEST_F(Singletons, EachSceneBringsItsOwnAndNoneIsCreatedAfterOneWasDestroyed) {
    EXPECT_FALSE(Referee::ExistingInstance());
    for (int visit = 0; visit < 2; ++visit) {
        Enter("Level");
        // The inactive object comes first in the scene and is chosen over the active one; it is
        // initialized all the same.
        EXPECT_EQ(Referee::Instance()->GetSceneObject().Name(), "Asleep");
        EXPECT_TRUE(Referee::Instance()->IsInitialized());
        Enter("Empty");
        // Once a scene's own instance was destroyed, a read gives nothing and reports one problem,
        // until the next visit brings a new one.
        EXPECT_FALSE(Referee::Instance());
        EXPECT_EQ(TakeProblems().size(), 1U);
    }
}

}  // namespace
}  // namespace Vekora
