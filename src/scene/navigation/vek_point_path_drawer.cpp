/*
 * Draws one line from a moving object to its next corner and another through the corners still
 * ahead. The path is stored in reverse, so the destination is at index 0 and the next corner at
 * the end, where it can be dropped by shortening the line. Initialize sets both ends and finds the
 * first path; after that OnFrame drops passed corners, looks for a new path on every 15th frame at
 * most, and ends the drawer near the destination.
 */
#include "scene/navigation/vek_point_path_drawer.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/object/per_run.h"
#include "engine/time/time.h"

namespace Vekora::AI {

using namespace Engine;

namespace {

// How far from each end of the way its point on the navigation mesh is sought.
constexpr float SampleDistance = 5;
constexpr float PassingDistance = 1;
constexpr float StrayingDistance = 5;
constexpr float ReachDistance = 2;

struct Defaults {
    std::string resourcePath = "Prefabs/VekPointPathDrawer";
};
PerRun<Defaults> defaults;

/// Whether the corner after the next is the nearer one, or is seen more than 60 degrees away from it.
bool HasCutCorner(Vector3 toCorner, Vector3 toFollowing) {
    if (length(toCorner) > length(toFollowing)) return true;
    const Vector3 a = Normalized(toCorner), b = Normalized(toFollowing);
    // 0.5 is the cosine of 60 degrees. An object exactly on one of the corners has no direction to
    // it, so the angle then decides nothing.
    return a != Vector3() && b != Vector3() && dot(a, b) < 0.5f;
}

}  // namespace

void VekPointPathDrawer::Describe(TypeOf<VekPointPathDrawer>& type) {
    type.Field("fromOffset", &VekPointPathDrawer::fromOffset)
        .Field("toOffset", &VekPointPathDrawer::toOffset)
        .Field("targetLine", &VekPointPathDrawer::targetLine)
        .Field("pathLine", &VekPointPathDrawer::pathLine)
        .Operation("Initialize", &VekPointPathDrawer::InitializeAsBound);
}

void VekPointPathDrawer::Way::Describe(TypeOf<Way>& type) { type.Field("from", &Way::from).Field("to", &Way::to); }

const std::string& VekPointPathDrawer::DefaultResourcePath() { return defaults->resourcePath; }
// This reaches later calls of Create that name no path, since a default argument is evaluated at
// each call.
void VekPointPathDrawer::SetDefaultResourcePath(std::string value) { defaults->resourcePath = std::move(value); }

Ref<VekPointPathDrawer> VekPointPathDrawer::Create(const Ref<Transform>& from, Vector3 to,
                                                   const std::string& resourcePath) {
    const Ref<Template> original = Resources::Load<Template>(resourcePath);
    // The template is checked before it is copied, so a wrong path throws without leaving a copy
    // in the scene.
    if (!original || !original->Root().GetComponent<VekPointPathDrawer>()) {
        throw std::invalid_argument(fmt::format("There is no template of a path drawer at \"{}\"", resourcePath));
    }
    const Ref<VekPointPathDrawer> drawer = Instantiate(*original)->GetComponent<VekPointPathDrawer>();
    drawer->Initialize(from, to);
    return drawer;
}

void VekPointPathDrawer::Initialize(const Ref<Transform>& from, Vector3 to) {
    // Both ends must be set before CreatePath, which measures from them.
    SetFrom(from);
    SetTo(to);
    CreatePath();
}

void VekPointPathDrawer::OnFrame() {
    if (!From()) return;
    // Both are read before the path changes below, so a corner dropped in this frame is still
    // drawn as the next one until the following frame.
    const Vector3 position = FromPosition(), corner = NextCorner();
    targetLine->SetPosition(0, position);
    targetLine->SetPosition(1, corner);

    const bool isUpdateDue = Time::FrameCount() % updatePathInterval == 0;
    float toCorner = distance(position, corner);
    if (pathLine->PositionCount() >= 2) {
        // The list is reversed, so the corner after the next is at targetIndex - 1. A distance of
        // 0 makes a cut corner count as passed below.
        if (HasCutCorner(corner - position, pathLine->Position(targetIndex - 1) - position)) toCorner = 0;
        // With two or more corners left, an update ends the frame here; passing and reaching are
        // then tested in the frames between updates.
        if (toCorner > 0 && isUpdateDue) return UpdatePath();
    }
    if (toCorner < PassingDistance) {
        // Index and count fall together: with three corners left, index 2 goes and index 1 is
        // next.
        --targetIndex;
        pathLine->SetPositionCount(pathLine->PositionCount() - 1);
    }
    // An update frame gets here with fewer than two corners left, or with a distance of 0, which
    // fails this test. So the last stretch is sought anew only from more than 5 units away.
    if (toCorner > StrayingDistance && isUpdateDue) UpdatePath();

    // Measured to the destination with its offset, not to its point on the mesh.
    if (distance(position, ToPosition()) < ReachDistance) {
        // It lasts to the end of the frame. Asking first means that a handler that throws is not called again.
        Destroy(GetSceneObject());
        OnReachTarget.Raise();
    }
}

NavigationPath VekPointPathDrawer::CalcPath() {
    const Vector3 fromSampled = Navigation::FindNearest(FromPosition(), SampleDistance).position;
    // Kept as a member because NextCorner and CreateToTargetLine fall back on it when no corner is
    // left.
    toSampled = Navigation::FindNearest(ToPosition(), SampleDistance).position;
    return Navigation::FindPath(fromSampled, toSampled);
}

void VekPointPathDrawer::ApplyPath(const NavigationPath& path) {
    std::vector<Vector3> corners(path.corners.rbegin(), path.corners.rend());
    // The path's first corner is where the object already is. A path of A, B, C is stored as C, B,
    // and targetIndex 1 is B. An empty path gives -1.
    if (corners.size() > 1) corners.pop_back();
    pathLine->SetPositions(std::move(corners));
    targetIndex = pathLine->PositionCount() - 1;
}

void VekPointPathDrawer::CreatePath() {
    ApplyPath(CalcPath());
    CreateToTargetLine();
}

void VekPointPathDrawer::CreateToTargetLine() {
    const std::vector<Vector3>& corners = pathLine->Positions();
    targetLine->SetPositions({FromPosition(), corners.empty() ? toSampled : corners.back()});
}

void VekPointPathDrawer::UpdatePath() {
    const NavigationPath path = CalcPath();
    if (pathLine->PositionCount() != std::ssize(path.corners)) ApplyPath(path);
}

Vector3 VekPointPathDrawer::NextCorner() const {
    return pathLine->PositionCount() > 0 && targetIndex >= 0 ? pathLine->Position(targetIndex) : toSampled;
}

}  // namespace Vekora::AI
