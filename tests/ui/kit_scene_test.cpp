/*
 * Plays the trial scene "Kit" as a user would and judges it by pixels and by the state of its
 * interface. One test opens a popup on the moving cart and looks for the drawers' colours in a
 * screenshot; the other goes through the tutorial by touch. Both take pictures on the way through
 * `Look`, which also writes them to disk on request.
 */
#include <cstdlib>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "scene/scene_module.h"
#include "support/engine_test.h"
#include "support/interface.h"
#include "support/screenshot.h"
#include "ui/gizmos/vek_gizmos_drawers.h"
#include "ui/popups/vek_popup_manager.h"
#include "ui/text/vek_rich_text_ext.h"
#include "ui/tutorial/vek_tutorial_controller.h"
#include "ui/ui_module.h"

namespace Vekora::UI {
namespace {

using namespace Engine;
using namespace Testing;
using testing::HasSubstr;

// A popup that labels its source. It reads the source's name, so it is opened with one: for the
// cart the text is "Cart 7", with the 7 in colour.
class NameTag : public VekPopupBase {
public:
    static void Describe(TypeOf<NameTag>& type) { type.Base<VekPopupBase>().Name("NameTag"); }

private:
    void OnReady() override {
        const std::string number = Extensions::VekRichTextExt::ToColor("7", Color{0.9f, 0.2f, 0.3f});
        GetSceneObject().GetComponentInChildren<Text>()->SetValue(Source()->Value()->Name() + ' ' + number);
    }
};

class KitScene : public EngineTest {
protected:
    KitScene() { UseTrialScene("Kit"); }

    // Runs before the scene loads, so the types that its file names are known by then.
    void Prepare(Application& application) override {
        RegisterUi(application);
        RegisterScene(application);
        application.AddModule("Test").Add<NameTag>();
    }

    /// Also kept for a person to look at, in the folder that BRISKO_PICTURES names.
    static Screenshot Look(const std::string& name) {
        Screenshot shot;
        // Without the variable nothing is written. With it, the name "Popup" gives "KitPopup.png"
        // in that folder.
        if (const char* folder = std::getenv("BRISKO_PICTURES")) shot.SavePng(folder + ("/Kit" + name + ".png"));
        return shot;
    }
};

TEST_F(KitScene, ThePopupRidesAboveTheCartAndTheEditorShowsTheDrawers) {
    options.isEditor = true;
    Boot();
    const Ref<SceneObject> cart = World::Find("Cart");
    VekPopupManager::Instance()->GetOrAdd<NameTag>(cart);
    Look("Start");
    for (int lap = 0; lap < 8; ++lap) {
        Seconds(0.4);
        // The trail drawer is handed its points here, one every 0.4 seconds, so the line follows
        // the cart's way over 3.2 seconds.
        World::FindFirst<Gizmos::VekLastPositionsLineGizmosDrawer>()->LastPositions().push_back(
            cart->GetTransform().Position());
    }

    const Screenshot shot = Look("Popup");
    // The point 1.2 units over the cart is projected to the screen first; the 55 added below are
    // pixels.
    const Vector2 above = Camera::Main()->WorldToScreenPoint(cart->GetTransform().Position() + Vector3(0, 1.2, 0));
    EXPECT_THAT(shot.At(above + Vector2(0, 55)), LooksLike(0xFFD23F));
    // Each colour needs more than 20 pixels between rows 150 and 699, with 40 of leeway for each
    // channel.
    for (const unsigned color : {0xFF0000, 0x0000FF, 0xFF9F1C, 0xB026FF}) {
        EXPECT_GT(shot.Count({0, 150, 540, 550}, LooksLike(color, 40)), 20) << std::hex << color;
    }
    // The area is the single row 700, so the count is the width of any red line that crosses it.
    EXPECT_LE(shot.Count({0, 700, 540, 1}, LooksLike(0xFF0000, 40)), 2) << "A line that passes the camera stays thin";
}

TEST_F(KitScene, TheTutorialIsWalkedThroughByTouch) {
    Boot();
    TapOn(*this, "Help");
    Look("Opening");
    TapOn(*this, "Ok");
    for (const char* button : {"Gift", "Shop", "Race"}) {
        Look(button);
        EXPECT_THAT(Label("Words"), HasSubstr(button));
        EXPECT_EQ(CenterOf("Arrow").x, CenterOf(button).x);
        // With "Ok" hidden, the step is left by tapping the button that the arrow points at.
        EXPECT_FALSE(IsShown("Ok"));
        TapOn(*this, button);
    }
    Look("Closing");
    EXPECT_EQ(Label("Words"), "That is all. Have fun!");
    EXPECT_FALSE(IsShown("Arrow"));
    TapOn(*this, "Ok");
    EXPECT_FALSE(IsShown("Info"));

    // A second run starts again from the first step, with the panel back in the middle of the
    // screen.
    TapOn(*this, "Help");
    EXPECT_EQ(CenterOf("Info"), Screen::Size() / 2.0f);
    TapOn(*this, "Ok");
    EXPECT_THAT(Label("Words"), HasSubstr("Gift"));
    // The finger is only put down, not lifted: the press alone closes the tutorial.
    Press(CenterOf("Shop"));
    EXPECT_FALSE(IsShown("Info")) << "A press outside the target quits";
}

}  // namespace
}  // namespace Vekora::UI
