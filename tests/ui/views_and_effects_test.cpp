/*
 * Checks the interface views and the looping effects by running simulated time and reading what
 * they did to their objects. Each test hands its scene to Stage, which boots it. For views, State
 * condenses running, alpha and the two input flags into one short text, so a single comparison
 * covers them all. Several tests stop the game clock first, which shows that fades and pulses
 * don't depend on the time scale.
 */
#include <fmt/format.h>

#include "engine/world/world.h"
#include "support/engine_test.h"
#include "support/interface.h"
#include "ui/effects/vek_bounce_effect.h"
#include "ui/effects/vek_continuous_canvas_group_fade_in_out_effect.h"
#include "ui/ui_module.h"
#include "ui/views/vek_base_view.h"
#include "ui/views/vek_image_percent_view.h"

namespace Vekora::UI {
namespace {

using namespace Testing;
using Engine::CanvasGroup;
using Engine::World::FindFirst;
using testing::ElementsAre;

/// A view that leaves its object as it is.
struct Pinned : VekBaseView {
    // Set in the constructor, so that it holds before the scene can show or hide the view.
    Pinned() { SetCanChangeVisibilitySelf(false); }
};

class ViewsAndEffects : public EngineTest {
protected:
    void Prepare(Engine::Application& application) override {
        RegisterUi(application);
        // Makes the type known to the engine, so that a scene can name "Pinned" as a component.
        application.AddModule("Test").Add<Pinned>();
    }

    void Stage(std::string_view objects) {
        AddScene("Stage", objects);
        Boot();
    }

    static std::string State(const VekBaseView& view) {
        const auto group = view.GetComponent<CanvasGroup>();
        // Alpha is printed only at exactly 0 or 1 and is "fading" in between, so a half-finished
        // fade reads "on fading blocking" whatever its value.
        const float alpha = group->Alpha();
        return fmt::format("{}{}{}{}", view.IsRunning() ? "on" : "off",
                           alpha == 0 || alpha == 1 ? fmt::format(" {}", alpha) : " fading",
                           group->IsInteractable() ? " interactable" : "", group->BlocksRays() ? " blocking" : "");
    }
};

TEST_F(ViewsAndEffects, AViewFadesWhileTimeStandsStillAndTheLatestFadeWins) {
    Stage(R"([{"components": [{"type": "VekBaseView"}]}])");
    Engine::Time::SetScale(0);
    const auto view = FindFirst<VekBaseView>();
    const auto state = [&view] { return State(*view); };

    view->Hide();
    // A fade takes 0.25 s: 24 frames of 10 ms fall just short and the next one finishes it, which
    // also switches the object off.
    Seconds(0.24);
    EXPECT_EQ(state(), "on fading blocking");
    Frames();
    EXPECT_EQ(state(), "off 0");
    view->ShowInstantly();
    // Showing instantly turns the object and its input on but leaves alpha at the 0 of the earlier
    // fade.
    EXPECT_EQ(state(), "on 0 interactable blocking");
    view->HideInstantly();

    view->Show();
    Seconds(0.1);
    EXPECT_EQ(state(), "on fading interactable");
    view->Hide();
    // A new fade doesn't go on from the current alpha. Hide jumps to 1 and Show to 0 before they
    // begin.
    EXPECT_EQ(state(), "on 1 blocking");
    Seconds(0.1);
    view->Show();
    EXPECT_EQ(state(), "on 0 interactable");
    // Long enough for the abandoned Hide to have ended too. Had it survived, the view would be off
    // by now.
    Seconds(1);
    EXPECT_EQ(state(), "on 1 interactable blocking");
}

TEST_F(ViewsAndEffects, AViewThatMayNotSwitchItsObjectLeavesItOn) {
    Stage(R"([{"components": [{"type": "Pinned"}]}])");
    const auto view = FindFirst<Pinned>();
    view->Hide();
    Seconds(0.3);
    EXPECT_EQ(State(*view), "on 0");
    view->ShowInstantly();
    view->HideInstantly();
    EXPECT_EQ(State(*view), "on 0");
}

TEST_F(ViewsAndEffects, TheBootViewCoversEveryActiveCanvasUntilItGoes) {
    Stage(R"([{"name": "Boot", "components": [{"type": "VekBootView"}, {"type": "CanvasGroup", "alpha": 0.5}]},
              {"components": [{"type": "Canvas", "sortingOrder": 5}]},
              {"active": false, "components": [{"type": "Canvas", "sortingOrder": 9}]}])");
    Engine::SceneObject& boot = Element("Boot");
    // One above the highest active canvas: 5 gives 6. The inactive canvas at 9 would have made it
    // 10.
    EXPECT_EQ(boot.GetComponent<Engine::Canvas>()->SortingOrder(), 6);
    // The group from the scene is reused, not doubled, and its alpha goes from 0.5 to 1.
    ASSERT_EQ(boot.GetComponents<CanvasGroup>().size(), 1U);
    EXPECT_EQ(boot.GetComponent<CanvasGroup>()->Alpha(), 1);
    Engine::DestroyImmediately(boot.GetComponent<VekBootView>());
    EXPECT_FALSE(IsShown("Boot") || boot.GetComponent<CanvasGroup>()->BlocksRays());
}

TEST_F(ViewsAndEffects, ThePercentViewRoundsDownAndWritesOnlyChanges) {
    Stage(R"([{"name": "Bar", "components": [{"type": "Image", "fillAmount": 0.999}, {"type": "Text"},
                  {"type": "VekImagePercentView", "format": "{0} %", "image": "#", "text": "#"}]},
              {"components": [{"type": "Text"},
                  {"type": "VekImagePercentView", "format": "{1}", "image": "#Bar", "text": "#"}]}])");
    Frames();
    EXPECT_EQ(Label("Bar"), "99 %");
    // A foreign text shows whether the view writes again. The percentage stays at 99, so five more
    // frames leave it alone.
    Element("Bar").GetComponent<Engine::Text>()->SetValue("untouched");
    Frames(5);
    EXPECT_EQ(Label("Bar"), "untouched");
    // The view passes one value, so "{1}" has nothing to refer to. It is reported once, not in
    // each of the six frames.
    EXPECT_THAT(TakeProblems(), ElementsAre(testing::HasSubstr("The format \"{1}\"")));
}

