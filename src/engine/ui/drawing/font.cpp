#include "engine/ui/drawing/font.h"

#include <optional>
#include <stdexcept>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "engine/application/app.h"
#include "engine/log/log.h"
#include "engine/object/per_run.h"
#include "engine/text/unicode.h"

namespace Engine::Detail {
namespace {

/// Pixels to the text size. The library measures in whole pixels, so it is asked about a huge text.
constexpr int MeasuringSize = 1000, DrawingSize = 72;

/// A pixel's length of a glyph's edge.
struct EdgePiece {
    float x, y, normalX, normalY;

    float SquaredDistanceTo(int column, int row) const {
        const float dx = static_cast<float>(column) - x, dy = static_cast<float>(row) - y;
        const float across = dx * normalX + dy * normalY;
        const float beyond = std::max(std::abs(dx * normalY - dy * normalX) - 0.5f, 0.0f);
        return across * across + beyond * beyond;
    }
};

/// The piece that runs through a pixel or along its side, placed by how much of the pixel is covered.
std::optional<EdgePiece> EdgeAt(const float* pixel, int width, int column, int row) {
    const float own = *pixel, left = pixel[-1], right = pixel[1], below = pixel[-width], above = pixel[width];
    if (own == 0 || (own == 1 && left * right * below * above > 0)) return {};
    const float rising = pixel[width + 1] - pixel[-width - 1], falling = pixel[-width + 1] - pixel[width - 1];
    const Vector2 inward(2 * (right - left) + rising + falling, 2 * (above - below) + rising - falling);
    // A pixel that is nearly full among full ones is on a seam between two strokes, not on the edge.
    if (length(inward) < 0.5f) return {};
    const Vector2 normal = normalize(inward), place = Vector2(column, row) + normal * (0.5f - own);
    return EdgePiece{place.x, place.y, normal.x, normal.y};
}

/// The squared distance from each pixel to the edge. Every pixel offers its nearest piece to its neighbours, in one
/// sweep up and one down.
std::vector<float> SquaredDistances(const std::vector<float>& coverage, int width, int height) {
    std::vector<EdgePiece> pieces;
    std::vector<int> nearest(coverage.size(), -1);
    std::vector<float> squared(coverage.size(), static_cast<float>(width * width + height * height));
    const auto offer = [&](int piece, int x, int y) {
        const int at = y * width + x;
        if (piece < 0 || piece == nearest[at]) return;
        const float distance = pieces[piece].SquaredDistanceTo(x, y);
        if (distance >= squared[at]) return;
        squared[at] = distance;
        nearest[at] = piece;
    };

    for (int y = 1; y < height - 1; ++y) {
        for (int x = 1; x < width - 1; ++x) {
            if (const auto piece = EdgeAt(&coverage[y * width + x], width, x, y)) {
                pieces.push_back(*piece);
                offer(static_cast<int>(pieces.size()) - 1, x, y);
            }
        }
    }
    for (const int step : {1, -1}) {
        for (int y = step > 0 ? 1 : height - 2; y >= 0 && y < height; y += step) {
            const int *row = &nearest[y * width], *before = row - step * width;
            for (int x = 1; x < width - 1; ++x) {
                for (const int piece : {row[x - 1], before[x - 1], before[x], before[x + 1]}) offer(piece, x, y);
            }
            for (int x = width - 2; x >= 0; --x) offer(row[x + 1], x, y);
        }
    }
    return squared;
}

}  // namespace

GlyphShape::GlyphShape(const std::vector<float>& coverage, glm::ivec2 size, Vector2 corner, float samplesPerUnit)
    : corner(corner),
      last(size - 1),
      samplesPerUnit(samplesPerUnit),
      width(size.x),
      distances(SquaredDistances(coverage, size.x, size.y)) {
    const Vector2 inkSize = Vector2(size) / samplesPerUnit - 2 * Reach;
    ink = {corner.x + Reach, corner.y + Reach, inkSize.x, inkSize.y};
    for (std::size_t i = 0; i < distances.size(); ++i) {
        distances[i] = std::sqrt(distances[i]) / (coverage[i] > 0.5f ? -samplesPerUnit : samplesPerUnit);
    }
}

struct Font::Faces {
    using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    /// The library counts its users.
    struct Library {
        Library() { TTF_Init(); }
        Library(const Library&) = delete;
        ~Library() { TTF_Quit(); }
    };

