/*
 * Checks how a clip player starts, switches and blends animation clips in a booted scene. Each
 * test hands its start flags to BootWith, which writes the clips and the scene as JSON, boots and
 * fetches the player. The test then plays by name, clip or mixer and reads the current state after
 * simulated time.
 */
#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/world/world.h"
#include "support/engine_test.h"
#include "ui/animation/vek_simple_clip_player.h"
#include "ui/ui_module.h"

namespace Vekora::Animation {
namespace {

using namespace Engine;

class ClipList : public Testing::EngineTest {
protected:
    void Prepare(Application& application) override { RegisterUi(application); }

    void BootWith(std::string_view flags) {
        for (const char* file : {"Idle.json", "Wave.json", "Spare/Wave.json"}) {
            AddResource(file, R"({"type": "AnimationClip", "length": 1, "loop": true})");
        }
        // Doubled braces come out of fmt as literal ones; the single pair takes the flags.
        AddScene("Stage", fmt::format(R"([{{"components": [{{"type": "VekSimpleClipPlayer", "playback": "#", {},
            "clips": ["Idle", "Wave", "Spare/Wave"]}}, {{"type": "ClipPlayback"}}]}}])",
                                      flags));
        Boot();
        player = World::FindFirst<VekSimpleClipPlayer>();
    }
    static Ref<AnimationClip> Clip(const char* path) { return Resources::Load<AnimationClip>(path); }

    Ref<VekSimpleClipPlayer> player;
};

TEST_F(ClipList, WithBothFlagsTheFirstClipStartsAtCreationOnly) {
    BootWith(R"("isPlayOnCreated": true, "isPlayOnReady": true)");
    EXPECT_EQ(player->CurrentState()->Clip(), Clip("Idle"));
    // Idle has already begun. If becoming ready started the first clip again, Idle would have
    // replaced Wave after the next frame.
    player->PlayAnimation("Wave");
    Frames();
    EXPECT_EQ(player->CurrentState()->Clip(), Clip("Wave"));
}

TEST_F(ClipList, ANameStopsWhatPlaysWhileAClipOrAMixerFadesOver) {
    BootWith(R"("isPlayOnReady": true)");
    EXPECT_FALSE(player->CurrentState());
    Frames();
    const auto idle = player->CurrentState();
    // Names are case-sensitive: nothing matches "wave", so Idle plays on.
    player->PlayAnimation("wave");
    EXPECT_TRUE(idle->IsPlaying());

    // A fade lasts 0.1 s, so after 0.05 s Idle is down to half its weight.
    player->PlayAnimation(Clip("Wave"));
    Seconds(0.05);
    EXPECT_NEAR(idle->Weight(), 0.5, 1e-4);
    player->PlayAnimation("Wave");
    EXPECT_FALSE(idle->IsPlaying());
    EXPECT_EQ(player->CurrentState()->Progress(), 0);

    // The 2 doubles the speed: 0.05 s takes the one-second clips to a progress of 0.1.
    player->PlayMixer({{{Clip("Idle"), 0}, {Clip("Wave"), 1}}}, 2);
    Seconds(0.05);
    EXPECT_NEAR(player->CurrentState()->Weight(), 0.5, 1e-4);
    EXPECT_NEAR(player->CurrentState()->Progress(), 0.1, 1e-6);
}

}  // namespace
}  // namespace Vekora::Animation
