#pragma once

#include <string>
#include <string_view>

#include "engine/crypto/des.h"

/// Text to Base64 text and back, through DES. It has no key of its own: both settings must be given first.
namespace Vekora::VekEncryptUtil {

/// Eight ASCII characters; anything else is an argument error.
void SetKey(std::string_view key);
void SetInitializationVector(const Engine::Des::Block& vector);

std::string EncryptString(std::string_view value);
/// Text that is not Base64, or that does not decipher, throws.
std::string DecryptString(std::string_view value);

}  // namespace Vekora::VekEncryptUtil
