#pragma once

#include <string>

#include "engine/image/texture.h"

namespace Engine {

/// A picture to show: a region of a texture, or a drawing that is sharp at any size. An ".svg" resource is the latter;
/// its root element gives its size, and may give its border as `data-border="12"` or `data-border="12 16 12 8"`.
class Sprite final : public DataAsset {
public:
    static void Describe(TypeOf<Sprite>& type);

    /// A `rect` that reaches outside the texture is an argument error. The sprite does not own the texture.
    static Ref<Sprite> Create(Texture& texture, Rect rect, Vector2 pivot = Vector2(0.5f), float pixelsPerUnit = 100);

    /// That of a drawing is made when it is first asked for, at the drawing's own size.
    Ref<Texture> GetTexture();
    /// Its region of the texture, in pixels.
    Rect GetRect() const { return rect; }
    /// As a fraction of the region.
    Vector2 Pivot() const { return pivot; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// The pixels at the left, bottom, right and top that a sliced image does not stretch.
    Vector4 Border() const { return border; }

    bool IsDrawing() const { return !svg.empty(); }
    /// Makes it a drawing. Only the root element is read now; one without a size throws.
    void SetDrawing(std::string svgFile);
    /// The drawing in that many pixels, stretched if need be.
    Bitmap Rasterise(int width, int height) const;

protected:
    void OnCreated() override;

private:
    Ref<Texture> texture;
    Rect rect;  ///< Left empty by a file, it is the whole texture.
    Vector2 pivot{0.5f};
    float pixelsPerUnit = 100;
    Vector4 border{0};
    std::string svg;
};

}  // namespace Engine
