#include "engine/ui/drawing/painter.h"

#include <array>

#include "engine/effects/particle_system.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/object/per_run.h"
#include "engine/render/overlay.h"
#include "engine/ui/drawing/atlas.h"
#include "engine/ui/drawing/fingerprint.h"
#include "engine/ui/drawing/text_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/placement.h"

namespace Engine::Detail {
namespace {

/// A label that has changed seldom comes back, and is quick to paint; a sprite is neither.
constexpr int FramesToKeepLabels = 5, FramesToKeepSprites = 3000;
/// In pixels. What is shown larger is painted smaller and stretched.
constexpr float LargestPicture = 2040;

PerRun<Atlas> atlas;

/// The next of a series of factors that are half an octave apart, and of which 1 is one.
float StepAbove(float factor) { return std::exp2(std::ceil(2 * std::log2(std::max(factor, 0.25f)) - 0.02f) / 2); }

Rect WholeScreen() { return {0, 0, Screen::Size().x, Screen::Size().y}; }

/// A stretch along one axis of an element, and the pixels of a picture that it shows.
struct Span {
    float from, to, firstPixel, lastPixel;
};

/// One axis of a sliced image: two borders and the middle. Borders without room lose their inner parts, so that a bar
/// that is nearly empty stays within its round track.
std::array<Span, 3> Slices(const Span& whole, Vector2 borderPixels, float unitsPerPixel) {
    const float needed = (borderPixels.x + borderPixels.y) * unitsPerPixel;
    const Vector2 kept = borderPixels * (needed > 0 ? Clamp01((whole.to - whole.from) / needed) : 1);
    const float low = whole.from + kept.x * unitsPerPixel, high = whole.to - kept.y * unitsPerPixel;
    return {{{whole.from, low, whole.firstPixel, whole.firstPixel + kept.x},
             {low, high, whole.firstPixel + borderPixels.x, whole.lastPixel - borderPixels.y},
             {high, whole.to, whole.lastPixel - kept.y, whole.lastPixel}}};
}

/// Paints one graphic. At rest its picture has a pixel for each of the screen's; under a changing scale it has the next
/// step above that, so a tween paints a few pictures and not one in every frame.
class Painter {
public:
    Painter(Overlay& overlay, const Placement& where, const Graphic& graphic)
        : overlay(overlay),
          placed(where),
          resolution(placed.canvasScale * StepAbove(placed.Scale() / placed.canvasScale)),
          isAtRest(placed.axes == glm::mat2(placed.canvasScale)),
          tint{placed.tint.r, placed.tint.g, placed.tint.b, placed.tint.a * graphic.Alpha()} {}

    void Paint(const Image& image) {
        const Image::Style& style = image.GetStyle();
        if (style.coversScreen) CoverScreen();
        if (image.FillAmount() <= 0 || placed.rect.width <= 0 || placed.rect.height <= 0 || !IsInSight(placed.rect))
            return;
        const Color color = image.GetColor();
        tint = {tint.r * color.r, tint.g * color.g, tint.b * color.b, tint.a};

        Sprite* const sprite = image.GetSprite().Get();
        if (!sprite) return PaintPlain(image.FillAmount());
        if (!sprite->IsDrawing() && !sprite->GetTexture()) return;
        if (style.keepsAspect) KeepAspect(sprite->GetRect().Size());
        const bool isResizing = image.NoteDrawnSize(placed.rect.Size());
        if (style.isSliced) {
            PaintSliced(*sprite, style.borderScale, image.FillAmount(), isResizing);
        } else {
            PaintWhole(*sprite, image.FillAmount(), isResizing);
        }
    }

