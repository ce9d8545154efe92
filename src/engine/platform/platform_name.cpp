/*
 * Passes on the platform name that SDL reports, without copying it.
 */
#include "engine/platform/platform_name.h"

#include <SDL_platform.h>

namespace Engine {

std::string_view PlatformName() { return SDL_GetPlatform(); }

}  // namespace Engine
