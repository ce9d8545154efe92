#pragma once

#include <limits>
#include <string>

#include "engine/effects/ribbons.h"
#include "engine/navigation/navigation.h"
#include "engine/reactive/event.h"
#include "engine/world/behaviour.h"

namespace Vekora::AI {

/// Shows a moving object the way over the navigation mesh to a fixed point. It drops the corners that the object has
/// passed, finds the way anew now and then, and destroys its own scene object when the other is within 2 units.
class VekPointPathDrawer : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<VekPointPathDrawer>& type);

    static const std::string& DefaultResourcePath();
    static void SetDefaultResourcePath(std::string value);

    /// An initialised copy of the template at that path. It throws when there is none, or one without a drawer.
    static Engine::Ref<VekPointPathDrawer> Create(const Engine::Ref<Engine::Transform>& from, Engine::Vector3 to,
                                                  const std::string& resourcePath = DefaultResourcePath());

    virtual void Initialize(const Engine::Ref<Engine::Transform>& from, Engine::Vector3 to);

    /// Once, just before the drawer goes.
    Engine::Event<> OnReachTarget;

protected:
    virtual Engine::Ref<Engine::Transform> From() const { return mover; }
    virtual void SetFrom(const Engine::Ref<Engine::Transform>& value) { mover = value; }
    virtual Engine::Vector3 FromPosition() const { return From()->Position() + fromOffset; }
    virtual Engine::Vector3 To() const { return destination; }
    virtual void SetTo(Engine::Vector3 value) { destination = value; }
    virtual Engine::Vector3 ToPosition() const { return To() + toOffset; }

    void OnFrame() override;

    virtual Engine::NavigationPath CalcPath();
    virtual void ApplyPath(const Engine::NavigationPath& path);
    virtual void CreatePath();
    virtual void CreateToTargetLine();
    virtual void UpdatePath();

private:
    static constexpr int updatePathInterval = 15;  ///< Frames.

    /// The arguments of "Initialize" in data.
    struct Way {
        static void Describe(Engine::TypeOf<Way>& type);

        Engine::Ref<Engine::Transform> from;
        Engine::Vector3 to;
    };

    void InitializeAsBound(const Way& way) { Initialize(way.from, way.to); }
    /// The sampled destination when no corner is left.
    Engine::Vector3 NextCorner() const;

    Engine::Vector3 fromOffset, toOffset;
    Engine::Ref<Engine::LineRenderer> targetLine;  ///< From the object to the next corner.
    Engine::Ref<Engine::LineRenderer> pathLine;    ///< The corners that are left, the destination first.

    int targetIndex = std::numeric_limits<int>::max();  ///< Of the next corner in `pathLine`.
    Engine::Vector3 toSampled;                          ///< The destination on the navigation mesh.
    Engine::Ref<Engine::Transform> mover;
    Engine::Vector3 destination;
};

}  // namespace Vekora::AI
