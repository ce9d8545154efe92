#pragma once

#include <span>
#include <vector>

#include "engine/effects/effect_renderer.h"
#include "engine/world/motion_tracker.h"

namespace Engine {

/// The look that lines and trails share: a band through a row of points.
class RibbonRenderer : public EffectRenderer {
public:
    static void Describe(TypeOf<RibbonRenderer>& type);

    /// World units.
    float Width() const { return width; }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    void Submit(const View& view, DrawList& list) final;

protected:
    /// In world space, from the start of the ribbon to its end.
    virtual void AppendPoints(std::vector<Vector3>& points) const = 0;

private:
    Vector3 Across(Vector3 direction, Vector3 point, const View& view) const;

    float width = 0.1f;
    Color color;
    SizeProfile widthAlong;
    ColorProfile colorAlong;
    bool isFlat = false;  ///< Lies level, like a road marking, instead of facing the camera.
    bool isSoft = false;  ///< Without a texture: fades out towards its sides.
};

/// A ribbon through points that code or a file gives it.
class LineRenderer final : public RibbonRenderer {
public:
    static void Describe(TypeOf<LineRenderer>& type);

    int PositionCount() const { return static_cast<int>(positions.size()); }
    /// Keeps the first points; new ones are at the origin. A negative count is 0.
    void SetPositionCount(int count) { positions.resize(std::max(count, 0)); }
    /// An index outside the points is an error.
    Vector3 Position(int index) const { return positions.at(index); }
    void SetPosition(int index, Vector3 value) { positions.at(index) = value; }
    const std::vector<Vector3>& Positions() const { return positions; }
    /// Sets the count as well.
    void SetPositions(std::vector<Vector3> value) { positions = std::move(value); }

    /// Otherwise the points are in the space of its object.
    void SetInWorldSpace(bool value) { isInWorldSpace = value; }

private:
    void AppendPoints(std::vector<Vector3>& points) const override;

    std::vector<Vector3> positions;
    bool isInWorldSpace = true;
};

/// A ribbon from its object back along the way that it has come. It starts afresh when it is activated and when its
/// object jumps.
class TrailRenderer final : public RibbonRenderer {
public:
    static void Describe(TypeOf<TrailRenderer>& type);

    void Clear();

private:
    struct Footprint {
        Vector3 position;
        double time;
    };

    void OnDeactivated() override;
    void Advance(float seconds) override;
    void AppendPoints(std::vector<Vector3>& points) const override;

    float life = 0.5f;      ///< How many seconds back it reaches.
    float spacing = 0.25f;  ///< World units between its points, when it moves fast enough.

    std::vector<Footprint> footprints;  ///< The oldest first. The last one moves with the object.
    double clock = 0;
    MotionTracker tracker;
};

}  // namespace Engine
