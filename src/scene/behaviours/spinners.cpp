/*
 * Spins objects frame by frame. The projector scales its angle by the frame time, while the
 * rotater does not: its default 5 degrees make 150 a second at 30 frames and 300 at 60.
 */
#include "scene/behaviours/spinners.h"

#include "engine/time/time.h"

namespace Vekora {

using namespace Engine;

void VekContinuousBlobLightProjector::Describe(TypeOf<VekContinuousBlobLightProjector>& type) {
    type.Field("speed", &VekContinuousBlobLightProjector::speed);
}

void VekContinuousBlobLightProjector::OnFrame() { GetTransform().Rotate(WorldForward, Speed() * Time::Delta()); }

void VekContinuousRotater::Describe(TypeOf<VekContinuousRotater>& type) {
    type.Field("angle", &VekContinuousRotater::angle).Field("axis", &VekContinuousRotater::axis);
}

}  // namespace Vekora
