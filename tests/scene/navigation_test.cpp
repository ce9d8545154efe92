/*
 * Checks the sampling of positions on a navigation mesh, and the drawer that leads a walker to a
 * goal, both in the yard that OnTheYard boots. The sampling tests show that a sequence reads its
 * source when it is walked. For the drawer, PathHint supplies a walker and ScriptedDrawer, which
 * counts its searches. The tests then read the two lines: PathLine runs from the goal back to the
 * next corner, TargetLine from the walker to that corner.
 */
#include "engine/time/time.h"
#include "engine/world/world.h"
#include "scene/navigation/vek_nav_mesh_ext.h"
#include "scene/navigation/vek_point_path_drawer.h"
#include "scene/scene_test.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace Vekora::AI;
using namespace Vekora::AI::VekNavMeshExt;
using testing::ElementsAre;
using testing::IsEmpty;

/// A floor of 40 by 40 with a wall across it, from its left edge to x = 0.
class OnTheYard : public SceneTest {
protected:
    void SetUp() override {
        UseShippedAssets();
        AddResource("Empty.json", R"({"object": {}})");
        AddScene("Yard", R"([{"components": [{"type": "NavigationSurface", "cellSize": 0.25},
            {"type": "MeshFilter", "mesh": {"type": "Mesh", "parts": [{"shape": "Quad", "size": [40, 1, 40]},
                {"position": [-10, 0.5, 10], "size": [20, 1, 0.5]}]}}]}])");
        Boot();
    }
};

using Sampling = OnTheYard;

Texts Names(const auto& samples) {
    Texts names;
    for (const auto& [item, hit] : samples) names.push_back(item->Name());
    return names;
}

TEST_F(Sampling, ItemsNearTheMeshComeInSourceOrderOrNearestFirst) {
    std::vector items{At({3, 0, 0}, "Far"), At({0, 0.7f, 2}, "Left"), At({0, 1.5f, 0}, "Aloft"),
                      At({0, 0.7f, -2}, "Right")};
    // Built before the other calls but walked after them. Left and Right are equally far from the
    // origin and keep their source order; Aloft is 1.5 above the floor, which is out of reach.
    const auto nearestFirst = FindSoClosestSamplePoints(items, {});
    EXPECT_THAT(Names(FindSamplePoints(items)), ElementsAre("Far", "Left", "Right"));
    EXPECT_THAT(Names(FindSamplePoints(items, 0.5f)), ElementsAre("Far"));
    EXPECT_THAT(Names(FindSamplePoints(items, 1, 1 << 4)), IsEmpty());
    EXPECT_THAT(Names(nearestFirst), ElementsAre("Left", "Right", "Far"));

    items.push_back(At({1, 0, 0}, "New"));
    // The sequence refers to the vector itself and sorts anew on each walk: New is now 1 away, and
    // Left, moved to x = 9, comes last.
    items[1]->Translate({9, 0, 0});
    EXPECT_THAT(Names(nearestFirst), ElementsAre("New", "Right", "Far", "Left"));

    // The vector is gone after this statement, so the sequence has to own the positions it will
    // read later.
    const auto ofTemporary = FindSamplePositions(std::vector<Vector3>{{0, 9, 0}, {1, 0.7f, 1}});
    EXPECT_EQ(ofTemporary.FirstOrEmpty().first, Vector3(1, 0.7f, 1));
    EXPECT_NEAR(ofTemporary.FirstOrEmpty().second.distance, 0.7f, 0.05f);
}

TEST_F(Sampling, NothingIsReadOrSampledBeyondWhatIsAskedFor) {
    std::vector<Ref<SceneObject>> objects;
    // The first three hang 50 above the floor, so the first hit in source order is object 3, after
    // four reads.
    for (int i = 0; i < 1000; ++i) objects.emplace_back(At({i * 0.01f, i < 3 ? 50 : 0, 0})->GetSceneObject());
    int reads = 0;
    const LazySequence<Ref<SceneObject>> counted = [&]() -> Walk<Ref<SceneObject>> {
        for (const Ref<SceneObject>& object : objects) {
            ++reads;
            co_yield object;
        }
    };
    const auto inOrder = FindSamplePoints(counted), nearestFirst = FindSoClosestSamplePoints(counted, {});
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(inOrder.FirstOrEmpty().first, objects[3]);
    EXPECT_EQ(std::exchange(reads, 0), 4);

    // The order is settled by one pass over all; the mesh is asked about an item only when its turn comes.
    auto walk = nearestFirst.begin();
    EXPECT_EQ(reads, 1000);
    // The move to about 21 away comes after the sorting, so object 4 keeps its second place, while
    // its sample is taken at the new position.
    objects[4]->GetTransform().SetPosition({15, 0, -15});
    ++walk;
    EXPECT_EQ((*walk).first, objects[4]);
    EXPECT_THAT((*walk).second.position, IsNear({15, 0, -15}, 0.05f));
}

/// Takes the corners that the test gives it for the path.
class ScriptedDrawer : public VekPointPathDrawer {
public:
    std::vector<Vector3> corners;
    int searches = 0;

private:
    NavigationPath CalcPath() override {
        ++searches;
        return {corners};
    }
};

class PathHint : public OnTheYard {
protected:
    void Prepare(Application& app) override {
        OnTheYard::Prepare(app);
        app.AddModule("Tests").Add<ScriptedDrawer>();
    }

