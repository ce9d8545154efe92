/*
 * Keeps a line of two points up to date each frame: point 0 at the start, point 1 at the target.
 * Losing the target empties the line, and `SetTarget` restores its points.
 */
#include "levels/scene_kit/dax_line_renderer_setter.h"

#include <utility>

namespace Vekora::Level {

void DaxLineRendererSetter::Describe(Engine::TypeOf<DaxLineRendererSetter>& type) {
    type.Requires<Engine::LineRenderer>()
        .Field("startPoint", &DaxLineRendererSetter::startPoint)
        .Field("targetPoint", &DaxLineRendererSetter::targetPoint)
        .Operation("SetTarget", &DaxLineRendererSetter::SetTarget);
}

void DaxLineRendererSetter::SetTarget(const Engine::Ref<Engine::Transform>& target) {
    // The points may have been removed while there was no target, and `OnFrame` writes to both.
    SetPositions();
    targetPoint = target;
    isTargetNulled = false;
}

void DaxLineRendererSetter::OnFrame() {
    if (!targetPoint) {
        // The exchange lets only the first frame without a target clear the line.
        if (!std::exchange(isTargetNulled, true)) lineRenderer->SetPositionCount(0);
        return;
    }
    if (startPoint) lineRenderer->SetPosition(0, startPoint->Position());
    lineRenderer->SetPosition(1, targetPoint->Position());
}

void DaxLineRendererSetter::SetPositions() {
    if (!lineRenderer) lineRenderer = GetComponent<Engine::LineRenderer>();
    lineRenderer->SetPositionCount(2);
}

}  // namespace Vekora::Level
