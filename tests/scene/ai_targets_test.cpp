/*
 * Checks how the AI target controllers choose where to go: at random, in rounds that use each
 * point once, or swerving on the way to a target. The fixture supplies an owner at the origin,
 * from which distances are measured, and each test places its points around the call to
 * `Initialized`. Whether a point comes before or after that call decides if the chooser knows it
 * at first.
 */
#include <set>

#include "scene/ai/vek_move_target_without_notice_ai_target_controller_base.h"
#include "scene/ai/vek_random_ai_target_controller.h"
#include "scene/scene_test.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace Vekora::AI;
using testing::ElementsAre;

class AiTargets : public SceneTest {
protected:
    void SetUp() override {
        Boot();
        owner = At({});
    }

    static Ref<Transform> Point(std::string name, Vector3 position = {}) {
        return At(position, std::move(name))->GetSceneObject().AddComponent<VekAITargetPoint>()->GetTransform();
    }

    template <class Chooser>
    Ref<Chooser> Initialized() {
        const Ref<Chooser> chooser = Spawn<Chooser>();
        chooser->Initialize(owner);
        return chooser;
    }

    static std::set<std::string> Picks(IVekAITargetController& chooser, int count) {
        std::set<std::string> names;
        // The set drops repeats and order, so it tells which points came up, not how often. At
        // least one point must exist, as the result is dereferenced.
        for (int i = 0; i < count; ++i) names.insert(chooser.GoToNext()->Name());
        return names;
    }

    Ref<Transform> owner;
};

TEST_F(AiTargets, WithoutPointsOnlyAFreePositionIsAimedAtAndHeightsDoNotCount) {
    for (const Ref<IVekAITargetController>& chooser : std::vector<Ref<IVekAITargetController>>{
             Initialized<VekRandomAITargetController>(), Initialized<VekSequentialRandomAITargetController>()}) {
        // Seen from the origin, 3 and 4 along the ground make a distance of 5, and the height of
        // 100 is left out. The limit itself does not count as reached, hence false for 5 and true
        // for 5.01.
        chooser->GoToPosition({3, 100, 4});
        EXPECT_FALSE(chooser->GoToNext());
        EXPECT_FALSE(chooser->GoToLast());
        EXPECT_FALSE(chooser->IsReachedToTargetPosition(5));
        EXPECT_TRUE(chooser->IsReachedToTargetPosition(5.01f));
    }
}

TEST_F(AiTargets, TheRandomChooserKeepsToThePointsItFoundThatStillExist) {
    const Ref<Transform> a = Point("A", {1, 0, 0}), b = Point("B");
    Point("Inactive")->GetSceneObject().SetActive(false);
    const auto chooser = Initialized<VekRandomAITargetController>();
    Point("Late");
    // Sixty picks leave practically no chance that one of two points fails to come up.
    EXPECT_THAT(Picks(*chooser, 60), ElementsAre("A", "B"));
    DestroyImmediately(b->GetSceneObject());
    EXPECT_THAT(Picks(*chooser, 60), ElementsAre("A"));

    a->SetPosition({2, 0, 0});
    // The position is taken when the target is chosen, so moving the point shows only after
    // `GoToLast` aims at it again.
    EXPECT_EQ(chooser->TargetPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(chooser->GoToLast(), a);
    EXPECT_EQ(chooser->TargetPosition(), Vector3(2, 0, 0));
}

TEST_F(AiTargets, TheSequentialChooserUsesEachPointOnceAndThenLooksAgain) {
    for (const char* name : {"A", "B", "C"}) Point(name);
    const auto chooser = Initialized<VekSequentialRandomAITargetController>();
    Point("D");
    EXPECT_THAT(Picks(*chooser, 3), ElementsAre("A", "B", "C"));
    // As many picks as there are points: four different names out of four picks mean that none was
    // repeated. D joins once the first three are used up.
    for (int pass = 0; pass < 5; ++pass) EXPECT_THAT(Picks(*chooser, 4), ElementsAre("A", "B", "C", "D"));
}

class Swerver : public VekMoveTargetWithoutNoticeAITargetControllerBase {
public:
    // The base class takes its turns through this virtual method, so counting here counts the
    // turns.
    void GoToPosition(Vector3 position) override {
        ++turns;
        VekMoveTargetWithoutNoticeAITargetControllerBase::GoToPosition(position);
    }

    Ref<Transform> goal;
    int turns = 0;

private:
    Ref<Transform> GetCurrentTarget() override { return goal; }
};

TEST_F(AiTargets, TheSwerverWaitsForATargetAndZigzagsUntilItArrives) {
    const auto chooser = Initialized<Swerver>();
    EXPECT_FALSE(chooser->GoToNext());
    Seconds(5);
    EXPECT_FALSE(chooser->IsReachedToTargetPosition(1000));

    const Ref<Transform> goal = chooser->goal = At({100, 0, 0});
    owner->SetPosition({0, 3, 0});
    Frames();
    chooser->goal = {};  // From here on the last target holds.
    for (int round = 0; round < 10; ++round) {
        EXPECT_EQ(chooser->TargetPosition(), goal->Position());
        Seconds(2);
        const Vector3 swerve = abs(chooser->TargetPosition());
        // A value that `clamp` leaves alone lies within the bounds: 5 to 10 to either side on x
        // and z, at the owner's height of 3. Such a point is at most about 14 away, so not being
        // within 50 shows that reaching is judged by the goal.
        EXPECT_EQ(swerve, clamp(swerve, {5, 3, 5}, {10, 3, 10}));
        EXPECT_FALSE(chooser->IsReachedToTargetPosition(50));
        goal->Translate(WorldForward);
        Seconds(2);
    }

    owner->SetPosition(goal->Position());
    EXPECT_TRUE(chooser->IsReachedToTargetPosition(1));
    Seconds(20);
    // Ten rounds with one turn aside and one back take 20 turns, so at most two came after the
    // arrival. A loop still running would have added about ten in these 20 s.
    EXPECT_EQ(chooser->turns, 22) << "the round that was under way is the last";
}

TEST_F(AiTargets, AskingTheSwerverAgainEndsItsEarlierLoop) {
    const auto chooser = Initialized<Swerver>();
    chooser->goal = At({100, 0, 0});
    chooser->GoToNext();
    Seconds(1);
    chooser->GoToNext();
    Seconds(1.9);
    // The first loop would have turned 2 s after its start, which is 1 s after the second call.
    // The count of 0 shows that it is gone, and the new loop turns at 2, 4, 6 and 8 s, making 4 by
    // 8.1 s.
    EXPECT_EQ(chooser->turns, 0);
    Seconds(6.2);
    EXPECT_EQ(chooser->turns, 4);
}

}  // namespace
