#include <thread>

#include "fire/samples.h"
#include "fire/simulation/vek_fire_spreader.h"
#include "fire/waiting.h"
#include "support/engine_test.h"

namespace {

using namespace Testing;
using namespace Testing::FireSamples;
using Vekora::FireSystem::VekFireSpreader;

class Spreader : public EngineTest {
protected:
    /// All fuel, so that smoke stays where it is. The last cell vents a quarter in each pass, which counts them.
    void MakeGrid(Cell lengths) {
        grid = ColdGrid(lengths, [](Cell) { return true; });
        grid->Smoke.back() = 1e6f;
        spreader.emplace(grid);
    }
    int Passes() const { return static_cast<int>((1e6f - grid->Smoke.back()) * 4); }
    void Finish() {
        spreader->Stop();
        ASSERT_TRUE(Eventually([this] { return !spreader->IsRunning(); }));
    }

    std::shared_ptr<VekGridInfo> grid;
    std::optional<VekFireSpreader> spreader;
};

TEST_F(Spreader, SignalsThatPileUpMakeOnePassAndNoneStartsAfterStop) {
    MakeGrid(Cell(2));
    for (int i = 0; i < 5; ++i) spreader->Update();
    EXPECT_FALSE(spreader->IsRunning());
    EXPECT_FALSE(spreader->IsFireExtinguished());

    spreader->Start();
    EXPECT_TRUE(spreader->IsRunning());
    ASSERT_TRUE(Eventually([this] { return spreader->IsFireExtinguished(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    spreader->Stop();
    spreader->Update();
    Finish();
    EXPECT_EQ(Passes(), 1);
}

TEST_F(Spreader, AFireLateInTheGridNeverReadsAsOut) {
    MakeGrid(Cell(16));
    grid->HitPoint[grid->IndexOf(0, 0, 15)] = -25;
    spreader->Start();
    while (Passes() < 10) {
        spreader->Update();
        ASSERT_FALSE(spreader->IsFireExtinguished());
    }
}

TEST_F(Spreader, NeitherCoolingNorDamageIsLostToTheOther) {
    // The first cell damages the second in every pass, by a multiple of 2^-16, so every sum is exact. What the second
    // loses in fuel it must lose in hit points, however often it is cooled and warmed again meanwhile.
    MakeGrid({4, 1, 1});
    grid->Flammable[0] = grid->Flammable[2] = false;
    grid->HitPoint[0] = -25;
    grid->HitPoint[1] = 30;
    spreader->SetHitDelta(100.0f / 65536);
    spreader->Start();

    while (Passes() < 2000) {
        spreader->Update();
        for (int i = 0; i < 20; ++i) grid->CoolWorldPosition({1, 0, 0}, i % 2 ? -1 : 1, 0);
    }
    Finish();
    EXPECT_LT(grid->LifeTime[1], 100);
    EXPECT_EQ(30 - grid->HitPoint[1], 100 - grid->LifeTime[1]);
}

TEST_F(Spreader, AFailureInVentingEndsTheWorker) {
    MakeGrid(Cell(2));
    grid->BorderIndexes.push_back(99);
    spreader->Start();
    spreader->Update();
    ASSERT_TRUE(Eventually([this] { return !spreader->IsRunning(); }));
    EXPECT_THAT(TakeProblems(), testing::SizeIs(1));
}

}  // namespace
