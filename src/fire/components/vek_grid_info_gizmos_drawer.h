#pragma once

#include <functional>
#include <memory>

#include "fire/grid/vek_grid_info.h"
#include "ui/gizmos/vek_gizmos_drawer_base.h"

namespace Vekora::FireSystem {

/// Shows the grid of the fire component on the same object, in editor mode. Of the first three switches the first
/// that is on counts.
class VekGridInfoGizmosDrawer : public Gizmos::VekGizmosDrawerBase {
public:
    static void Describe(Engine::TypeOf<VekGridInfoGizmosDrawer>& type);

    void OnGizmos() override;

protected:
    /// Null until the fire component has a grid; that one is kept.
    const std::shared_ptr<VekGridInfo>& Grid();

private:
    /// The spread map is fully red at this hit point.
    static constexpr float debugMaxHitpoint = -30;

    /// Every cell as white wire, and then those picked as solid red.
    void DrawPicked(const std::function<bool(int index)>& isPicked) const;
    void DrawSpreadMap() const;
    void DrawNode(int index, Engine::Color color, bool drawFilled) const;

    bool isDrawBorders = false;       ///< Picks the cells on the box's edges.
    bool isDrawFlammables = false;    ///< Picks the cells with fuel.
    bool isDrawSpreadMap = false;     ///< Burning cells from yellow to red, and their neighbours yellow.
    bool isDrawAllSpreadMap = false;  ///< Adds the other flammable cells to the spread map, as green wire.
    std::shared_ptr<VekGridInfo> grid;
};

}  // namespace Vekora::FireSystem
