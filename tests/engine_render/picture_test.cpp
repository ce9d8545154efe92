/*
 * Renders small scenes and compares pixels of screenshots with colours that follow from the scene.
 * Stage writes a scene with camera, sun and sky around the objects it is given and boots it; tests
 * then change materials, lights or transforms and look again. Points are given in world space and
 * projected through the main camera to find their pixel. The expected values rest on the fixed
 * numbers in Stage, such as the camera ten units in front of the origin, so changing those shifts
 * the results.
 */
#include <fmt/format.h>

#include "engine/image/texture.h"
#include "engine/render/debug_draw.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/world/world.h"
#include "support/engine_test.h"
#include "support/screenshot.h"

namespace {

using namespace Engine;
using namespace Testing;
using testing::Not;

/// Shows one solid quad that faces the camera, as particles do.
class Glow : public Renderer {
public:
    void Submit(const View& view, DrawList& list) override {
        const Vector3 center = GetTransform().Position();
        const auto corner = [&](float x, float y) {
            // The view's own axes span the quad, so it faces whichever camera draws it. One
            // texture coordinate for all corners keeps the colour even.
            return EffectVertex{center + view.right * x + view.up * y, {0.5f, 0.5f}, color};
        };
        list.BeginEffect({.blend = blend}, center);
        list.AddQuad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
    }

    Color color;
    Blend blend = Blend::Alpha;
};

class Picture : public EngineTest {
protected:
    /// A camera that looks along z from two units up, under a sun from behind it and a blue sky.
    void Stage(const std::vector<std::string>& objects) {
        // The objects follow a comma, so the list needs at least one; a test without any passes an
        // empty JSON object.
        AddScene("Stage", fmt::format(R"([
            {{"tag": "MainCamera", "position": [0, 2, -10], "components": [{{"type": "Camera"}}]}},
            {{"rotation": [50, 30, 0], "components": [{{"type": "Light"}}, {{"type": "Environment", "skyTop": "#0000FF",
              "skyHorizon": "#C0C0C0", "skyBelow": "#C0C0C0", "skyAngle": 20, "fogStart": 20, "fogEnd": 60,
              "dimming": 0.5}}]}}, {}])",
                                      fmt::join(objects, ",")));
        Boot();
    }

    // The material text is pasted in right after the type, so it must be empty or begin with a
    // comma.
    static std::string Thing(const char* name, const char* parts, const char* material = "") {
        return fmt::format(R"({{"name": "{}", "components": [
            {{"type": "MeshFilter", "mesh": {{"type": "Mesh", "parts": [{}]}}}},
            {{"type": "MeshRenderer", "materials": [{{"type": "Material" {}}}]}}]}})",
                           name, parts, material);
    }

    static Vector2 Where(Vector3 point) { return Camera::Main()->WorldToScreenPoint(point); }
    // Takes a new screenshot on each call and so shows changes made just before. Tests that
    // compare many points of one moment keep a Screenshot instead.
    static Pixel Seen(Vector3 point) { return Screenshot().At(Where(point)); }
    static Ref<Material> MaterialOf(const char* name) {
        return World::Find(name)->GetComponent<Renderer>()->OwnMaterial();
    }

    static constexpr const char* Unlit = R"(, "shading": "Unlit")";
    static constexpr Rect Everywhere{0, 0, 540, 960};
};