    void SetUp() override {
        AddResource("Scripted.json", R"({"object": {
            "components": [{"type": "ScriptedDrawer", "targetLine": "#TargetLine", "pathLine": "#PathLine"}],
            "children": [{"name": "TargetLine", "components": [{"type": "LineRenderer"}]},
                         {"name": "PathLine", "components": [{"type": "LineRenderer"}]}]}})");
        OnTheYard::SetUp();
        walker = At({});
    }

    /// A drawer whose walker stands at the origin, made just after a frame in which paths are updated.
    Ref<ScriptedDrawer> Scripted(std::vector<Vector3> corners) {
        // Line() looks objects up by name, so an earlier drawer must be gone at once, together
        // with its lines.
        if (const Ref<SceneObject> earlier = World::Find("PathLine")) {
            DestroyImmediately(earlier->GetTransform().Root().GetSceneObject());
        }
        while (Time::FrameCount() % 15 != 0) Frames();
        const auto drawer = VekPointPathDrawer::Create(walker, {}, "Scripted").As<ScriptedDrawer>();
        // The corners can be planted once the drawer exists, and Initialize then draws the path
        // from them. The counter is cleared last, so that it holds just the searches of later
        // frames.
        drawer->corners = corners;
        drawer->Initialize(walker, corners.back());
        drawer->searches = 0;
        return drawer;
    }

    static const std::vector<Vector3>& Line(std::string_view name) {
        return World::Find(name)->GetComponent<LineRenderer>()->Positions();
    }

    Ref<Transform> walker;
};

TEST_F(PathHint, LeadsAroundAWallAndGoesOnArrival) {
    walker->SetPosition({-10, 0, 0});
    const Vector3 goal{-10, 0, 18};
    const Ref<VekPointPathDrawer> drawer = VekPointPathDrawer::Create(walker, goal);
    int arrivals = 0;
    drawer->OnReachTarget.Subscribe(walker, [&] { ++arrivals; });
    EXPECT_THAT(Line("PathLine").front(), IsNear(goal, 0.05f));
    // The wall ends at x = 0 and spans z from 9.75 to 10.25, so the first corner lies just off
    // that end.
    EXPECT_THAT(Line("TargetLine"), ElementsAre(walker->Position(), IsNear({0.5f, 0, 9.3f}, 1)));

    // The way is about 28 long and a step is 0.1, so 400 frames are enough. The drawer goes on
    // arrival, which empties the reference and ends the loop before Line() would look for a line
    // that is gone.
    for (int frame = 0; frame < 400 && drawer; ++frame) {
        walker->Translate(Normalized(Line("TargetLine")[1] - walker->Position()) * 0.1f);
        Frames();
    }
    EXPECT_FALSE(drawer);
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(distance(walker->Position(), goal), 1.9f, 0.1f);
}

TEST_F(PathHint, DropsACornerThatIsNearOrCut) {
    const auto seenAt = [](float degrees, float away) { return AngleAxis(degrees, WorldUp) * Vector3(0, 0, away); };
    const struct {
        const char* what;
        Vector3 corner, following;
        bool isDropped;
    } cases[] = {
        {"near", seenAt(0, 0.9f), seenAt(0, 4), true},
        {"not near enough", seenAt(0, 1), seenAt(0, 4), false},
        {"the following one is nearer", seenAt(0, 3), seenAt(10, 2.5f), true},
        {"seen far apart", seenAt(0, 3), seenAt(70, 4), true},
        {"seen close together", seenAt(0, 3), seenAt(40, 4), false},
    };
    const Vector3 end{0, 0, 30};
    for (const auto& [what, corner, following, isDropped] : cases) {
        Scripted({{}, corner, following, end});
        // The path begins at the walker's own position, which the line leaves out. The next frame
        // is not one that searches, so a corner missing after it was dropped and not replaced by a
        // new path.
        EXPECT_THAT(Line("PathLine"), ElementsAre(end, following, corner));
        Frames();
        EXPECT_EQ(Line("PathLine").back(), isDropped ? following : corner) << what;
    }
}

TEST_F(PathHint, SearchesAnewEveryFifteenthFrameUnlessTheLastCornerIsNear) {
    const std::pair<std::vector<Vector3>, int> cases[] = {
        {{{}, {0, 0, 3}, {0, 0, 9}}, 2}, {{{}, {0, 0, 6}}, 2}, {{{}, {0, 0, 5}}, 0}, {{{0, 0, 2}}, 0}};
    for (const auto& [corners, searches] : cases) {
        const Ref<ScriptedDrawer> drawer = Scripted(corners);
        // Thirty frames hold two fifteenth frames. A single corner 5 away stops the searching,
        // while one 6 away does not.
        Frames(30);
        EXPECT_EQ(drawer->searches, searches);
        EXPECT_EQ(Line("PathLine").front(), corners.back());
    }
}

TEST_F(PathHint, PointsStraightAtAGoalOffTheMeshAndRestsWithoutItsWalker) {
    VekPointPathDrawer::Create(walker, {100, 0, 0});
    EXPECT_THAT(Line("TargetLine"), ElementsAre(Vector3(), Vector3(100, 0, 0)));
    // Twenty frames include at least one in which paths are updated, so the drawer meets such a
    // frame both with its walker and without.
    Frames(20);
    Destroy(walker->GetSceneObject());
    Frames(20);
    EXPECT_THAT(Line("PathLine"), IsEmpty());
    EXPECT_THAT(Line("TargetLine"), ElementsAre(Vector3(), Vector3(100, 0, 0)));
}

TEST_F(PathHint, NeedsATemplateWithADrawer) {
    // Missing has no file behind it, while Empty.json from SetUp holds an object without a drawer.
    // Either error must name the path.
    for (const std::string path : {"Missing", "Empty"}) {
        VekPointPathDrawer::SetDefaultResourcePath(path);
        EXPECT_THAT([&] { VekPointPathDrawer::Create(walker, {}); }, ThrowsWith(path));
    }
}

}  // namespace
