/*
 * Draws bands along a row of points, which a line takes from its fields and a trail from the
 * footprints of its object. `Submit` asks the subclass for the points, drops repeated ones and
 * gives each remaining one a pair of corners for a single strip. A trail updates its footprints in
 * `Advance`, so drawing only reads them.
 */
#include "engine/effects/ribbons.h"

#include <algorithm>
#include <ranges>

#include "engine/object/per_run.h"

namespace Engine {
namespace {

/// Shared by all ribbons, so that drawing one allocates nothing.
struct Scratch {
    std::vector<Vector3> points;
    std::vector<EffectVertex> corners;
};
PerRun<Scratch> scratch;

}  // namespace

void RibbonRenderer::Describe(TypeOf<RibbonRenderer>& type) {
    type.Base<EffectRenderer>()
        .Field("width", &RibbonRenderer::width)
        .Field("color", &RibbonRenderer::color)
        .Field("widthAlong", &RibbonRenderer::widthAlong)
        .Field("colorAlong", &RibbonRenderer::colorAlong)
        .Field("flat", &RibbonRenderer::isFlat)
        .Field("soft", &RibbonRenderer::isSoft);
}

Vector3 RibbonRenderer::Across(Vector3 direction, Vector3 point, const View& view) const {
    return Normalized(cross(isFlat ? WorldUp : view.position - point, direction));
}

void RibbonRenderer::Submit(const View& view, DrawList& list) {
    auto& [points, corners] = *scratch;
    points.clear();
    AppendPoints(points);
    // Repeated points have no direction between them, and a row of nothing else would have a total
    // length of 0 to divide by.
    points.erase(std::unique(points.begin(), points.end(), NearlyEqual), points.end());
    if (points.size() < 2) return;

    Bounds bounds{points[0], points[0]};
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        bounds.Include(points[i]);
        total += distance(points[i - 1], points[i]);
    }
    // Half the width times the largest mitre, 2, makes the full width, so the box grows by that on
    // every side.
    if (!view.Sees({bounds.min - width, bounds.max + width})) return;

    const EffectLook look = Look();
    const float edge = look.texture || isSoft ? 0.5f : 0;
    corners.clear();
    float covered = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector3 point = points[i];
        // The missing neighbour at either end gives a zero vector, which adds nothing to `across`,
        // so the end is cut square to its only piece.
        const Vector3 arriving = i > 0 ? point - points[i - 1] : Vector3(0);
        const Vector3 leaving = i + 1 < points.size() ? points[i + 1] - point : Vector3(0);
        covered += length(arriving);
        const float along = covered / total;

        // A corner is mitred, so that the band keeps its width around it; a hairpin bend only up to a limit.
        const Vector3 before = Across(arriving, point, view), after = Across(leaving, point, view);
        const Vector3 across = Normalized(before + after);
        // A right-angled bend has a dot product of 0.71 and widens the corner 1.41 times; the
        // floor of 0.5 stops at twice. The larger dot product counts, because at an end the other
        // one is 0.
        const float mitre = 1 / std::max({dot(across, before), dot(across, after), 0.5f});
        const Vector3 half = across * (0.5f * width * widthAlong.At(along).x * mitre);

        const Color tint = Tinted(color, colorAlong.At(along));
        const float v = look.texture ? along : 0.5f;
        corners.push_back({point - half, {0.5f - edge, v}, tint});
        corners.push_back({point + half, {0.5f + edge, v}, tint});
    }
    list.BeginEffect(look, bounds.Center());
    list.AddStrip(corners);
}

void LineRenderer::Describe(TypeOf<LineRenderer>& type) {
    type.Base<RibbonRenderer>()
        .Field("positions", &LineRenderer::positions)
        .Field("worldSpace", &LineRenderer::isInWorldSpace);
}

void LineRenderer::AppendPoints(std::vector<Vector3>& points) const {
    for (const Vector3& point : positions)
        points.push_back(isInWorldSpace ? point : GetTransform().TransformPoint(point));
}

void TrailRenderer::Describe(TypeOf<TrailRenderer>& type) {
    type.Base<RibbonRenderer>()
        .Field("life", &TrailRenderer::life)
        .Field("spacing", &TrailRenderer::spacing)
        .Operation("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::Clear() {
    footprints.clear();
    tracker = {};
}

void TrailRenderer::OnDeactivated() {
    RibbonRenderer::OnDeactivated();
    Clear();
}

void TrailRenderer::Advance(float seconds) {
    clock += seconds;
    const Footprint here{GetTransform().Position(), clock};
    // Without a step to go by, the old footprints are dropped, so no band joins them to the new
    // place.
    if (!tracker.Step(here.position, seconds)) footprints.clear();

    // The last footprint stays behind once it is far enough from the one before it, in space or in time.
    if (footprints.size() >= 2) {
        const Footprint &last = footprints.end()[-1], &before = footprints.end()[-2];
        // Until then the newest footprint is replaced in each frame and follows the object. The
        // limit of an eighth of the life also gives slow objects regular points.
        if (distance(last.position, before.position) <= spacing && last.time - before.time <= life / 8) {
            footprints.pop_back();
        }
    }
    footprints.push_back(here);

    // The end slides along its last piece, so that the trail shortens evenly instead of a point at a time.
    const double oldest = clock - std::max(life, 0.0f);
    // The footprint just added is never older than `oldest`, so `kept` is a real element.
    const auto kept = std::ranges::lower_bound(footprints, oldest, {}, &Footprint::time);
    if (kept == footprints.begin()) return;
    Footprint& end = kept[-1];
    // With `oldest` at 8, an end from time 7 and the next footprint from 9, the end moves halfway.
    // The divisor is above 0, since the end is older than `oldest` and `kept` is not.
    end = {Lerp(end.position, kept->position, static_cast<float>((oldest - end.time) / (kept->time - end.time))),
           oldest};
    footprints.erase(footprints.begin(), kept - 1);
}

void TrailRenderer::AppendPoints(std::vector<Vector3>& points) const {
    // The newest comes first, so the profiles run from the object at 0 to the tail at 1.
    for (const Footprint& footprint : footprints | std::views::reverse) points.push_back(footprint.position);
}

}  // namespace Engine
