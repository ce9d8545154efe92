/*
 * Chains DES with Base64 in both directions, using a key and an initialization vector kept as
 * shared state. The two setters may be called in either order, but both must come before the first
 * conversion. Text deciphers only with the pair that enciphered it.
 */
#include "config/encryption/vek_encrypt_util.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/crypto/base64.h"
#include "engine/object/per_run.h"

namespace Vekora::VekEncryptUtil {
namespace {

using Engine::Des::Block;

struct Settings {
    std::optional<Block> key, initializationVector;
};
Engine::PerRun<Settings> settings;

template <auto cipher>
std::string WithSettings(std::string_view bytes) {
    const auto& [key, initializationVector] = *settings;
    if (!key || !initializationVector) {
        throw std::logic_error("VekEncryptUtil needs its key and its initialization vector to be set first");
    }
    return cipher(bytes, *key, *initializationVector);
}

}  // namespace

void SetKey(std::string_view key) {
    Block bytes;
    // The byte is taken as unsigned because a signed `char` above 0x7F would be negative and pass
    // the test.
    if (key.size() != bytes.size() || std::ranges::any_of(key, [](unsigned char byte) { return byte > 0x7F; })) {
        throw std::invalid_argument("The key must be eight ASCII characters");
    }
    std::ranges::copy(key, bytes.begin());
    settings->key = bytes;
}

void SetInitializationVector(const Block& vector) { settings->initializationVector = vector; }

std::string EncryptString(std::string_view value) {
    return Engine::Base64::Encode(WithSettings<Engine::Des::Encrypt>(value));
}

std::string DecryptString(std::string_view value) {
    // Decoding happens before the settings are checked, so malformed Base64 is reported first.
    return WithSettings<Engine::Des::Decrypt>(Engine::Base64::Decode(value));
}

}  // namespace Vekora::VekEncryptUtil
