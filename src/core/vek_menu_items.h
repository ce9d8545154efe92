#pragma once

#include <string_view>

/// Where the framework's commands stand in an editor's menu. `Path_` is ready for a command's name to be appended.
namespace Vekora {

namespace VekMenuItems {
inline constexpr std::string_view Path = "Vekora";
inline constexpr std::string_view Path_ = "Vekora/";
inline constexpr std::string_view Seperator = "/";
}  // namespace VekMenuItems

namespace VekAppMenuItems {
inline constexpr std::string_view Path = "Vekora/App";
inline constexpr std::string_view Path_ = "Vekora/App/";
}  // namespace VekAppMenuItems

}  // namespace Vekora
