/*
 * Describes an image for the type system: the fill goes through its clamping setter, and the
 * style's four settings are published one by one though they share a struct.
 */
#include "engine/ui/image.h"

#include "engine/ui/style_property.h"

namespace Engine {

void Image::Describe(TypeOf<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
    Detail::DescribeStyle(type, "sliced", &Style::isSliced);
    Detail::DescribeStyle(type, "borderScale", &Style::borderScale);
    Detail::DescribeStyle(type, "keepAspect", &Style::keepsAspect);
    Detail::DescribeStyle(type, "coverScreen", &Style::coversScreen);
}

}  // namespace Engine
