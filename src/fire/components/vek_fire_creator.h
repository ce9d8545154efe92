#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "config/storage/vek_app_data_path.h"
#include "engine/reactive/event.h"
#include "engine/world/behaviour.h"
#include "fire/grid/vek_grid_info.h"
#include "fire/simulation/vek_fire_spreader.h"
#include "fire/simulation/vek_mesh_grid_extractor.h"

namespace Engine {
class Light;
class ParticleSystem;
class SoundSource;
}  // namespace Engine

namespace Vekora::FireSystem {

/// Makes its object burnable. A second after its first frame it reads the scene's grid file, or builds the grid from
/// the meshes of the object and its descendants and writes that file; then the start points light the fire. It shows
/// the grid as flames, smoke, charring and sound, and cools it where an extinguisher hits.
///
/// A scene has one grid file, so it should have one of these. Without a grid the operations do nothing.
class VekFireCreator : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<VekFireCreator>& type);

    /// Null until the set-up has a grid.
    const std::shared_ptr<VekGridInfo>& Grid() const { return grid; }
    /// As of the latest pass; false until there has been one.
    bool IsFireExtinguished() const { return spreader && spreader->IsFireExtinguished(); }

    /// The sum over the burning cells within 5 units: the hotter and the nearer, the more.
    float GetDamage(Engine::Vector3 position) const;
    /// `range` is in cells.
    void StartFireAtWorldPosition(Engine::Vector3 p, int range);
    /// Raises the hit points around `p`, by `hitPoint` in the middle.
    void CoolWorldPosition(Engine::Vector3 p, float hitPoint);
    /// Makes every cell cold.
    void StopFire();
    /// Into grid space, which moves with the object but neither turns nor scales with it.
    Engine::Vector3 ConvertWorldToLocalPosition(Engine::Vector3 pos) const { return pos - GetTransform().Position(); }

    /// Once, in the frame after the spread has started.
    Engine::Event<> OnGridCreated;

protected:
    void SetGrid(std::shared_ptr<VekGridInfo> value) { grid = std::move(value); }

    void OnCreated() override;
    void OnReady() override;
    /// Flames, charring and smoke stop showing, for good. The spread and the sound go on.
    void OnDeactivated() override;
    void OnDestructed() override;

private:
    using Meshes = std::vector<Engine::Ref<Engine::MeshFilter>>;

    static constexpr int fireEmitInterval = 250;    ///< Milliseconds.
    static constexpr int smokeEmitInterval = 1000;  ///< Milliseconds.
    static constexpr float minDamageDistance = 5;

    void SetUp();
    Meshes PrepareUsableMeshes();
    void ApplyBurnMaterials(const Meshes& meshes);
    void CreateEffects();
    std::shared_ptr<VekGridInfo> LoadGrid() const;
    void BuildGrid(Meshes meshes);
    void Adopt(std::shared_ptr<VekGridInfo> newGrid, Engine::Vector3 position);
    void StartFire();

    /// Runs `update` now, and again `milliseconds` after each run until `timer` is ended.
    void KeepRunning(void (VekFireCreator::*update)(), int milliseconds, Engine::Subscription& timer);
    void UpdateFlames();
    void UpdateBurnShading();
    void UpdateSmoke();
    void UpdateSound();

    std::shared_ptr<VekGridInfo> grid;
    VekAppDataPath dataPath = VekAppDataPath::Resources;
    float fireSpreadPower = 0.4f;
    int spreadInterval = 1000;     ///< Milliseconds between passes.
    float coolerStrength = 0.15f;  ///< Hit points for an extinguisher's hit of strength 1.
    Engine::Ref<Engine::Light> fireLight;

    std::optional<VekMeshGridExtractor> extractor;  ///< While a grid is being built.
    std::optional<VekFireSpreader> spreader;
    Engine::Ref<Engine::SoundSource> fireAudioSource;
    Engine::Ref<Engine::ParticleSystem> fireEffect;
    Engine::Ref<Engine::ParticleSystem> psSmoke;      ///< The smoke within the grid; a child of the flames.
    Engine::Ref<Engine::ParticleSystem> smokeEffect;  ///< The smoke that leaves the grid.
    std::vector<Engine::Ref<Engine::MeshRenderer>> meshRenderers;  ///< By mesh index.
    Engine::Subscription fireVisualizerTimerDisposable, smokeVisualizerTimerDisposable, audioTimerDisposable;
};

}  // namespace Vekora::FireSystem
