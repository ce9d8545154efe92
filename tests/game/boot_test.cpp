/*
 * Boots the whole game and checks two things that have to outlast the boot scene: the offer of a
 * newer version, and the driver of the camera's animator. The store is a loopback server, and the
 * opened addresses are collected in a list.
 */
#include <cstdlib>

#include "engine/net/reachability.h"
#include "engine/platform/url_opener.h"
#include "game/cameras/camera_behaviour.h"
#include "game_test.h"
#include "loopback/loopback_server.h"

namespace Vekora::Brisko {
namespace {

/// The game with a store on this machine, which it knows from its settings alone.
class WithAStore : public Game {
protected:
    WithAStore() {
        store.Serve("/store/apps/details", {R"([["2.0.0"]])"});
        store.StandInFor("BRISKO_STORE_URL");  // Which puts the variable back afterwards.
        // With the variable gone, only the settings entry below can lead the game to the store.
        unsetenv("BRISKO_STORE_URL");
        appSettings.Set("storeUrl", store.Url());
    }

    void Prepare(Engine::Application& application) override {
        Game::Prepare(application);
        // Keeps the outcome independent of whether this machine has a network.
        Engine::Network::SetReachability([] { return true; });
        Engine::UrlOpener::SetOpener([this](const std::string& url) { opened.push_back(url); });
    }

    LoopbackServer store;
    Texts opened;
};

TEST_F(WithAStore, ANewerVersionIsOfferedOverTheLevel) {
    // The answer comes through a real socket, so this waits by the real clock and not by a number
    // of frames.
    ASSERT_TRUE(AwaitInRealTime(*this, [] { return Element("UpdateScreen").IsActive(); }));
    Seconds(0.3);
    EXPECT_EQ(Engine::Scenes::Active().name, "Level0");
    TapOn(*this, "Update");
    EXPECT_THAT(opened, ElementsAre("market://details?id=com.vekora.brisko"));
    EXPECT_FALSE(Engine::World::Find("UpdateScreen"));
}

TEST_F(Game, TheCameraDriverOutlivesTheBootSceneAndSteersItsAnimator) {
    const auto animator = CameraBehaviour::Instance()->GetComponent<Engine::Animator>();
    EXPECT_EQ(animator->GetInteger("BeginState"), 0);
    CameraBehaviour::Instance()->SetCameraBack();
    Frames();
    EXPECT_EQ(animator->StateName(), "Back");
}

}  // namespace
}  // namespace Vekora::Brisko
