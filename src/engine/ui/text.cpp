/*
 * A label's text and style are kept here, and the placed glyphs are dropped when either really
 * changes. The setters do no layout; they empty the cache that `LayoutCache` hands to the drawing.
 */
#include "engine/ui/text.h"

#include "engine/ui/style_property.h"

namespace Engine {

void Describe(TypeOf<HorizontalAlignment>& type) {
    using enum HorizontalAlignment;
    type.Value("Left", Left).Value("Center", Center).Value("Right", Right);
}

void Describe(TypeOf<VerticalAlignment>& type) {
    using enum VerticalAlignment;
    type.Value("Top", Top).Value("Middle", Middle).Value("Bottom", Bottom);
}

void Text::Describe(TypeOf<Text>& type) {
    type.Base<Graphic>().Property("text", &Text::Value, &Text::SetValue);
    // Each of these properties copies the whole style, changes one field and passes it to
    // `SetStyle`, so values from data reach the same comparison as those from code.
    Detail::DescribeStyle(type, "size", &Style::size);
    Detail::DescribeStyle(type, "bold", &Style::isBold);
    Detail::DescribeStyle(type, "align", &Style::alignment);
    Detail::DescribeStyle(type, "verticalAlign", &Style::verticalAlignment);
    Detail::DescribeStyle(type, "wrap", &Style::wraps);
    Detail::DescribeStyle(type, "shrinkToFit", &Style::shrinksToFit);
    Detail::DescribeStyle(type, "richText", &Style::isRich);
    Detail::DescribeStyle(type, "outline", &Style::outline);
    Detail::DescribeStyle(type, "outlineColor", &Style::outlineColor);
    Detail::DescribeStyle(type, "shadow", &Style::shadow);
    Detail::DescribeStyle(type, "shadowColor", &Style::shadowColor);
}

void Text::SetValue(std::string_view text) {
    // Setting the same text every frame thus keeps the layout.
    if (value == text) return;
    value = text;
    layout.reset();
}

void Text::SetStyle(const Style& changed) {
    // The comparison covers every field of `Style`, so even a new shadow color discards the
    // layout.
    if (style == changed) return;
    style = changed;
    layout.reset();
}

}  // namespace Engine
