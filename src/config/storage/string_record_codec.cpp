/*
 * Wraps a text in a fixed binary frame and unwraps it again. Encode writes the header, the record
 * tag, the object id, the length, the text and the end byte in that order; Decode consumes the
 * same sequence from the front of a view that shrinks with each read. Every read goes through
 * Take, so running out of bytes anywhere ends in the same exception.
 */
#include "config/storage/string_record_codec.h"

#include <cstdint>
#include <stdexcept>

namespace Vekora {
namespace {

using namespace std::string_view_literals;

constexpr char headerRecord = 0x00, stringRecord = 0x06, messageEnd = 0x0B;
/// Little-endian: root id 1, header id -1, version 1.0.
constexpr std::string_view headerFields = "\x01\0\0\0\xFF\xFF\xFF\xFF\x01\0\0\0\0\0\0\0"sv;
constexpr std::string_view objectId = "\x01\0\0\0"sv;
constexpr int longestLengthField = 5;

[[noreturn]] void Reject(const char* reason) { throw std::runtime_error(std::string("The record stream ") + reason); }

std::string_view Take(std::string_view& stream, std::uint64_t count) {
    // Tested before the cut, because remove_prefix beyond the end of a view is undefined.
    if (count > stream.size()) Reject("ends early");
    const std::string_view taken = stream.substr(0, count);
    stream.remove_prefix(count);
    return taken;
}

char TakeByte(std::string_view& stream) { return Take(stream, 1).front(); }

/// Seven bits to a byte, the lowest first; the eighth says that more follow.
std::uint64_t TakeLength(std::string_view& stream) {
    std::uint64_t length = 0;
    for (int i = 0; i < longestLengthField; ++i) {
        const auto byte = static_cast<std::uint8_t>(TakeByte(stream));
        // Widened to 64 bits before the shift, since the fifth group moves up by 28 and can reach
        // bit 34. The bytes AC 02 give 0x2C + (2 << 7) = 300.
        length |= std::uint64_t{byte & 0x7FU} << 7 * i;
        if (byte < 0x80) return length;
    }
    Reject("has a length field without an end");
}

void AppendLength(std::string& stream, std::size_t length) {
    for (; length >= 0x80; length >>= 7) stream += static_cast<char>(length | 0x80);
    stream += static_cast<char>(length);
}

}  // namespace

const StringRecordCodec& StringRecordCodec::Shared() {
    static const StringRecordCodec codec;
    return codec;
}

std::string StringRecordCodec::Encode(std::string_view text) const {
    std::string stream;
    stream.append(1, headerRecord).append(headerFields).append(1, stringRecord).append(objectId);
    AppendLength(stream, text.size());
    stream.append(text).append(1, messageEnd);
    return stream;
}

std::optional<std::string> StringRecordCodec::Decode(std::string_view stream) const {
    if (TakeByte(stream) != headerRecord || Take(stream, headerFields.size()) != headerFields) {
        Reject("does not begin with its header");
    }
    if (TakeByte(stream) != stringRecord) return std::nullopt;
    // Only skipped, not compared, so the id may have another value than the one Encode writes.
    Take(stream, objectId.size());
    // The view is passed by reference, so the length field is already gone from it when Take cuts
    // out the text.
    const std::string_view text = Take(stream, TakeLength(stream));
    if (TakeByte(stream) != messageEnd) Reject("does not end after its text");
    return std::string(text);
}

}  // namespace Vekora
