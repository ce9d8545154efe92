#pragma once

#include <string_view>

namespace Engine {

/// The system that the program runs on: "Android", "Linux".
std::string_view PlatformName();

}  // namespace Engine
