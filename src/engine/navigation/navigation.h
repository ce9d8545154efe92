#pragma once

#include <memory>
#include <vector>

#include "engine/world/behaviour.h"
#include "engine/world/layers.h"

namespace Engine {

class Application;
class Module;

namespace Detail {
class NavigationMesh;
}

void RegisterNavigation(Application& app, Module& module);

/// The answer to `Navigation::FindNearest`. Without a hit its position is the point that was asked about.
struct NavigationHit {
    Vector3 position;
    Vector3 normal;
    float distance = Infinity;
    int areaMask = 0;  ///< The bit of the area that the position is in.
    bool isHit = false;
};

struct NavigationPath {
    /// From the start to the end, both included. There are none when either is off the mesh.
    std::vector<Vector3> corners;
    /// When the end cannot be reached, the corners lead as near to it as they can.
    bool isComplete = false;
};

/// Queries of the running `NavigationSurface`s. An area mask has one bit for each area that may be used.
namespace Navigation {

inline constexpr int AreaCount = 16;
inline constexpr int AllAreas = -1;

NavigationHit FindNearest(Vector3 point, float maxDistance, int areaMask = AllAreas);
/// Each end may be off the mesh by the walker's height. A path does not leave the surface that it starts on.
NavigationPath FindPath(Vector3 from, Vector3 to, int areaMask = AllAreas);

}  // namespace Navigation

/// Who is to walk on a navigation mesh. Lengths are world units.
struct Walker {
    static void Describe(TypeOf<Walker>& type);

    float radius = 0.5f;
    float height = 2;
    float stepHeight = 0.4f;
    float maxSlope = 45;  ///< Degrees.
};

/// Makes a navigation mesh of the `MeshFilter`s on its object and the active ones below. That happens once for each
/// activation, before its first frame or at the first query, and takes the meshes where they stand then.
class NavigationSurface final : public Behaviour {
public:
    static void Describe(TypeOf<NavigationSurface>& type);

    NavigationSurface();
    ~NavigationSurface() override;

    /// Null when there is nowhere to walk, or when the build failed, which is logged.
    Detail::NavigationMesh* Built();

private:
    void OnActivated() override;
    void OnReady() override { Built(); }
    void OnDeactivated() override;

    LayerMask layers = AllLayers;  ///< Those whose meshes count.
    Walker walker;
    float cellSize = 0.15f;  ///< How finely the outlines are traced; heights are four times as fine.

    bool isBuilt = false;
    std::unique_ptr<Detail::NavigationMesh> mesh;
    RosterPlace amongSurfaces;
};

/// Says what kind of ground the meshes on its object and below are. Without one they are walkable and in area 0.
class NavigationArea final : public Component {
public:
    static void Describe(TypeOf<NavigationArea>& type);

    /// From 0 up to `Navigation::AreaCount`.
    int Area() const { return area; }
    void SetArea(int value);
    /// What is not walkable is still in the way.
    bool IsWalkable() const { return isWalkable; }

private:
    int area = 0;
    bool isWalkable = true;
};

}  // namespace Engine
