/*
 * Turns PNG, JPEG and SVG files into RGBA pixels, and pixels back into PNG. `Decode` looks at the
 * raw bytes first, for the format and the declared size, and only then lets SDL_image decode them.
 * Both loading paths end in `ToBitmap`. SDL stores the top row first and a `Bitmap` the bottom
 * row, so loading and encoding each turn the rows over. SDL objects are held in owning pointers,
 * so they are freed when something throws as well.
 */
#include "engine/image/bitmap.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The explicit length keeps the zero bytes, at which a view made from the pointer alone would end.
// As the match runs through the name IHDR, the width has to follow at byte 16 and the height at
// byte 20.
constexpr std::string_view PngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view JpegStart = "\xff\xd8\xff";

[[noreturn]] void Fail(std::string_view reason) {
    throw std::runtime_error(fmt::format("The picture cannot be read: {}", reason));
}

Surface Own(SDL_Surface* surface) {
    if (!surface) Fail(SDL_GetError());
    return {surface, &SDL_FreeSurface};
}

// The stream reads `bytes` in place, so they must outlive it. SDL takes the size as an int, hence
// the check before the cast.
Stream Open(std::string_view bytes) {
    if (bytes.size() > std::numeric_limits<int>::max()) Fail("the file is too large");
    Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose);
    if (!stream) Fail(SDL_GetError());
    return stream;
}

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    if (at + length > bytes.size()) Fail("the file ends too soon");
    std::uint32_t number = 0;
    // A plain char may be signed: without the cast, 0xff would become -1 and set all the higher
    // bits. The bytes 01 02 give 1 * 256 + 2 = 258.
    for (const char byte : bytes.substr(at, length)) number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

struct DeclaredSize {
    std::uint32_t width, height;
};

/// The decoder does not notice the end of a file that is cut short, so the chunks are followed to the last one first.
DeclaredSize PngSize(std::string_view bytes) {
    constexpr std::uint32_t lastChunk = 0x49454E44;  // "IEND"
    // A chunk is a length, a name, the data and a checksum: 12 bytes and the data. The first one
    // is at 8 and has 13 bytes of data, so the next is at 8 + 12 + 13 = 33. A length that leads
    // past the end makes the next read fail.
    for (std::size_t at = 8; BigEndian(bytes, at + 4, 4) != lastChunk;) at += std::size_t{12} + BigEndian(bytes, at, 4);
    return {BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

/// That of the first frame header. Stray bytes are refused, since a decoder might find another header among them.
DeclaredSize JpegSize(std::string_view bytes) {
    for (std::size_t at = 2;;) {
        const std::uint32_t marker = BigEndian(bytes, at, 2);
        if (marker == 0xffff) {
            // Any number of 0xff bytes may stand before a marker, so this moves on by one of them.
            ++at;
        } else if (marker < 0xffc0 || (marker >= 0xffd0 && marker <= 0xffda)) {
            Fail("the file declares no size");
        } else if (marker <= 0xffcf && marker != 0xffc4 && marker != 0xffc8 && marker != 0xffcc) {
            // The marker, the segment length and one byte of sample precision take 5 bytes; the
            // height comes next, before the width.
            return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        } else {
            // The length counts its own two bytes but not the marker: from 2, a length of 16 leads
            // to 2 + 2 + 16 = 20.
            at += 2 + BigEndian(bytes, at + 2, 2);
        }
    }
}

Bitmap ToBitmap(SDL_Surface* decoded) {
    // The inner owner lives to the end of this statement, so the decoded surface is freed once the
    // converted copy exists. `decoded` may be null, which throws with SDL's reason.
    const Surface rgba = Own(SDL_ConvertSurfaceFormat(Own(decoded).get(), SDL_PIXELFORMAT_RGBA32, 0));
    Bitmap bitmap(rgba->w, rgba->h);
    const auto* row = static_cast<const char*>(rgba->pixels);
    // Rows are `pitch` bytes apart, which may be more than their pixels take. With a width of 0
    // there is no pixel for `At` to refer to.
    for (int y = rgba->h - 1; y >= 0 && rgba->w > 0; --y, row += rgba->pitch) {
        std::memcpy(&bitmap.At(0, y), row, rgba->w * sizeof(Pixel));
    }
    return bitmap;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill) : width(width), height(height) {
    if (std::min(width, height) < 0 || std::max(width, height) > LargestSide) {
        throw std::invalid_argument(fmt::format("A picture cannot be {} x {} pixels", width, height));
    }
    pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Bitmap Bitmap::Decode(std::string_view bytes, int largestSide) {
    const bool isPng = bytes.starts_with(PngStart);
    if (!isPng && !bytes.starts_with(JpegStart)) Fail("it is neither PNG nor JPEG");
    const auto [width, height] = isPng ? PngSize(bytes) : JpegSize(bytes);
    // With 64 bits, a declared side above the range of int is not mistaken for a negative number.
    const std::int64_t limit = std::min(largestSide, LargestSide);
    if (std::max(width, height) > limit) {
        Fail(fmt::format("it is {} x {} pixels, and {} is the most for a side", width, height, limit));
    }
    // The loaders leave the stream open; the temporary from `Open` closes it at the end of the
    // statement.
    return ToBitmap((isPng ? IMG_LoadPNG_RW : IMG_LoadJPG_RW)(Open(bytes).get()));
}

Bitmap Bitmap::FromSvg(std::string_view svg) { return ToBitmap(IMG_LoadSVG_RW(Open(svg).get())); }

void Bitmap::Paste(const Bitmap& patch, int x, int y) {
    // Subtracting cannot overflow, as `x + patch.width` could. A patch wider than the picture
    // makes the right side negative, which no accepted x satisfies.
    if (x < 0 || y < 0 || x > width - patch.width || y > height - patch.height) {
        throw std::invalid_argument("The patch does not fit the picture");
    }
    for (int row = 0; row < patch.height && patch.width > 0; ++row) {
        std::copy_n(&patch.At(0, row), patch.width, &At(x, y + row));
    }
}

std::string Bitmap::EncodePng() const {
    if (pixels.empty()) throw std::runtime_error("An empty picture cannot be encoded");
    const Surface surface = Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    auto* row = static_cast<char*>(surface->pixels);
    for (int y = height - 1; y >= 0; --y, row += surface->pitch) std::memcpy(row, &At(0, y), width * sizeof(Pixel));

    std::string png;
    // A stream that can only be written to: whatever SDL_image writes is appended to `png`.
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &png;
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // The 0 keeps SDL_image from closing the sink, which is a local variable without a close
    // function.
    if (IMG_SavePNG_RW(surface.get(), &sink, 0) != 0) {
        throw std::runtime_error(fmt::format("The picture cannot be encoded: {}", SDL_GetError()));
    }
    return png;
}

}  // namespace Engine
