/*
 * Draws one frame of the running application into an off-screen surface and reads it back as a
 * bitmap for tests to probe. The constructor does all the drawing; the other methods only read the
 * stored bitmap. Surface and painter are shared between screenshots.
 */
#include "support/screenshot.h"

#include <fstream>
#include <optional>

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/object/per_run.h"
#include "engine/platform/surface.h"
#include "engine/render/painter.h"

void Engine::PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b, pixel.a);
}

namespace Testing {
namespace {

// Members are built in this order and destroyed in reverse, so the surface gets a finished size
// and the painter goes before the surface.
struct Studio {
    Engine::Vector2 size = Engine::Screen::Size();
    Engine::Surface surface{"Screenshot", size};
    Engine::Painter painter;
};
Engine::PerRun<std::unique_ptr<Studio>> studio;

// Splits 0xFF8000 into 255, 128 and 0. The channels become signed so that a difference may be
// negative before `abs`. Alpha is not compared.
MATCHER_P2(HasColor, rgb, tolerance, fmt::format("{} #{:06X} within {}", negation ? "is not" : "is", rgb, tolerance)) {
    const glm::ivec3 wanted(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255);
    return all(lessThanEqual(abs(glm::ivec3(arg.r, arg.g, arg.b) - wanted), glm::ivec3(tolerance)));
}

}  // namespace

Screenshot::Screenshot() {
    std::unique_ptr<Studio>& current = *studio;
    // A surface keeps the size it was made with, so a changed screen size needs a new studio.
    if (current && current->size != Engine::Screen::Size()) current.reset();
    if (!current) current = std::make_unique<Studio>();
    current->painter.Paint();
    bitmap = Engine::Painter::ReadPixels();
}

Engine::Pixel Screenshot::At(Engine::Vector2 point) const {
    if (!Engine::Rect{0, 0, static_cast<float>(bitmap.Width()), static_cast<float>(bitmap.Height())}.Contains(point)) {
        throw std::out_of_range(fmt::format("({}, {}) is not on the screen", point.x, point.y));
    }
    return bitmap.At(Engine::Truncate(point.x), Engine::Truncate(point.y));
}

int Screenshot::Count(const Engine::Rect& area, const testing::Matcher<Engine::Pixel>& matcher) const {
    // Clamping keeps the loops inside the bitmap: an area from -5 to 20 counts columns 0 to 19, as
    // the end is exclusive.
    const glm::ivec2 start = glm::max(area.Min(), 0.0f);
    const glm::ivec2 end = glm::min(area.Max(), Engine::Vector2(bitmap.Width(), bitmap.Height()));
    int count = 0;
    for (int y = start.y; y < end.y; ++y) {
        for (int x = start.x; x < end.x; ++x) count += matcher.Matches(bitmap.At(x, y));
    }
    return count;
}

void Screenshot::SavePng(const std::filesystem::path& file) const {
    std::ofstream(file, std::ios::binary) << bitmap.EncodePng();
}

testing::Matcher<Engine::Pixel> LooksLike(unsigned rgb, int tolerance) { return HasColor(rgb, tolerance); }

}  // namespace Testing
