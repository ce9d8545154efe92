#pragma once

#include <string>
#include <string_view>

#include "engine/types/codec.h"

namespace Engine {

/// The standard alphabet, with "=" padding.
namespace Base64 {
std::string Encode(std::string_view bytes);
/// Passes over white space. Any other text that is not Base64 throws.
std::string Decode(std::string_view text);
}  // namespace Base64

/// Bytes that are Base64 text in JSON.
struct Blob {
    std::string bytes;
};
ENGINE_PLAIN_CODEC(Blob);

}  // namespace Engine
