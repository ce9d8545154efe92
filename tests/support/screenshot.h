#pragma once

#include <filesystem>
#include <ostream>

#include <gmock/gmock.h>

#include "engine/image/bitmap.h"
#include "engine/maths/maths.h"

namespace Testing {

/// What a person would see of the running application now: one frame, drawn off screen with real OpenGL ES at
/// `Screen::Size`. No time passes. Debug drawing shows from the frame after a run's first screenshot.
class Screenshot {
public:
    Screenshot();

    /// In pixels from the bottom left. A point outside the screen throws.
    Engine::Pixel At(Engine::Vector2 point) const;
    /// How many pixels of the area match.
    int Count(const Engine::Rect& area, const testing::Matcher<Engine::Pixel>& matcher) const;
    void SavePng(const std::filesystem::path& file) const;

    Engine::Bitmap bitmap;
};

/// For `EXPECT_THAT(shot.At({10, 20}), LooksLike(0xFF8000))`. `tolerance` is for each channel, out of 255.
testing::Matcher<Engine::Pixel> LooksLike(unsigned rgb, int tolerance = 3);

}  // namespace Testing

namespace Engine {
void PrintTo(const Pixel& pixel, std::ostream* out);
}
