/*
 * Sets a group of meshes on fire and keeps flames, smoke, sound and burn shading in step with a
 * grid of cells. A second after it is ready, the component gathers its meshes, swaps their
 * materials, creates the effects, and loads the grid or has it built. Both ways lead through Adopt
 * to StartFire, which starts the spreader and the repeating updates. These read the shared grid,
 * where a flammable cell burns once its hit points are down to 0. Until a grid exists, calls for
 * damage, ignition and cooling do nothing.
 */
#include "fire/components/vek_fire_creator.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "core/messages/vek_message_bus.h"
#include "engine/assets/resources.h"
#include "engine/assets/scenes.h"
#include "engine/assets/template.h"
#include "engine/audio/sound_source.h"
#include "engine/effects/particle_system.h"
#include "engine/image/texture.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/time/main_thread.h"
#include "engine/time/timers.h"
#include "fire/components/vek_fire_start_position_setter.h"
#include "fire/components/vek_raycast_fire_extinguish.h"
#include "fire/files/vek_grid_info_json.h"

namespace Vekora::FireSystem {

using namespace Engine;

namespace {

constexpr double SetUpDelay = 1;     ///< Seconds.
constexpr int SoundInterval = 1000;  ///< Milliseconds.
constexpr int CoolingRange = 7;      ///< Cells.
constexpr std::string_view BurnAmount = "_BurnAmount";

/// Empty when there is no such template.
Ref<SceneObject> InstantiateResource(std::string_view path) {
    const Ref<Template> original = Resources::Load<Template>(path);
    return original ? Instantiate(*original) : nullptr;
}

// The renderer and the mesh are tested before they are used, as a filter may lack either.
bool IsUsable(const MeshFilter& filter) {
    const Ref<MeshRenderer> renderer = filter.GetComponent<MeshRenderer>();
    const Ref<Mesh> mesh = filter.GetMesh();
    return renderer && renderer->SharedMaterial() && mesh && !mesh->Vertices().empty() && !mesh->Triangles().empty();
}

// A texture that the original does not have is skipped, so `burn` keeps its own in that place.
void TakeLook(Material& burn, const Material& original) {
    for (const std::string_view texture : {"_MainTex", "_BumpMap"}) {
        if (!original.HasProperty(texture)) continue;
        burn.SetTexture(texture, original.GetTexture(texture));
        burn.SetTextureScale(texture, original.GetTextureScale(texture));
    }
    burn.SetMainColor(original.MainColor());
}

}  // namespace

void VekFireCreator::Describe(TypeOf<VekFireCreator>& type) {
    type.Field("grid", &VekFireCreator::grid)
        .Field("dataPath", &VekFireCreator::dataPath)
        .Field("fireSpreadPower", &VekFireCreator::fireSpreadPower)
        .Field("spreadInterval", &VekFireCreator::spreadInterval)
        .Field("coolerStrength", &VekFireCreator::coolerStrength)
        .Field("fireLight", &VekFireCreator::fireLight)
        .Operation("StopFire", &VekFireCreator::StopFire);
}

float VekFireCreator::GetDamage(Vector3 position) const {
    if (!grid) return 0;
    // Cached cell positions are relative to the component, so its position is added before
    // distances are measured.
    const Vector3 origin = GetTransform().Position();
    float sum = 0;
    for (const int index : grid->FlammableIndexes) {
        const float hitPoint = grid->HitPoint[index];
        if (hitPoint >= 0) continue;
        const float distance = glm::distance(position, grid->GetCachedPositionAt(index) + origin);
        // The effect falls off evenly and ends at `minDamageDistance`. With a limit of 4, a cell
        // at -8 and 1 away adds (4 - 1) * -8 / 4 = -6. The sum is thus never positive, and the
        // result is its absolute value.
        if (distance < minDamageDistance) sum += (minDamageDistance - distance) * hitPoint / minDamageDistance;
    }
    return std::abs(sum);
}

void VekFireCreator::StartFireAtWorldPosition(Vector3 p, int range) {
    if (!grid) return;
    grid->FireLocalPosition(ConvertWorldToLocalPosition(p), range);
    grid->IsFireStarted = true;
}

void VekFireCreator::CoolWorldPosition(Vector3 p, float hitPoint) {
    if (grid) grid->CoolWorldPosition(ConvertWorldToLocalPosition(p), hitPoint, CoolingRange);
}

void VekFireCreator::StopFire() {
    // Sets every cell, flammable or not, to the same value. The spreader and the update timers are
    // not ended by this.
    if (grid) std::ranges::fill(grid->HitPoint, float{VekGridInfo::HitPointTreshold});
}

void VekFireCreator::OnCreated() {
    // Without the template there is no sound source, and the sound update returns at once.
    if (const Ref<SceneObject> sound = InstantiateResource("FireSystem/Prefabs/FireAudio")) {
        fireAudioSource = sound->GetComponent<SoundSource>();
    }
}

void VekFireCreator::OnReady() {
    // Hits that arrive before the grid exists have no effect, as CoolWorldPosition checks for it.
    VekMessageBus::OnEvent<VekFireExtinguishHitEvent>().Subscribe(this, [this](const VekFireExtinguishHitEvent& hit) {
        CoolWorldPosition(hit.Position, hit.Strength * coolerStrength);
    });
    Timers::After(this, SetUpDelay, [this] { SetUp(); });
}

void VekFireCreator::OnDeactivated() {
    fireVisualizerTimerDisposable.End();
    smokeVisualizerTimerDisposable.End();
}

void VekFireCreator::OnDestructed() {
    if (fireEffect) Destroy(fireEffect->GetSceneObject());
    fireEffect = nullptr;
    OnGridCreated.Clear();
    audioTimerDisposable.End();
    extractor.reset();
    // Empty when the component goes before StartFire was reached.
    if (spreader) spreader->Stop();
}

void VekFireCreator::SetUp() {
    Meshes meshes = PrepareUsableMeshes();
    if (meshes.empty()) {
        return Log::Error(
            "Fire creator can't find meshRenderers for grid extraction. MeshRenderer component can be disabled but "
            "gameobjects must be active to include mesh for grid extraction.",
            this);
    }
    // Materials and effects must come before the grid: StartFire updates flames and shading at
    // once and needs the renderers and particle systems for it. BuildGrid also takes the mesh list
    // away.
    ApplyBurnMaterials(meshes);
    CreateEffects();

    if (std::shared_ptr<VekGridInfo> loaded = LoadGrid()) {
        // The set is filled from the list of indexes, so that both name the same cells.
        loaded->FlammableIndexesHashSet = {loaded->FlammableIndexes.begin(), loaded->FlammableIndexes.end()};
        Adopt(std::move(loaded), GetTransform().Position());
        StartFire();
    } else {
        // Returns before the grid is there; the fire starts later, from the callback.
        BuildGrid(std::move(meshes));
    }

    if (!fireEffect) return;
    fireEffect->Lights() = {
        .isEnabled = true, .light = fireLight, .maxCount = 150, .ratio = 1, .intensityMultiplier = 0.5f};
}

VekFireCreator::Meshes VekFireCreator::PrepareUsableMeshes() {
    // Searches active objects only, the default, so meshes on inactive ones are left out.
    Meshes meshes = GetSceneObject().GetComponentsInChildren<MeshFilter>();
    std::erase_if(meshes, [](const Ref<MeshFilter>& filter) { return !IsUsable(*filter); });
    for (const Ref<MeshFilter>& filter : meshes) {
        // A collider of any kind is enough; a mesh collider is added only where there is none.
        if (!filter->GetComponent<Collider>()) filter->GetSceneObject().AddComponent<MeshCollider>();
    }
    return meshes;
}

void VekFireCreator::ApplyBurnMaterials(const Meshes& meshes) {
    const Ref<Material> builtIn = Resources::Load<Material>("FireSystem/Materials/Burn");
    for (const Ref<MeshFilter>& filter : meshes) {
        // Every mesh gets an entry, even without the burn material, so that an index into this
        // list is also the mesh's index in the list that goes to the extractor.
        MeshRenderer& renderer = *meshRenderers.emplace_back(filter->GetComponent<MeshRenderer>());
        if (!builtIn) continue;
        // One copy for each renderer, because UpdateBurnShading gives each mesh a burn amount of
        // its own.
        const Ref<Material> burn = builtIn->Copy();
        renderer.Adopt(burn);
        std::vector<Ref<Material>> materials = renderer.SharedMaterials();
        for (Ref<Material>& material : materials) {
            // Empty slots, transparent materials and those without `_Mode` keep what they have.
            if (!material || !material->HasFloat("_Mode") || material->IsTransparent()) continue;
            TakeLook(*burn, *material);
            material = burn;
        }
        renderer.SetMaterials(std::move(materials));
    }
}

void VekFireCreator::CreateEffects() {
    // Keeps a second call from creating another set of effects.
    if (fireEffect) return;
    const Ref<SceneObject> flames = InstantiateResource("FireSystem/Prefabs/FireEffect");
    if (!flames) return Log::Error("Could not found fire effect prefab ", this);
    // Keeps the world placement, the default of SetParent, so the flames do not shift when they
    // become a child.
    flames->GetTransform().SetParent(GetTransform());
    fireEffect = flames->GetComponent<ParticleSystem>();
    for (const Ref<Transform>& child : flames->GetTransform().Children()) {
        psSmoke = child->GetComponent<ParticleSystem>();
        if (!psSmoke) break;
    }

    const Ref<SceneObject> smoke = InstantiateResource("FireSystem/Prefabs/SmokeEffect");
    if (!smoke) return Log::Error("Could not found smoke effect prefab ", this);
    smokeEffect = smoke->GetComponent<ParticleSystem>();
}

// The active scene's name goes into the file info, so the grid is looked up per scene. In
// Resources the text comes from an asset, otherwise the reader reads it itself. An empty result
// makes SetUp build the grid.
std::shared_ptr<VekGridInfo> VekFireCreator::LoadGrid() const {
    const VekGridInfoJsonReader reader(GetFileInfoByDataPath(dataPath, Scenes::Active().name));
    if (dataPath != VekAppDataPath::Resources) return reader.Read();
    const Ref<TextAsset> resource = Resources::Load<TextAsset>(reader.FileInfo()->GetFullPath());
    return resource ? reader.Read(resource->Text()) : nullptr;
}

void VekFireCreator::BuildGrid(Meshes meshes) {
    // The extractor goes with the component, and drops its build then, so `this` is safe to hold.
    extractor.emplace(std::move(meshes));
    // The position is taken when the build starts, because the component may move before the
    // callback runs and the cells belong to where it stood.
    extractor->GenerateGridAsync(GetTransform(), [this, position = GetTransform().Position()](auto built) {
        extractor.reset();
        // Uses the same file info as LoadGrid, so that a later run can find the result there.
        VekGridInfoJsonWriter(GetFileInfoByDataPath(dataPath, Scenes::Active().name)).Write(*built);
        Adopt(std::move(built), position);
        PostToMainThread(this, [this] { StartFire(); });
    });
}

// Puts both reference points at the given position. A loaded grid thus follows the component if it
// stands elsewhere than when the grid was written.
void VekFireCreator::Adopt(std::shared_ptr<VekGridInfo> newGrid, Vector3 position) {
    grid = std::move(newGrid);
    grid->ReferencePoint = grid->PivotPoint = position;
}

void VekFireCreator::StartFire() {
    if (!grid) return;
    // The spreader gets the same grid that the updates read, so its changes show without being
    // passed on.
    spreader.emplace(grid);
    spreader->SetHitDelta(fireSpreadPower);
    spreader->Start();
    // The interval is in milliseconds and the timer takes seconds: 250 becomes 0.25. The divisor
    // 1000.0 keeps an integer interval from being cut to 0.
    Timers::Every(this, spreadInterval / 1000.0, [this] { spreader->Update(); });

    const auto startPoints = GetSceneObject().GetComponentsInChildren<IVekFireStartPositionSetter>();
    for (const Ref<IVekFireStartPositionSetter>& startPoint : startPoints) {
        // Execute comes before the position is read, so that a setter can work it out there.
        startPoint->Execute();
        StartFireAtWorldPosition(startPoint->FireStartPosition(), 1);
    }
    // Without a start point nothing has been lit here, so the sound is not started.
    if (!startPoints.empty() && fireAudioSource) fireAudioSource->Play();

    Timers::After(this, 0, [this] { OnGridCreated.Raise(); });
    KeepRunning(&VekFireCreator::UpdateFlames, fireEmitInterval, fireVisualizerTimerDisposable);
    KeepRunning(&VekFireCreator::UpdateSmoke, smokeEmitInterval, smokeVisualizerTimerDisposable);
    KeepRunning(&VekFireCreator::UpdateSound, SoundInterval, audioTimerDisposable);
}

// Runs the update, then sets a timer for one more round, so the pause counts from the end of an
// update. Each round stores its new timer in `timer`, so ending that subscription ends the chain.
// The callback holds it by reference: it must be a member, never a local variable.
void VekFireCreator::KeepRunning(void (VekFireCreator::*update)(), int milliseconds, Subscription& timer) {
    if (grid) (this->*update)();
    timer = Timers::After(this, milliseconds / 1000.0,
                          [this, update, milliseconds, &timer] { KeepRunning(update, milliseconds, timer); });
}

void VekFireCreator::UpdateFlames() {
    if (fireEffect) {
        const Vector3 origin = GetTransform().Position();
        for (const int index : grid->FlammableIndexes) {
            // One particle for each burning cell and round, at a random position of that cell
            // rather than its fixed one.
            if (grid->HitPoint[index] <= 0) fireEffect->Emit(grid->GetCachedRandomPositionAt(index) + origin);
        }
    }
    // Outside the check for the effect, so meshes still char when the flames could not be created.
    UpdateBurnShading();
}

void VekFireCreator::UpdateBurnShading() {
    // A loaded grid may name meshes that are not there now, so indexes are held to what both lists
    // cover. With 3 renderers and 5 burn amounts, meshes 3 and 4 are skipped. The signed sizes
    // keep the comparison with a negative index correct.
    const auto known = std::min(std::ssize(meshRenderers), std::ssize(grid->MeshBurnAmount));
    for (const auto& [mesh, cells] : grid->MeshToNodeMapping) {
        if (mesh < 0 || mesh >= known || !meshRenderers[mesh]) continue;
        for (const Ref<Material>& material : meshRenderers[mesh]->OwnMaterials()) {
            if (material && material->HasFloat(BurnAmount)) material->SetFloat(BurnAmount, grid->MeshBurnAmount[mesh]);
        }
    }
}

void VekFireCreator::UpdateSmoke() {
    const Vector3 origin = GetTransform().Position();
    for (int index = 0, count = grid->CellCount(); index < count; ++index) {
        // The flag is taken and cleared together, so that one venting gives one puff. Testing it
        // first spares cells that have not vented the exchange.
        const bool hasVented = grid->BorderEmit[index] && grid->BorderEmit[index].Exchange(false);
        // A cell that has vented emits whatever its smoke level; the others must be above the
        // threshold.
        if (!hasVented && grid->Smoke[index] <= VekGridInfo::SmokeEmitTreshold) continue;
        const Vector3 position = grid->GetCachedRandomPositionAt(index) + origin;
        // Venting shows in both smoke effects, a merely smoky cell only in the one that belongs to
        // the flames.
        if (hasVented && smokeEffect) smokeEffect->Emit(position);
        if (psSmoke) psSmoke->Emit(position);
    }
}

void VekFireCreator::UpdateSound() {
    if (!fireAudioSource) return;
    Vector3 sum;
    float flames = 0;
    for (const int index : grid->FlammableIndexes) {
        if (grid->HitPoint[index] > 0) continue;
        sum += grid->GetCachedPositionAt(index);
        ++flames;
    }
    // Also keeps the average below from dividing by 0.
    if (flames == 0) return fireAudioSource->Stop();
    // Puts the sound at the middle of the burning cells: for two of them at x = 2 and x = 6 that
    // is 4 from the component.
    fireAudioSource->GetTransform().SetPosition(GetTransform().Position() + sum / flames);
    // Grows with the fire up to a limit. 100 burning cells give a volume of 0.7 and a pitch of
    // 1.1; the volume stops at 1 from 250 cells on, the pitch at 1.2 from 150.
    fireAudioSource->SetVolume(0.5f + std::min(flames / 500, 0.5f));
    fireAudioSource->SetPitch(0.9f + std::min(flames / 500, 0.3f));
}

}  // namespace Vekora::FireSystem
