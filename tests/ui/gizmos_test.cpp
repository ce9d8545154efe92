/*
 * Checks which shapes the gizmo drawers send to debug drawing in a frame. The fixture boots as the
 * editor and installs a sink that turns each shape into a line of text. `OneFrame` runs a frame,
 * then hands over the lines and empties the list, so each expectation sees only what was drawn
 * since the last one.
 */
#include <fmt/format.h>

#include "engine/render/debug_draw.h"
#include "support/engine_test.h"
#include "ui/gizmos/vek_gizmos_drawers.h"

namespace Vekora::Gizmos {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::PrintToString;

class Drawers : public EngineTest {
protected:
    void SetUp() override {
        options.isEditor = true;
        Boot();
        DebugDraw::SetSink([this](const DebugDraw::Shape& shape) {
            const std::string rest = shape.kind == DebugDraw::Kind::Line         ? "to " + PrintToString(shape.end)
                                     : shape.kind == DebugDraw::Kind::WireSphere ? "wire"
                                                                                 : "solid";
            // Whole channel values print as one digit each, so pure green reads "010". Alpha is
            // left out.
            const auto [r, g, b, a] = shape.color;
            drawn.push_back(fmt::format("{}{}{} {} {}", r, g, b, PrintToString(shape.position), rest));
        });
    }

    Texts OneFrame() {
        Frames();
        return std::exchange(drawn, {});
    }

    Texts drawn;
};

TEST_F(Drawers, ADrawerDrawsInOnePassOrInNone) {
    const auto sphere = Spawn<VekSphereGizmosDrawer>();
    sphere->GetTransform().SetPosition({1, 2, 3});
    EXPECT_THAT(OneFrame(), ElementsAre());
    sphere->SetRadius(2);
    // `ElementsAre` compares the whole list, so drawing the sphere in two passes would fail here.
    EXPECT_THAT(OneFrame(), ElementsAre("010 (1, 2, 3) wire"));
    sphere->SetIsDrawGizmosWhenSelected(false);
    sphere->SetIsWireframe(false);
    EXPECT_THAT(OneFrame(), ElementsAre("010 (1, 2, 3) solid"));
    sphere->SetIsDrawGizmos(false);
    EXPECT_THAT(OneFrame(), ElementsAre());
}

TEST_F(Drawers, TheLineDrawersDrawOnlyWhatTheyHaveBeenGiven) {
    const auto center = Spawn<VekBoxColliderBoundsCenterGizmos>();
    const auto trail = Spawn<VekLastPositionsLineGizmosDrawer>();
    const auto posts = Spawn<VekLineDrawerOnPositionsGizmos>();
    EXPECT_THAT(OneFrame(), ElementsAre());

    center->GetTransform().SetPosition({5, 0, 0});
    center->SetBoxCollider(Spawn<BoxCollider>());
    center->BoxCollider()->SetCenter({0, 1, 2});
    trail->SetLastPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    posts->SetPositions({{2, 0, 0}});
    // The collider's centre is (5, 0, 0) + (0, 1, 2) = (5, 1, 2), and its line runs 1000 up and
    // down from there, from -999 to 1001. Three trail points make two segments.
    EXPECT_THAT(OneFrame(), ElementsAre("100 (5, -999, 2) to (5, 1001, 2)", "001 (0, 0, 0) to (1, 0, 0)",
                                        "001 (1, 0, 0) to (1, 1, 0)", "100 (2, 0, 0) to (2, 1000, 0)"));
}

}  // namespace
}  // namespace Vekora::Gizmos
