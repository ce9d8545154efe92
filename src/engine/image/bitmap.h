#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Red, green, blue and opacity. The colour is not multiplied by the opacity.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory. Its rows run from the bottom up.
class Bitmap {
public:
    /// No bitmap is wider or higher than this.
    static constexpr int LargestSide = 8192;

    Bitmap() = default;
    /// A side that is negative or beyond `LargestSide` is an argument error.
    Bitmap(int width, int height, Pixel fill = {});

    /// Reads a PNG or JPEG file. The size that the file declares is checked against `largestSide` before any of it is
    /// decoded. Anything else, a damaged file and one that is too large throw a `std::runtime_error`.
    static Bitmap Decode(std::string_view bytes, int largestSide = LargestSide);
    /// Draws an SVG file at the size that it gives.
    static Bitmap FromSvg(std::string_view svg);
    /// An empty bitmap cannot be encoded, and throws.
    std::string EncodePng() const;

    int Width() const { return width; }
    int Height() const { return height; }
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Replaces the pixels from (x, y) on. A patch that does not fit is an argument error.
    void Paste(const Bitmap& patch, int x, int y);

    bool operator==(const Bitmap&) const = default;

private:
    int width = 0, height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace Engine