TEST_F(Picture, TheGroundShowsItsColourAndMeltsIntoTheSkyAndAllDimsWithTheSun) {
    Stage({Thing("Ground", R"({"shape": "Quad", "size": [900, 1, 900], "color": "#408020"},
                              {"size": [2, 1, 2], "position": [-1.5, 0.5, 0], "color": "#C8C8C8"})")});
    const Screenshot day;
    EXPECT_THAT(day.At(Where({0, 0, 5})), LooksLike(0x408020));
    // At 40 from the camera the fog, which runs from 20 to 60, covers half: 0x40, 0x80 and 0x20
    // each meet 0xC0 midway, at 0x80, 0xA0 and 0x70.
    EXPECT_THAT(day.At(Where({0, 0, 30})), LooksLike(0x80A070, 5)) << "halfway into the fog";
    EXPECT_THAT(day.At(Where({0, 0, 100})), LooksLike(0xC0C0C0));
    EXPECT_THAT(day.At({270, 955}), LooksLike(0x0000FF));
    const int top = day.At(Where({-1.5f, 1, 0})).r, front = day.At(Where({-1.5f, 0.5f, -1})).r;
    EXPECT_NEAR(top, 200, 3);
    EXPECT_LT(front, top);
    EXPECT_LT(day.At(Where({-0.5f, 0.5f, 0})).r, front - 20) << "the side away from the sun";

    // With a dimming of 0.5 the sky loses half of what the sun loses: 1 - 0.5 * (1 - 0.3) = 0.65,
    // so 0xFF becomes 0xA6 and 0xC0 becomes 0x7D.
    World::FindFirst<Light>()->SetIntensity(0.3f);
    const Screenshot dusk;
    EXPECT_THAT(dusk.At({270, 955}), LooksLike(0x0000A6));
    EXPECT_THAT(dusk.At(Where({0, 0, 100})), LooksLike(0x7D7D7D));
    EXPECT_LT(dusk.At(Where({0, 0, 5})).g, 0x50);
}

TEST_F(Picture, SlantedEdgesAreSmooth) {
    Stage({Thing("Tile", R"({"position": [0, 0, 0], "rotation": [0, 0, 20], "color": "#000000"})", Unlit)});
    const auto between = testing::AllOf(Not(LooksLike(0x000000, 20)), Not(LooksLike(0xC0C0C0, 20)));
    // The area ends below the horizon at 480, where the background is one flat grey, so pixels
    // that are neither black nor grey come from the tile's edges.
    EXPECT_GT(Screenshot().Count({0, 0, 540, 470}, between), 150);
}

TEST_F(Picture, WhatIsBlendedComesFromFarToNearUnlessItsQueueSaysOtherwise) {
    const char* glass = R"(, "shading": "Unlit", "floats": {"_Mode": 2})";
    Stage({Thing("Near", R"({"position": [0, 2, 0], "color": "#FF000080"})", glass),
           Thing("Wall", R"({"position": [0, 2, 6], "size": [4, 4, 1], "color": "#000000"})"),
           Thing("Far", R"({"position": [0, 2, 2], "color": "#00FF0080"})", glass)});
    // All objects lie on the camera's axis. Half green over black gives 0x008000, and half red
    // over that gives 0x804000.
    EXPECT_THAT(Seen({0, 2, 0}), LooksLike(0x804000));
    // The later queue draws the far pane last in spite of its distance, so green now halves the
    // red.
    MaterialOf("Far")->SetRenderQueue(3001);
    EXPECT_THAT(Seen({0, 2, 0}), LooksLike(0x408000));

    const Ref<Glow> glow = Spawn<Glow>();
    glow->color = {0, 0, 1, 0.5f};
    glow->GetTransform().SetPosition({0, 2, 8});
    EXPECT_THAT(Seen({0, 2, 0}), LooksLike(0x408000)) << "the wall hides it";
    // A queue of -1 puts the material back to its default, so distance decides again and the panes
    // give 0x804000 once more.
    MaterialOf("Far")->SetRenderQueue(-1);
    glow->GetTransform().SetPosition({0, 2, -2});
    // Half blue in front halves the panes' colour to 0x402000 and adds 0x80 of its own.
    EXPECT_THAT(Seen({0, 2, 0}), LooksLike(0x402080));
    glow->blend = Blend::Additive;
    // Additive blending leaves what is behind at full strength and only adds the blue.
    EXPECT_THAT(Seen({0, 2, 0}), LooksLike(0x804080));
}

TEST_F(Picture, APartFollowsItsBoneAlsoIntoViewAndInAMirror) {
    Stage({R"({"name": "Body", "position": [100, 0, 0], "children": [{"name": "Hand"}], "components": [
        {"type": "SkinnedMeshRenderer", "bones": ["#Hand"], "materials": [{"type": "Material", "shading": "Unlit"}],
         "mesh": {"type": "Mesh", "parts": [{"color": "#00FF00"},
            {"shape": "Quad", "rotation": [-90, 0, 0], "position": [1, 0, 0], "color": "#FF0000", "bone": 0}]}}]})"});
    // The hand starts at its parent's place, 100 to the side, so nothing red is in view yet.
    EXPECT_EQ(Screenshot().Count(Everywhere, LooksLike(0xFF0000)), 0);
    Transform& hand = World::Find("Hand")->GetTransform();
    hand.SetPosition({0, 1, 0});
    // Only the hand has moved. The object with the renderer is still far outside the view, so its
    // own position must not decide whether the mesh is drawn.
    EXPECT_THAT(Seen({1, 1, 0}), LooksLike(0xFF0000));
    // Mirroring reverses the winding of the triangles on this bone, and the quad must still show
    // its front.
    hand.SetLocalScale({-1, 1, 1});
    EXPECT_THAT(Seen({-1, 1, 0}), LooksLike(0xFF0000));
    World::Find("Body")->GetComponent<Renderer>()->SetEnabled(false);
    EXPECT_THAT(Seen({-1, 1, 0}), LooksLike(0xC0C0C0));
}

TEST_F(Picture, TexturesBumpsLampsAndFireChangeAWall) {
    Stage({Thing("Wall", R"({"position": [0, 2, 0.5], "size": [4, 4, 1], "color": "#A0A0A0"})")});
    const Ref<Material> material = MaterialOf("Wall");
    const Rect wall{150, 360, 240, 240};
    const Pixel plain = Seen({0, 2, 0});

    const Ref<Texture> bumps = Texture::Create(Bitmap(2, 2, {128, 218, 218, 255}));
    material->SetTexture("_BumpMap", bumps);
    EXPECT_GT(Seen({0, 2, 0}).r, plain.r + 10) << "tilted up to the sun";
    // The material still has this texture set, yet it must draw as if it had none, or the
    // comparisons with plain below would fail.
    DestroyImmediately(bumps);

    const Ref<Texture> paint = Texture::Create(8, 8);
    // Paints the bottom left 4 by 4 of the 8 by 8 texels red. The rest stay as created, which
    // leaves the wall's colour unchanged.
    for (int i = 0; i < 16; ++i) paint->Edit().At(i % 4, i / 4) = {255, 0, 0, 255};
    material->SetTexture("_MainTex", paint);
    EXPECT_EQ(Seen({-1, 1, 0}).g, 0) << "the bottom left";
    EXPECT_EQ(Seen({1, 1, 0}), plain);
    // The wall is 4 wide from -2, so x = 0.5 is at 0.625 of it; doubled that is 1.25, which wraps
    // to 0.25, inside the red quarter. The same holds for y.
    material->SetTextureScale("_MainTex", {2, 2});
    EXPECT_EQ(Seen({0.5f, 2.5f, 0}).g, 0) << "it repeats";
    // The new bitmap has another size, and the material shows it without being given the texture
    // again.
    paint->SetBitmap(Bitmap(1, 1, {255, 255, 255, 255}));
    EXPECT_EQ(Seen({0.5f, 2.5f, 0}), plain);

    const Ref<Light> lamp = Spawn<Light>();
    lamp->SetKind(LightKind::Point);
    lamp->SetRange(2);
    lamp->GetTransform().SetPosition({1, 2, -0.5f});
    EXPECT_GT(Seen({1, 2, 0}).r, plain.r + 60);
    // This point is 2.55 from the lamp, beyond its range of 2.
    EXPECT_NEAR(Seen({-1.5f, 2, 0}).r, plain.r, 1);
    lamp->SetEnabled(false);

    material->SetShading(Shading::Burn);
    material->SetFloat("_BurnAmount", 0.5f);
    const Screenshot burning;
    EXPECT_GT(burning.Count(wall, LooksLike(0x181818, 16)), 5000);
    EXPECT_GT(burning.Count(wall, LooksLike(0xFF9020, 40)), 500);
    // The grain is offset by the material's id, which depends on the tests that ran before, so the share of charcoal
    // varies from run to run: seen from 86 to 99 %.
    material->SetFloat("_BurnAmount", 1);
    // The area holds 240 * 240 = 57600 pixels, so this asks for 78 %, below the lowest share seen.
    EXPECT_GT(Screenshot().Count(wall, LooksLike(0x202020, 32)), 45000);
}

TEST_F(Picture, TheOverlayIsClippedAndBlendedAlsoWithoutACamera) {
    Boot();
    Overlay::Drawing().Subscribe(Detached, [](Overlay& overlay) {
        // The red is already multiplied by the alpha, so over black it comes out as 0x80;
        // multiplying again would give 0x40.
        const Color half{0.5f, 0, 0, 0.5f};
        // The clip leaves x from 10 to 40 and, since the quad ends at 100, y from 20 to 100: 30 *
        // 80 pixels. Its own height goes past the screen.
        overlay.Use(nullptr, Rect{10, 20, 30, 1000});
        overlay.AddQuad({{0, 0}, {}, half}, {{0, 100}, {}, half}, {{100, 100}, {}, half}, {{100, 0}, {}, half});
    });
    const Screenshot shot;
    EXPECT_EQ(shot.Count(Everywhere, LooksLike(0x800000)), 30 * 80);
    // The same count inside the exact rectangle shows that no pixel is out of place.
    EXPECT_EQ(shot.Count({10, 20, 30, 80}, LooksLike(0x800000)), 30 * 80);
}

TEST_F(Picture, DebugShapesShowForOneFrame) {
    Stage({"{}"});
    const Screenshot before;
    DebugDraw::SetColor({1, 0, 0});
    // Starts far behind the camera, so the line has to be cut before it is projected.
    DebugDraw::Line({1, 0, -500}, {1, 0, 5});
    DebugDraw::Sphere({-1, 2, 0}, 0.5f);
    const Screenshot drawn;
    EXPECT_GT(drawn.Count({Where({1, 0, 0}).x - 3, Where({1, 0, 0}).y - 3, 6, 6}, LooksLike(0xFF0000, 60)), 2);
    EXPECT_EQ(drawn.At(Where({-1, 2, 0})).g, 0);
    Frames();
    // The whole picture must match, so nothing of the shapes may remain after a frame.
    EXPECT_TRUE(Screenshot().bitmap == before.bitmap);
}

}  // namespace
