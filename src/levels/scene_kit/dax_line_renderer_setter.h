#pragma once

#include "engine/effects/ribbons.h"

namespace Vekora::Level {

/// Stretches the line of its object between two transforms, and takes it away while there is no target.
class DaxLineRendererSetter : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<DaxLineRendererSetter>& type);

    void SetTarget(const Engine::Ref<Engine::Transform>& target);

protected:
    void OnReady() override { SetPositions(); }
    void OnFrame() override;

private:
    /// Gives the line its two points.
    void SetPositions();

    Engine::Ref<Engine::Transform> startPoint, targetPoint;
    bool isTargetNulled = false;
    Engine::Ref<Engine::LineRenderer> lineRenderer;
};

}  // namespace Vekora::Level