TEST_F(ViewsAndEffects, ABounceNeverClimbsAwayAndLandsWhenItIsStopped) {
    Stage(R"([{"position": [1, 2, 3], "components": [{"type": "VekBounceEffect"}]},
              {"components": [{"type": "VekBounceEffect", "bounceTime": 0}]}])");
    EXPECT_THAT(TakeProblems(), ElementsAre("warning: A bounce needs a time above 0"));
    const auto bounce = FindFirst<VekBounceEffect>();
    Seconds(0.25);
    EXPECT_THAT(bounce->GetTransform().Position(), IsNear({1, 3, 3}));

    // A thousand uneven steps, 17 s in all, would let small errors per bounce add up to a visible
    // drift.
    for (int frame = 0; frame < 1000; ++frame) app->Frame(std::chrono::milliseconds(17));
    bounce->GetSceneObject().SetActive(false);
    // The object is off by now, and still it must be back at its starting height.
    Seconds(1.2);
    EXPECT_THAT(bounce->GetTransform().Position(), IsNear({1, 2, 3}));
}

TEST_F(ViewsAndEffects, APulseLoopsPausesRestartsAndRestsAtFullAlpha) {
    Stage(R"([{"components": [{"type": "CanvasGroup"},
                  {"type": "VekContinuousCanvasGroupFadeInOutEffect", "fadeInDuration": 0.2}]},
              {"components": [{"type": "VekContinuousCanvasGroupFadeInOutEffect"}]}])");
    Engine::Time::SetScale(0);
    const auto pulse = FindFirst<VekContinuousCanvasGroupFadeInOutEffect>();
    const auto alphaAfter = [&](double seconds) {
        Seconds(seconds);
        return pulse->GetComponent<CanvasGroup>()->Alpha();
    };
    // Alpha falls to 0 in 0.2 s and is back at 1 after another 0.5 s, so one round takes 0.7 s.
    EXPECT_EQ(alphaAfter(0.2), 0);
    EXPECT_EQ(alphaAfter(0.5), 1);
    EXPECT_EQ(alphaAfter(0.2), 0);
    pulse->RestartEffect();
    // Counted from the restart: 0.2 s to the first low point and one round of 0.7 s to the next.
    EXPECT_EQ(alphaAfter(0.2 + 0.7), 0);
    pulse->StopEffect();
    // Stopping freezes alpha where it is, here at 0; disabling puts it back to 1.
    EXPECT_EQ(alphaAfter(0.3), 0);
    pulse->SetEnabled(false);
    EXPECT_EQ(alphaAfter(0.3), 1);
    pulse->SetEnabled(true);
    EXPECT_EQ(alphaAfter(0.2), 0);
}

}  // namespace
}  // namespace Vekora::UI
