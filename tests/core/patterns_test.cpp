/*
 * Tests the state machine and the object pool by their visible effects. States write to the
 * journal of Probe, so the exact sequence of enter, exit and update calls can be compared at the
 * end. The pool is watched through the children of the object that holds its copies, and through
 * the position and activity of what it hands out.
 */
#include "core/patterns/vek_pool.h"
#include "core/patterns/vek_state_machine.h"
#include "engine/world/world.h"
#include "support/probe.h"

namespace Vekora::Patterns {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

// The machine tells states apart by class, so each letter yields a class of its own. The name
// separates two objects of the same class.
template <char Letter>
class Noting : public VekState {
public:
    explicit Noting(std::string name = {Letter}) : VekState(nullptr), name(std::move(name)) {}

    void Enter() override { Probe::Note("enter " + name); }
    void Exit() override { Probe::Note("exit " + name); }
    void Update() override { Probe::Note("update " + name); }

private:
    std::string name;
};

using Patterns = BootedTest;

TEST_F(Patterns, AStateMachineKeepsTheFirstStateOfEachClassAndIgnoresUnknownOnes) {
    VekStateMachine machine;
    machine.AddState(std::make_unique<Noting<'a'>>("first"));
    machine.AddState(std::make_unique<Noting<'a'>>("second"));
    machine.AddState<Noting<'b'>>();
    // Adding a state does not enter it: this update has no current state and leaves no note.
    machine.Update();
    machine.ChangeState<Noting<'a'>>();
    // No state of this class was added, so the current one is kept and gets the next update.
    machine.ChangeState<Noting<'c'>>();
    machine.Update();
    machine.ChangeState<Noting<'b'>>();
    // Changing to the current state is not skipped; it exits and enters again.
    machine.ChangeState<Noting<'b'>>();
    EXPECT_THAT(Probe::TakeJournal(),
                ElementsAre("enter first", "update first", "exit first", "enter b", "exit b", "enter b"));
}

TEST_F(Patterns, APoolHandsOutItsOldestAndGrowsWhenItRunsDry) {
    const Ref<SceneObject> coin = SceneObject::Create("Coin");
    coin->GetTransform().SetPosition({1, 2, 3});
    VekPool pool(coin, 2);
    // A reference to the live list, not a copy: the checks below see children leave and join it.
    const std::vector<Ref<Transform>>& copies = World::Find("Coin Pool")->GetTransform().Children();
    ASSERT_EQ(copies.size(), 2U);
    EXPECT_FALSE(copies[0]->GetSceneObject().IsActive());
    EXPECT_THAT(copies[0]->Position(), IsNear({1, 2, 3}));

    const Ref<SceneObject> stranger = SceneObject::Create();
    pool.AddToPool(stranger);
    pool.AddToPool({});
    EXPECT_FALSE(stranger->IsActive());
    // The other copy moves up to index 0, and the pool must pass over the destroyed one to hand it
    // out.
    DestroyImmediately(copies[0]->GetSceneObject());
    EXPECT_EQ(pool.GetFromPool().Get(), &copies[0]->GetSceneObject());
    EXPECT_EQ(pool.GetFromPool(), stranger);
    EXPECT_TRUE(pool.GetFromPool()->IsActive());
    // Two copies, less the destroyed one, plus the one made when the pool ran dry. The stranger is
    // not among them.
    EXPECT_EQ(copies.size(), 2U);
}

TEST_F(Patterns, ACopyStandsWhereTheOriginalStandsWhereverItsParentIs) {
    const Ref<SceneObject> coin = SceneObject::Create("Coin"), purse = SceneObject::Create("Purse");
    coin->GetTransform().SetPosition({1, 2, 3});
    purse->GetTransform().SetPosition({10, 0, 0});
    VekPool pool(coin, 0, purse);
    EXPECT_TRUE(purse->GetTransform().Children().empty());
    // The world position is kept; taken relative to the purse it would be (11, 2, 3).
    EXPECT_THAT(pool.GetFromPool()->GetTransform().Position(), IsNear({1, 2, 3}));
    EXPECT_EQ(purse->GetTransform().Children().size(), 1U);
}

}  // namespace
}  // namespace Vekora::Patterns
