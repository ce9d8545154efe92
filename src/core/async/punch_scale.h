#pragma once

#include <functional>

#include "engine/tween/tween.h"

namespace Vekora::Tweening::VekTransformExt {

/// Punches the local scale by the share `scaleMultiplier` of itself. At the end the scale is exactly what it was,
/// also when punches overlap, and then `onCompleteAction` runs.
Engine::Tween DoPunchScale(Engine::Transform& src, std::function<void()> onCompleteAction = {}, float duration = 0.25f,
                           float scaleMultiplier = 0.1f, Engine::Ease ease = Engine::Ease::InOutBounce);

}  // namespace Vekora::Tweening::VekTransformExt
