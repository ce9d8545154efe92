/*
 * Draws the cells of a fire grid as coloured cubes. Each drawing pass first fetches the grid if it
 * has none yet, then follows one mode: edge cells, flammable cells, or the state of the fire by
 * hit points. The first two modes share a routine that takes a test for the cell, and all three
 * end in the same cube drawing, which places a cell in the world.
 */
#include "fire/components/vek_grid_info_gizmos_drawer.h"

#include <vector>

#include "engine/render/debug_draw.h"
#include "fire/components/vek_fire_creator.h"

namespace Vekora::FireSystem {

using namespace Engine;

namespace {

constexpr Color Red{1, 0, 0}, White{1, 1, 1}, Yellow{1, 0.92156863f, 0.015686275f}, Green{0, 1, 0};

}  // namespace

void VekGridInfoGizmosDrawer::Describe(TypeOf<VekGridInfoGizmosDrawer>& type) {
    type.Base<Gizmos::VekGizmosDrawerBase>()
        .Field("isDrawBorders", &VekGridInfoGizmosDrawer::isDrawBorders)
        .Field("isDrawFlammables", &VekGridInfoGizmosDrawer::isDrawFlammables)
        .Field("isDrawSpreadMap", &VekGridInfoGizmosDrawer::isDrawSpreadMap)
        .Field("isDrawAllSpreadMap", &VekGridInfoGizmosDrawer::isDrawAllSpreadMap);
}

const std::shared_ptr<VekGridInfo>& VekGridInfoGizmosDrawer::Grid() {
    if (grid) return grid;
    // The grid is shared with the component and then kept, so one that the component takes on
    // later is not seen here.
    if (const Ref<VekFireCreator> fire = GetComponent<VekFireCreator>()) grid = fire->Grid();
    return grid;
}

void VekGridInfoGizmosDrawer::OnGizmos() {
    // This call fills `grid` as well as testing it; the code below uses the member without a
    // further check.
    if (!Grid()) return;
    if (isDrawBorders) {
        DrawPicked([this](int index) {
            const Cell cell = grid->CellAt(index);
            return grid->CheckEdgeXAxis(index, cell.x) || grid->CheckEdgeYAxis(index, cell.y) ||
                   grid->CheckEdgeZAxis(index, cell.z, cell.y);
        });
    } else if (isDrawFlammables) {
        DrawPicked([this](int index) -> bool { return grid->Flammable[index]; });
    } else if (isDrawSpreadMap) {
        DrawSpreadMap();
    }
}

void VekGridInfoGizmosDrawer::DrawPicked(const std::function<bool(int index)>& isPicked) const {
    std::vector<int> picked;
    for (int index = 0; index < grid->CellCount(); ++index) {
        if (isPicked(index)) {
            picked.push_back(index);
        } else {
            DrawNode(index, White, false);
        }
    }
    // Held back until the unpicked cells are done, so that red comes after the white edges shared
    // with neighbours.
    for (const int index : picked) DrawNode(index, Red, true);
}

void VekGridInfoGizmosDrawer::DrawSpreadMap() const {
    // Remembers which cells have a colour, so that the yellow of a neighbour does not go over a
    // burning cell drawn before it.
    std::vector<bool> isDrawn(grid->CellCount());
    const auto draw = [&](int index, Color color, bool drawFilled) {
        DrawNode(index, color, drawFilled);
        isDrawn[index] = true;
    };
    for (const int index : grid->FlammableIndexes) {
        const float hitPoint = grid->HitPoint[index];
        if (hitPoint < 0) {
            // Burning cells have negative hit points, so the quotient is positive: -15 / -30 gives
            // 0.5, halfway from yellow to red.
            draw(index, Lerp(Yellow, Red, hitPoint / debugMaxHitpoint), true);
            grid->ForEachAround(grid->CellAt(index), 1, [&](Cell cell) {
                const int neighbour = grid->IndexOf(cell);
                if (neighbour > 0 && !isDrawn[neighbour]) draw(neighbour, Yellow, true);
            });
        } else if (isDrawAllSpreadMap && !isDrawn[index]) {
            draw(index, Green, false);
        }
    }
}

void VekGridInfoGizmosDrawer::DrawNode(int index, Color color, bool drawFilled) const {
    // Only the object's position is added, because grid space does not turn or scale with the
    // object.
    const Vector3 position = grid->GetCachedPositionAt(index) + GetTransform().Position();
    DebugDraw::SetColor(color);
    if (drawFilled) DebugDraw::Cube(position, grid->CellSize);
    DebugDraw::WireCube(position, grid->CellSize);
}

}  // namespace Vekora::FireSystem
