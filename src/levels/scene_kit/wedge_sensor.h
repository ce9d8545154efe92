#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/reactive/event.h"
#include "engine/render/mesh.h"
#include "engine/world/layers.h"

namespace Vekora::Level {

/// Sees the objects within a wedge ahead of it that nothing hides. A mesh filter on its object shows the wedge. A scan
/// allocates nothing, and looks at no more than `MaxColliders` colliders.
class WedgeSensor : public Engine::Behaviour {
public:
    static constexpr std::size_t MaxColliders = 50;

    static void Describe(Engine::TypeOf<WedgeSensor>& type);

    /// What the latest scan saw, once for each collider. Some may have been destroyed since.
    const std::vector<Engine::Ref<Engine::SceneObject>>& Objects() const { return objects; }
    float Distance() const { return distance; }
    /// Raised in every scan for each entry of `Objects`.
    Engine::Event<const Engine::Ref<Engine::SceneObject>&>& OnObjectDetected() { return objectDetected; }

    /// Copies those of `Objects` that are on that layer, as many as fit, and returns how many.
    int Filter(std::span<Engine::Ref<Engine::SceneObject>> buffer, std::string_view layerName) const;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnEditorValidate() override { Rebuild(); }
    void OnEditorDraw() override;

private:
    void Rebuild();
    void Scan();
    bool IsInSight(const Engine::SceneObject& target) const;
    Engine::Ref<Engine::Mesh> CreateWedgeMesh() const;

    Engine::LayerMask scanLayers, occlusionLayers;
    float scanFrequency = 30;  ///< Scans in a second of game time, and at most one in a frame.
    float distance = 10;
    float angle = 30;  ///< Degrees to either side of the forward axis.
    float height = 1;  ///< It looks from and at half of this; what is higher or lower is seen all the same.

    std::array<Engine::Ref<Engine::Collider>, MaxColliders> colliders;
    int count = 0;  ///< How many of `colliders` the latest scan filled.
    std::vector<Engine::Ref<Engine::SceneObject>> objects;
    float scanInterval = 0, sinceScanWasDue = 0;
    Engine::Ref<Engine::Mesh> mesh;
    Engine::Event<const Engine::Ref<Engine::SceneObject>&> objectDetected;
};

}  // namespace Vekora::Level
