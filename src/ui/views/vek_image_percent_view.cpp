#include "ui/views/vek_image_percent_view.h"

#include "engine/text/composite_format.h"

namespace Vekora::UI {

void VekImagePercentView::Describe(Engine::TypeOf<VekImagePercentView>& type) {
    type.Field("format", &VekImagePercentView::format)
        .Field("text", &VekImagePercentView::text)
        .Field("image", &VekImagePercentView::image);
}

void VekImagePercentView::OnFrame() {
    if (!image || !text || image->FillAmount() == previousFillAmount) return;
    previousFillAmount = image->FillAmount();  // First, so that a bad format is not reported in every frame.
    text->SetValue(Engine::CompositeFormat(format, {Engine::Truncate(previousFillAmount * 100.0f)}));
}

}  // namespace Vekora::UI