    void Paint(const Text& text) {
        Typeface* const typeface = text.Value().empty() ? nullptr : Typeface::Get();
        if (!typeface) return;
        std::shared_ptr<const TextLayout>& layout = text.LayoutCache();
        if (!layout || layout->room != placed.rect.Size()) {
            layout = std::make_shared<TextLayout>(text.Value(), text.GetStyle(), placed.rect.Size(), *typeface);
        }
        if (layout->glyphs.empty()) return;

        const Vector2 extent = layout->ink.Size() + 2 * layout->outline + abs(layout->shadow);
        const float scale = std::min(resolution, LargestPicture / std::max(extent.x, extent.y));
        const Rect bounds = layout->PixelBounds(scale);
        const Vector2 aligned = placed.rect.Min() + placed.rect.Size() * AlignmentPoint(text.GetStyle());
        const Vector2 low = Snapped(aligned + bounds.Min() / scale), size = bounds.Size() / scale;
        if (!IsInSight({low.x, low.y, size.x, size.y})) return;

        const Color color = text.GetColor();
        Use(atlas->Get(Fingerprint(layout->fingerprint, scale, color.r, color.g, color.b), FramesToKeepLabels,
                       [&] { return layout->Paint(scale, color); }));
        AddQuad(Across(0, low, low + size), Across(1, low, low + size));
    }

private:
    void CoverScreen() {
        placed.origin = Screen::Size() / 2.0f;
        placed.axes = glm::mat2(resolution = placed.canvasScale);
        const Vector2 size = Screen::Size() / placed.canvasScale;
        placed.rect = {-size.x / 2, -size.y / 2, size.x, size.y};
    }

    void KeepAspect(Vector2 natural) {
        const Vector2 room = placed.rect.Size() / natural, size = natural * std::min(room.x, room.y);
        const Vector2 low = placed.rect.Center() - size / 2.0f;
        placed.rect = {low.x, low.y, size.x, size.y};
    }

    void PaintPlain(float fill) {
        Use(atlas->Get(0, FramesToKeepSprites, [] { return Bitmap(2, 2, {255, 255, 255, 255}); }));
        region = {region.x + 1, region.y + 1, 0, 0};
        const Vector2 low = Snapped(placed.rect.Min()), high = Snapped(placed.rect.Max());
        AddQuad(Filled(Across(0, low, high), fill), Across(1, low, high));
    }

    void PaintWhole(Sprite& sprite, float fill, bool isResizing) {
        const Vector2 natural = sprite.GetRect().Size(), stretch = placed.rect.Size() / natural;
        UseSprite(sprite, natural * (isResizing ? Vector2(StepAbove(stretch.x), StepAbove(stretch.y)) : stretch));
        const Vector2 size = isAtRest ? round(placed.rect.Size() * resolution) / resolution : placed.rect.Size();
        const Vector2 low = Snapped(placed.rect.Center() - size / 2.0f);
        AddQuad(Filled(Across(0, low, low + size), fill), Across(1, low, low + size));
    }

    void PaintSliced(Sprite& sprite, float borderScale, float fill, bool isResizing) {
        const Vector4 border = sprite.Border();
        const Vector2 natural = sprite.GetRect().Size();
        const Vector2 room =
            placed.rect.Size() / max(Vector2(border.x + border.z, border.y + border.w), Vector2(1e-3f));
        const float fit = std::min({borderScale, room.x, room.y});
        if (!(fit > 0)) return;
        UseSprite(sprite, natural * (isResizing && fit < borderScale ? StepAbove(fit) : fit));

        const Vector2 low = Snapped(placed.rect.Min());
        Vector2 high = Snapped(placed.rect.Max());
        high.x = Lerp(low.x, high.x, fill);
        const auto slices = [&](int axis) {
            const float pixels = region.Size()[axis], density = pixels / natural[axis];
            const Vector2 ends = Vector2(border[axis], border[axis + 2]) * density;
            const Vector2 whole = round(ends);
            // A picture that was painted for this very size keeps its pixels on those of the screen.
            const bool isExact = std::abs(pixels - natural[axis] * fit * resolution) <= 0.5f;
            return Slices(Across(axis, low, high), whole.x + whole.y <= pixels ? whole : floor(ends),
                          isExact ? 1 / resolution : fit / density);
        };
        const std::array columns = slices(0);
        for (const Span& row : slices(1)) {
            for (const Span& column : columns) AddQuad(column, row);
        }
    }

