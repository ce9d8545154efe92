#pragma once

#include <memory>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/time/time.h"

namespace Engine::Physics::Detail {

inline constexpr double StepSeconds = std::chrono::duration<double>(Time::FixedStep).count();

/// 0 on each frozen axis and 1 on the others.
inline glm::dvec3 Freedom(Axes frozen) {
    const int bits = static_cast<int>(frozen);
    return {(bits & 1) == 0, (bits & 2) == 0, (bits & 4) == 0};
}

struct PlacedShape {
    std::shared_ptr<Shape> shape;
    Pose pose;
};

/// The physics library's world: it finds and resolves the contacts between solids. Gravity is not its business.
class Solver {
public:
    Solver();
    ~Solver();

    void Step();
    bool Overlap(const PlacedShape& first, const PlacedShape& second);

private:
    friend class Solid;
    struct World;

    std::unique_ptr<World> world;
};

/// A body or an obstacle in the solver, which must outlive it.
class Solid {
public:
    enum class Kind { Fixed, Kinematic, Dynamic };

    struct Build {
        std::vector<PlacedShape> parts;  ///< Relative to the solid's pose.
        Kind kind = Kind::Fixed;
        float mass = 0;
    };

    struct Motion {
        glm::dvec3 velocity, spin;
    };

    Solid(Solver& solver, Build build, const Pose& pose);
    ~Solid();

    bool IsBuiltAs(const Build& other) const;

    Pose GetPose() const;
    void SetPose(const Pose& pose);
    /// How far the latest step has moved it beyond its velocity, to get it out of something else.
    glm::dvec3 Pushback() const;
    Motion GetMotion() const;
    void SetMotion(const Motion& motion, Axes frozenPosition, Axes frozenRotation);

private:
    struct Body;

    Solver::World& world;
    Build build;
    std::unique_ptr<Body> body;
};

}  // namespace Engine::Physics::Detail
