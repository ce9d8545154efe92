/*
 * Builds a small yard of boxes and ramps, lets the navigation surface turn it into walkable ground
 * and asks for nearest points and paths on it. Walkable ground ends a little short of edges and
 * walls, by the room a walker needs, which is why the expected values sit inside the visible
 * shapes and carry tolerances. Areas and masks then limit which ground a query may use, and the
 * last tests cover settings that yield no ground at all.
 */
#include "engine/navigation/navigation.h"

#include "engine/world/world.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Navigating : public EngineTest {
protected:
    /// A floor of 20 by 20 at height 0, with `things` on it.
    void BootWith(const std::string& things, const std::string& settings = "") {
        // Both extra strings are pasted into the JSON as they are, so each must begin with a
        // comma: things continues the list of children, settings the fields of the surface. The
        // floor box is one unit high and centred at -0.5, which puts its top at 0. Its negative x
        // scale mirrors it, and the top must still count as ground.
        AddResource("Box.json", R"({"type": "Mesh", "parts": [{"shape": "Box"}]})");
        AddResource("Ramp.json", R"({"type": "Mesh", "parts": [{"shape": "Wedge"}]})");
        AddResource("Block.json", R"({"object": {"components": [{"type": "MeshFilter", "mesh": "Box"}]}})");
        AddScene("Yard", R"([{"name": "Yard", "components": [{"type": "NavigationSurface")" + settings + R"(}],
            "children": [{"template": "Block", "position": [0, -0.5, 0], "scale": [-20, 1, 20]})" +
                             things + "]}]");
        Boot();
    }
};

TEST_F(Navigating, TheNearestPointIsWithinTheDistanceAndClearOfTheEdge) {
    BootWith(
        R"(, {"position": [0, 1.5, 5], "scale": [4, 3, 6], "components": [{"type": "MeshFilter", "mesh": "Ramp"}]})");
    const NavigationHit above = Navigation::FindNearest({-5, 0.7f, -5}, 1);
    EXPECT_TRUE(above.isHit);
    EXPECT_THAT(above.position, IsNear({-5, 0, -5}, 0.04f));
    EXPECT_THAT(above.normal, IsNear(WorldUp, 0.01f));
    EXPECT_NEAR(above.distance, 0.7f, 0.04f);
    EXPECT_FALSE(Navigation::FindNearest({-5, 0.7f, -5}, 0.5f).isHit);
    // The ground ends about 0.6 before the edge at z -10 and lies 0.7 higher. Together that is
    // about 0.92, more than 0.9, although each part alone is less.
    EXPECT_FALSE(Navigation::FindNearest({-5, -0.7f, -10}, 0.9f).isHit) << "within reach on each axis, but not in all";
    EXPECT_THAT(Navigation::FindNearest({0, 0, -300}, Infinity).position, IsNear({0, 0, -9.4f}, 0.2f));
    // The ramp rises from 0 to 3, so its middle is 1.5 high.
    EXPECT_THAT(Navigation::FindNearest({0, 1.6f, 5}, 1).position, IsNear({0, 1.5f, 5}, 0.15f));
    // A query with NaN has to come back without a hit.
    EXPECT_FALSE(Navigation::FindNearest(Vector3(std::nanf("")), 1).isHit);

    // Without its surface the yard has no ground, however far the search reaches.
    World::Find("Yard")->SetActive(false);
    EXPECT_FALSE(Navigation::FindNearest({}, 100).isHit);
}

TEST_F(Navigating, APathTurnsAtTheEndOfAWall) {
    BootWith(R"(, {"template": "Block", "position": [-3, 0.5, 0], "scale": [14, 1, 1]})");
    const NavigationPath path = Navigation::FindPath({-5, 0, -5}, {-5, 0, 5});
    EXPECT_TRUE(path.isComplete);
    // Start, two turns around the wall's end, and goal make four. The assertion also guards front
    // and back below against an empty list.
    ASSERT_GE(path.corners.size(), 4);
    EXPECT_THAT(path.corners.front(), IsNear({-5, 0, -5}, 0.04f));
    EXPECT_THAT(path.corners.back(), IsNear({-5, 0, 5}, 0.04f));
    // The wall reaches from x -10 to 4, so the only way round is past its right end.
    for (std::size_t i = 1; i + 1 < path.corners.size(); ++i) EXPECT_THAT(path.corners[i], IsNear({4.5f, 0, 0}, 1.3f));

    EXPECT_EQ(Navigation::FindPath({-5, 0, -5}, {5, 0, -5}).corners.size(), 2);
    // A goal far off the ground gives no path at all, not one to the nearest edge.
    EXPECT_THAT(Navigation::FindPath({-5, 0, -5}, {-50, 0, 5}).corners, IsEmpty());
}

TEST_F(Navigating, AreasOutsideTheMaskAreNeitherFoundNorCrossed) {
    BootWith(R"(, {"template": "Block", "scale": [20, 0.2, 4], "components": [{"type": "NavigationArea", "area": 3}]},
        {"template": "Block", "position": [0, 0, 7], "scale": [2, 0.2, 2],
         "components": [{"type": "NavigationArea", "isWalkable": false}]})");
    // The strip is area 3, so its mask is bit 3, which is 8. A mask of 1 admits only area 0, the
    // plain floor, and that begins 2 units away, out of reach.
    EXPECT_EQ(Navigation::FindNearest({}, 1).areaMask, 1 << 3);
    EXPECT_FALSE(Navigation::FindNearest({}, 1, 1).isHit);
    // The unwalkable block spans 1 unit to each side of this point, so the floor around it is also
    // too far.
    EXPECT_FALSE(Navigation::FindNearest({0, 0, 7}, 1).isHit);
    EXPECT_TRUE(Navigation::FindPath({5, 0, -5}, {5, 0, 5}).isComplete);

    const NavigationPath blocked = Navigation::FindPath({5, 0, -5}, {5, 0, 5}, 1);
    EXPECT_FALSE(blocked.isComplete);
    // Here the goal is on the ground but cut off, so the path leads as far as it can: to the near
    // side of the strip at z -2.
    EXPECT_THAT(blocked.corners, ElementsAre(IsNear({5, 0, -5}, 0.1f), IsNear({5, 0, -2}, 0.3f)));
}

TEST_F(Navigating, AGroundTooWideForItsCellsIsReportedOnce) {
    // 20 units at this size would need 200,000 cells along each side.
    BootWith("", R"(, "cellSize": 0.0001)");
    Frames(2);
    EXPECT_FALSE(Navigation::FindNearest({}, 1).isHit);
    // Two frames and a query pass, yet the problem may appear just once.
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("needs larger cells")));
}

TEST_F(Navigating, AWalkerTooWideForTheGroundHasNowhereToStand) {
    // The middle of the floor is only 10 from its edges, less than the radius of 11.
    BootWith("", R"(, "walker": {"radius": 11})");
    EXPECT_FALSE(Navigation::FindNearest({}, 100).isHit);
}

}  // namespace
