#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/maths/maths.h"

namespace Engine::Detail {

/// The shape of a character as the distance to its edge, from which it can be drawn at any size and with any outline.
/// Lengths are fractions of the text size, from the pen's place on the baseline.
class GlyphShape {
public:
    /// How far from the ink distances are known, and so the widest outline.
    static constexpr float Reach = 0.25f;

    GlyphShape() = default;
    /// `coverage` has `size` samples of 0 to 1 in rows from the bottom up, and is blank for `Reach` around the ink.
    GlyphShape(const std::vector<float>& coverage, glm::ivec2 size, Vector2 corner, float samplesPerUnit);

    /// Empty for a blank.
    const Rect& Ink() const { return ink; }
    /// Negative inside.
    float DistanceAt(Vector2 point) const {
        const Vector2 sample = (point - corner) * samplesPerUnit - 0.5f;
        if (!(sample.x >= 0 && sample.y >= 0 && sample.x < last.x && sample.y < last.y)) return Infinity;
        const int x = static_cast<int>(sample.x), y = static_cast<int>(sample.y);
        const float *below = &distances[y * width + x], *above = below + width;
        const float right = sample.x - static_cast<float>(x);
        const float low = below[0] + (below[1] - below[0]) * right, high = above[0] + (above[1] - above[0]) * right;
        return low + (high - low) * (sample.y - static_cast<float>(y));
    }

private:
    Rect ink;
    Vector2 corner{0}, last{0};
    float samplesPerUnit = 1;
    int width = 0;
    std::vector<float> distances;
};

/// One weight of the typeface. Each measure and shape is worked out when it is first asked for.
class Font {
public:
    /// A file that cannot be opened throws.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    /// Both are fractions of the text size.
    float Advance(char32_t character);
    float Kerning(char32_t left, char32_t right);
    /// It lasts as long as the font.
    const GlyphShape& Shape(char32_t character);

private:
    struct Faces;

    std::unique_ptr<Faces> faces;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, float> kernings;
    std::unordered_map<char32_t, GlyphShape> shapes;
};

/// Quicksand, from the system's package or from the folder that the application's setting "fontFolder" names.
struct Typeface {
    /// Null when the files cannot be opened, which is logged once in a run.
    static Typeface* Get();

    explicit Typeface(const std::filesystem::path& folder);

    Font regular, bold;
};

}  // namespace Engine::Detail
