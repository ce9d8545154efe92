/*
 * Keeps the roster of running renderers and gives a renderer its own copies of materials.
 * Activation and deactivation maintain the roster that `SubmitAll` walks.
 */
#include "engine/render/renderer.h"

#include "engine/log/log.h"
#include "engine/object/per_run.h"

namespace Engine {
namespace {

PerRun<Roster<Renderer>> running;

}  // namespace

void Renderer::Describe(TypeOf<Renderer>& type) { type.Field("materials", &Renderer::materials); }

void Renderer::SubmitAll(const View& view, DrawList& list) {
    running->ForEach([&](Renderer& renderer) { Log::Guarded(renderer, [&] { renderer.Submit(view, list); }); });
}

const std::vector<Ref<Material>>& Renderer::OwnMaterials() {
    for (Ref<Material>& material : materials) MakeOwn(material);
    return materials;
}

Ref<Material> Renderer::OwnMaterial() {
    if (!materials.empty()) MakeOwn(materials.front());
    return SharedMaterial();
}

void Renderer::Adopt(const Ref<Material>& material) {
    own.push_back(material);
    DestroyWith(*this, material);
}

void Renderer::MakeOwn(Ref<Material>& material) {
    // `own` tells copies from shared materials, so repeated calls copy only once. An empty slot
    // stays empty.
    if (!material || std::ranges::find(own, material) != own.end()) return;
    // Only this slot changes, so other users keep the original. A material in two slots becomes
    // two copies.
    material = material->Copy();
    Adopt(material);
}

void Renderer::OnActivated() { running->Add(*this, amongRunning); }
void Renderer::OnDeactivated() { running->Remove(amongRunning); }

}  // namespace Engine
