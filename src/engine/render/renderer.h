#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/world/behaviour.h"

namespace Engine {

/// The base of everything that shows in the scene. It shows while it is running, and costs nothing in a frame that is
/// not drawn.
class Renderer : public Behaviour {
public:
    static void Describe(TypeOf<Renderer>& type);

    /// Lets every running renderer add itself to the list.
    static void SubmitAll(const View& view, DrawList& list);

    /// The materials as they are, which others may use too. The single form is the first; empty when there is none.
    const std::vector<Ref<Material>>& SharedMaterials() const { return materials; }
    Ref<Material> SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    void SetMaterials(std::vector<Ref<Material>> value) { materials = std::move(value); }

    /// The same after each has been replaced by a copy for this renderer alone, unless it is one already. The copies
    /// are destroyed with the renderer.
    const std::vector<Ref<Material>>& OwnMaterials();
    Ref<Material> OwnMaterial();
    /// Makes a material that the caller has created one of those copies.
    void Adopt(const Ref<Material>& material);

    /// Adds what it shows now, and should skip what the view cannot see. Called once for each drawn frame, after
    /// `Phase::Effects`; it must not change the scene.
    virtual void Submit(const View& view, DrawList& list) = 0;

protected:
    /// Overrides call these.
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void MakeOwn(Ref<Material>& material);

    std::vector<Ref<Material>> materials, own;
    RosterPlace amongRunning;
};

}  // namespace Engine