    explicit Faces(const std::filesystem::path& file)
        : measuring(Open(file, MeasuringSize)), drawing(Open(file, DrawingSize)) {}

    static Face Open(const std::filesystem::path& file, int size) {
        Face face(TTF_OpenFont(file.c_str(), size), &TTF_CloseFont);
        if (!face) throw std::runtime_error(fmt::format("the font {} cannot be opened", file.string()));
        TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
        return face;
    }

    /// Of the characters between two bars, which keep overhanging ink out of the measure.
    float Width(std::initializer_list<char32_t> characters) const {
        std::vector<Uint16> text{'|'};
        // The typeface has nothing beyond 16 bits.
        for (const char32_t character : characters) text.push_back(std::min(character, Unicode::Replacement));
        text.insert(text.end(), {'|', 0});
        int width = 0;
        TTF_SizeUNICODE(measuring.get(), text.data(), &width, nullptr);
        return static_cast<float>(width) / MeasuringSize;
    }

    Library library;
    Face measuring, drawing;
    float bars = Width({});
};

Font::Font(const std::filesystem::path& file) : faces(std::make_unique<Faces>(file)) {}
Font::~Font() = default;

float Font::Advance(char32_t character) {
    const auto [known, isNew] = advances.try_emplace(character);
    if (isNew) known->second = faces->Width({character}) - faces->bars;
    return known->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    // Only shaping a text applies the typeface's kerning, so the pair is measured as one.
    const auto [known, isNew] = kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) known->second = faces->Width({left, right}) - faces->bars - Advance(left) - Advance(right);
    return known->second;
}

const GlyphShape& Font::Shape(char32_t character) {
    const auto [known, isNew] = shapes.try_emplace(character);
    if (!isNew) return known->second;

    TTF_Font* const face = faces->drawing.get();
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> drawn(
        TTF_RenderGlyph32_Shaded(face, character, {255, 255, 255, 255}, {0, 0, 0, 255}), &SDL_FreeSurface);
    int left = 0, right = 0, bottom = 0, top = 0;
    TTF_GlyphMetrics32(face, character, &left, &right, &bottom, &top, nullptr);
    if (!drawn || right <= left || top <= bottom) return known->second;

    // The library's picture grows to the left and upwards for ink that reaches beyond the line.
    const int penColumn = std::max(-left, 0), baselineRow = std::max(TTF_FontAscent(face), top);
    constexpr int margin = static_cast<int>(GlyphShape::Reach * DrawingSize);
    const glm::ivec2 corner(left - margin, bottom - margin), size = glm::ivec2(right, top) + margin - corner;
    std::vector<float> coverage(static_cast<std::size_t>(size.x) * size.y);
    for (int y = std::max(bottom, baselineRow - drawn->h); y < top; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(drawn->pixels) + (baselineRow - 1 - y) * drawn->pitch;
        for (int x = left; x < std::min(right, drawn->w - penColumn); ++x) {
            coverage[(y - corner.y) * size.x + x - corner.x] = static_cast<float>(row[x + penColumn]) / 255;
        }
    }
    return known->second = GlyphShape(coverage, size, Vector2(corner) / float{DrawingSize}, DrawingSize);
}

// The family's "Regular" is a hairline at the sizes of a phone.
Typeface::Typeface(const std::filesystem::path& folder)
    : regular(folder / "Quicksand-Medium.ttf"), bold(folder / "Quicksand-Bold.ttf") {}

Typeface* Typeface::Get() {
    struct Opened {
        Opened() {
            try {
                const Json* folder = App::Settings().Find("fontFolder");
                typeface.emplace(folder ? folder->AsText() : "/usr/share/fonts/truetype/quicksand");
            } catch (const std::exception& error) {
                Log::Error(fmt::format("No text can be shown: {}. Install the package fonts-quicksand.", error.what()));
            }
        }
        std::optional<Typeface> typeface;
    };
    static PerRun<Opened> opened;
    return opened->typeface ? &*opened->typeface : nullptr;
}

}  // namespace Engine::Detail
