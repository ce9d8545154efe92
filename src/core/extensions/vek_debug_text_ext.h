#pragma once

#include <optional>
#include <string_view>

#include "engine/maths/maths.h"
#include "engine/object/object.h"

namespace Vekora::Extensions::VekDebugTextExt {

/// Takes a label for the editor's view, `yOffset` pixels off a world position, in a skin that may be empty. It is
/// where such labels would be drawn; it draws nothing.
inline void DrawText(const Engine::Ref<Engine::Object>& /*skin*/, std::string_view /*text*/,
                     Engine::Vector3 /*position*/, std::optional<Engine::Color> /*color*/ = {}, int /*fontSize*/ = 0,
                     float /*yOffset*/ = 0) {}

}  // namespace Vekora::Extensions::VekDebugTextExt
