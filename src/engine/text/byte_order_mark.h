#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The content of a text file as UTF-8. A byte-order mark selects UTF-8, UTF-16 or UTF-32 and is dropped; without one
/// the bytes are taken as they are. What is no character in UTF-16 or UTF-32 becomes U+FFFD.
std::string DecodeByByteOrderMark(std::string_view bytes);

}  // namespace Engine