    /// `size` is in units.
    void UseSprite(Sprite& sprite, Vector2 size) {
        if (!sprite.IsDrawing()) return Use({sprite.GetTexture(), sprite.GetRect()});
        const glm::ivec2 pixels = clamp(round(size * resolution), 1.0f, LargestPicture);
        Use(atlas->Get(Fingerprint(1, sprite.Id(), pixels), FramesToKeepSprites,
                       [&] { return sprite.Rasterise(pixels.x, pixels.y); }));
    }

    void Use(const Atlas::Picture& picture) {
        overlay.Use(&*picture.texture, placed.clip == WholeScreen() ? std::nullopt : std::optional(placed.clip));
        region = picture.region;
        textureSize = picture.texture->Size();
    }

    bool IsInSight(const Rect& local) const {
        const Rect box = placed.ToScreen(local);
        return tint.a >= Placement::FaintestAlpha && all(lessThan(box.Min(), placed.clip.Max())) &&
               all(lessThan(placed.clip.Min(), box.Max()));
    }

    /// At rest, the nearest point that lies on a corner of the screen's pixels.
    Vector2 Snapped(Vector2 local) const {
        return isAtRest ? (floor(placed.ToScreen(local) + 0.49f) - placed.origin) / placed.canvasScale : local;
    }

    /// The whole picture in use between two corners.
    Span Across(int axis, Vector2 low, Vector2 high) const {
        return {low[axis], high[axis], region.Min()[axis], region.Max()[axis]};
    }

    static Span Filled(const Span& span, float fill) {
        return {span.from, Lerp(span.from, span.to, fill), span.firstPixel,
                Lerp(span.firstPixel, span.lastPixel, fill)};
    }

    void AddQuad(const Span& x, const Span& y) {
        if (x.to <= x.from || y.to <= y.from) return;
        const Color color{tint.r * tint.a, tint.g * tint.a, tint.b * tint.a, tint.a};
        const auto corner = [&](Vector2 local, Vector2 pixel) {
            return OverlayVertex{placed.ToScreen(local), pixel / textureSize, color};
        };
        overlay.AddQuad(
            corner({x.from, y.from}, {x.firstPixel, y.firstPixel}), corner({x.to, y.from}, {x.lastPixel, y.firstPixel}),
            corner({x.to, y.to}, {x.lastPixel, y.lastPixel}), corner({x.from, y.to}, {x.firstPixel, y.lastPixel}));
    }

    Overlay& overlay;
    Placement placed;
    float resolution;  ///< Pixels of a picture to a unit.
    bool isAtRest;     ///< Neither scaled nor turned against its canvas.
    Color tint;
    Rect region;  ///< Of the picture in use, on its texture.
    Vector2 textureSize{1};
};

template <class Kind>
void PaintIf(const Component& component, const Placement& placed, Overlay& overlay) {
    if (&component.GetType() != &TypeFor<Kind>()) return;
    const auto& graphic = static_cast<const Kind&>(component);
    if (graphic.IsRunning()) Log::Guarded(graphic, [&] { Painter(overlay, placed, graphic).Paint(graphic); });
}

}  // namespace

void PaintInterface(Overlay& overlay) {
    atlas->NextFrame();
    VisitElements(Purpose::Drawing, [&overlay](const SceneObject& object, const Placement& placed) {
        for (const Component* component : object.Components()) {
            PaintIf<Image>(*component, placed, overlay);
            PaintIf<Text>(*component, placed, overlay);
            if (&component->GetType() == &TypeFor<ParticleSystem>()) {
                static_cast<const ParticleSystem*>(component)->Paint(overlay, placed);
            }
        }
    });
}

}  // namespace Engine::Detail
