#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// DES in CBC mode with PKCS#7 padding. Its key is short enough to be searched: it hides data from a casual look only.
namespace Engine::Des {

using Block = std::array<std::uint8_t, 8>;

std::string Encrypt(std::string_view plain, const Block& key, Block initializationVector);
/// A wrong length or wrong padding throws.
std::string Decrypt(std::string_view cipher, const Block& key, Block initializationVector);

}  // namespace Engine::Des
