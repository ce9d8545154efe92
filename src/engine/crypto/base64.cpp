/*
 * Converts between bytes and Base64 text with the Nettle library, and uses that text as the JSON
 * form of a `Blob`.
 */
#include "engine/crypto/base64.h"

#include <cstdint>
#include <stdexcept>

#include <nettle/base64.h>

namespace Engine {

std::string Base64::Encode(std::string_view bytes) {
    // The exact length with padding: 4 bytes take 8 characters. The raw encoder writes no
    // terminator.
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    return text;
}

std::string Base64::Decode(std::string_view text) {
    // This is only an upper bound: "TQ==" reserves 3 bytes but holds 1. The decoder reports the
    // real length, to which the string is cut at the end.
    std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
    std::size_t length = 0;
    base64_decode_ctx decoder;
    base64_decode_init(&decoder);
    // The update rejects invalid characters, and the final call rejects text that breaks off
    // within a group.
    if (!base64_decode_update(&decoder, &length, reinterpret_cast<std::uint8_t*>(bytes.data()), text.size(),
                              text.data()) ||
        !base64_decode_final(&decoder)) {
        throw std::invalid_argument("The text is not Base64");
    }
    bytes.resize(length);
    return bytes;
}

template <>
void PlainCodec<Blob>::Read(Blob& value, const Json& json, Reader&) {
    try {
        value.bytes = Base64::Decode(json.AsText());
    } catch (const std::invalid_argument&) {
        throw JsonError("expected Base64 text");
    }
}
template <>
Json PlainCodec<Blob>::Write(const Blob& value, Writer&) {
    return Base64::Encode(value.bytes);
}

}  // namespace Engine
