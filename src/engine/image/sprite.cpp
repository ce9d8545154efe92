/*
 * Handles sprites that are a region of a texture and sprites that are SVG text. `SetDrawing` scans
 * the root tag for the size and border and keeps the text; `GetTexture` draws it on the first call
 * and reuses the result. `Rasterise` writes the wanted size into a copy of the text and has
 * `Bitmap::FromSvg` draw that.
 */
#include "engine/image/sprite.h"

#include <charconv>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr std::string_view Blanks = " \t\r\n";

/// The numbers at the start of an attribute's value; none when the tag lacks the attribute.
std::vector<float> NumbersOf(std::string_view tag, std::string_view attribute) {
    const std::string key = fmt::format("{}=", attribute);
    // A match counts only after a blank, so that "width" is not found within "stroke-width". The
    // tag starts with "<svg", so a match is never at 0 and `at - 1` stays inside it.
    std::size_t at = tag.find(key);
    while (at != tag.npos && Blanks.find(tag[at - 1]) == Blanks.npos) at = tag.find(key, at + 1);

    std::vector<float> numbers;
    if (at == tag.npos) return numbers;
    // The extra 1 skips the opening quote. Reading stops at the first thing that is no number: "0
    // 0 64 32" gives four numbers, and "120px" gives 120.
    for (at += key.size() + 1; (at = tag.find_first_not_of(", \t\r\n", at)) != tag.npos;) {
        float number = 0;
        const auto [end, error] = std::from_chars(tag.data() + at, tag.data() + tag.size(), number);
        // `from_chars` also accepts "inf" and "nan", which would be useless as sizes.
        if (error != std::errc() || !std::isfinite(number)) break;
        numbers.push_back(number);
        at = end - tag.data();
    }
    return numbers;
}

// The width and height count only as a pair; otherwise the last two numbers of the viewBox are
// taken. The zero size returned without either makes `SetDrawing` throw.
Vector2 DrawingSize(std::string_view tag) {
    const std::vector<float> width = NumbersOf(tag, "width"), height = NumbersOf(tag, "height");
    if (!width.empty() && !height.empty()) return {width[0], height[0]};
    const std::vector<float> view = NumbersOf(tag, "viewBox");
    return view.size() == 4 ? Vector2(view[2], view[3]) : Vector2(0);
}

// The result is a view into `svg`, from "<svg" up to but not including the ">", so it is valid
// only as long as that text is.
std::string_view RootTag(std::string_view svg) {
    const std::size_t start = svg.find("<svg");
    if (start == svg.npos) throw std::runtime_error("the file has no <svg> element");
    return svg.substr(start, svg.find('>', start) - start);
}

}  // namespace

void Sprite::Describe(TypeOf<Sprite>& type) {
    type.Field("texture", &Sprite::texture)
        .Field("rect", &Sprite::rect)
        .Field("pivot", &Sprite::pivot)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit)
        .Field("border", &Sprite::border);
}

Ref<Sprite> Sprite::Create(Texture& texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    // The smaller of corner and size must be at least 0 on both axes, so one test refuses a
    // negative value in either.
    if (!all(greaterThanEqual(min(rect.Min(), rect.Size()), Vector2(0))) ||
        !all(lessThanEqual(rect.Max(), texture.Size()))) {
        throw std::invalid_argument(fmt::format("The rectangle ({}, {}, {}, {}) is not within a texture of {} x {}",
                                                rect.x, rect.y, rect.width, rect.height, texture.Width(),
                                                texture.Height()));
    }
    const Ref<Sprite> sprite = CreateAsset<Sprite>(texture.Name());
    sprite->texture = texture;
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

void Sprite::OnCreated() {
    if (texture && rect == Rect()) rect = {0, 0, texture->Size().x, texture->Size().y};
}

Ref<Texture> Sprite::GetTexture() {
    if (!texture && IsDrawing()) {
        // Rounded up, a drawing 24.2 wide gets 25 pixels.
        texture = Texture::Create(Rasterise(Truncate(std::ceil(rect.width)), Truncate(std::ceil(rect.height))));
        DestroyWith(*this, texture);
    }
    return texture;
}

Bitmap Sprite::Rasterise(int width, int height) const {
    // Attributes at the end of the root element overrule those before them.
    const std::string_view tag = RootTag(svg);
    std::string sized = fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", width, height);
    // Without a viewBox a new width would only change the canvas, not the scale of what is drawn.
    // The original size as viewBox makes the contents stretch with it.
    if (NumbersOf(tag, "viewBox").empty()) sized += fmt::format(R"( viewBox="0 0 {} {}")", rect.width, rect.height);
    // The "/" of a root that closes itself must stay last: in "<svg/>" the tag is 5 long, and the
    // attributes go in at 4.
    const std::size_t end = tag.data() - svg.data() + tag.size() - (tag.ends_with('/') ? 1 : 0);
    return Bitmap::FromSvg(std::string(svg).insert(end, sized));
}

void Sprite::SetDrawing(std::string svgFile) {
    const std::string_view tag = RootTag(svgFile);
    const Vector2 size = DrawingSize(tag);
    // All checks come before the first assignment, so a file that is refused leaves the sprite as
    // it was.
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > Bitmap::LargestSide) {
        throw std::runtime_error(
            fmt::format("<svg> needs a width and a height, or a viewBox, from 1 to {}", Bitmap::LargestSide));
    }
    const std::vector<float> sides = NumbersOf(tag, "data-border");
    if (sides.size() > 1 && sides.size() != 4) throw std::runtime_error("data-border needs one number or four");

    // One number goes for all four sides, and none means no border.
    border =
        sides.size() == 4 ? Vector4(sides[0], sides[1], sides[2], sides[3]) : Vector4(sides.empty() ? 0 : sides[0]);
    rect = {0, 0, size.x, size.y};
    // Without this, `GetTexture` would go on returning the picture of the previous drawing.
    texture = {};
    // Moved last, because `tag` refers to the text of `svgFile`.
    svg = std::move(svgFile);
}

}  // namespace Engine
