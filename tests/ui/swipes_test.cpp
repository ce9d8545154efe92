/*
 * Checks when a drag counts as a swipe and in which direction. The scene holds one detector that
 * reports during the drag and one that waits for the release. SetUp subscribes to both and files
 * their swipes under the name of the detector's object, so one gesture can be compared across the
 * two.
 */
#include "engine/world/world.h"
#include "support/engine_test.h"
#include "ui/input/vek_swipe_detector.h"
#include "ui/ui_module.h"

namespace Vekora::Input {
namespace {

using Engine::Vector2;
using testing::ElementsAre;
using enum VekSwipeDirection;

class Swipes : public Testing::EngineTest {
protected:
    void Prepare(Engine::Application& application) override { RegisterUi(application); }

    void SetUp() override {
        AddScene("Stage", R"([
            {"name": "Eager", "components": [{"type": "VekSwipeDetector"}]},
            {"name": "Patient", "components": [{"type": "VekSwipeDetector", "detectSwipeOnlyAfterRelease": true}]}])");
        Boot();
        for (const auto& detector : Engine::World::FindAll<VekSwipeDetector>()) {
            detector->OnSwipe.Subscribe(
                detector, [this, detector](VekSwipeData swipe) { heard[detector->Name()].push_back(swipe); });
        }
    }

    std::map<std::string, std::vector<VekSwipeData>> heard;
};

TEST_F(Swipes, TheLongerAxisGivesTheDirectionOnceItIsBeyondTheMinimum) {
    // One axis has to move by more than 20. The drag {19, 19} is about 27 long, yet neither part
    // is beyond 20, so it gives nothing. On a tie, as in {30, -30}, the horizontal axis wins.
    const std::vector<std::pair<Vector2, VekSwipeDirection>> cases{
        {{0, 20}, None}, {{19, 19}, None}, {{0, 20.5}, Up}, {{30, -30}, Right}, {{-10, -25}, Down}, {{-21, 0}, Left}};
    for (const auto& [movement, direction] : cases) {
        heard.clear();
        Press({100, 100});
        DragTo(Vector2(100) + movement);
        Lift();
        // None needs silence from both detectors, as a single entry makes the map non-empty.
        EXPECT_EQ(heard.empty() ? None : heard["Eager"].at(0).Direction, direction) << testing::PrintToString(movement);
    }
}

TEST_F(Swipes, ALongDragIsSeveralSwipesUnlessOnlyTheReleaseCounts) {
    Press({0, 0});
    for (int x = 1; x <= 70; ++x) DragTo({x, 0});
    Lift();
    const auto swipe = [](float from, float to) { return testing::FieldsAre(Right, Vector2(from, 0), Vector2(to, 0)); };
    // In steps of 1 the first distance beyond 20 is 21, and the next swipe is measured from there.
    // The 7 left after 63 are too short for another.
    EXPECT_THAT(heard["Eager"], ElementsAre(swipe(0, 21), swipe(21, 42), swipe(42, 63)));
    EXPECT_THAT(heard["Patient"], ElementsAre(swipe(0, 70)));
}

}  // namespace
}  // namespace Vekora::Input
