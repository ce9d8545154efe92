/*
 * Writes the stored level number into a text, fades it in and can fade it out again after a set
 * time.
 */
#include "levels/views/dax_fake_level_index_text_view.h"

#include "engine/text/composite_format.h"
#include "engine/time/timers.h"
#include "levels/records/dax_records.h"

namespace Vekora::Level::Views {

void DaxFakeLevelIndexTextView::Describe(Engine::TypeOf<DaxFakeLevelIndexTextView>& type) {
    type.Base<DaxBaseView>()
        .Requires<Engine::Text>()
        .Field("textFormat", &DaxFakeLevelIndexTextView::textFormat)
        .Field("durationToHide", &DaxFakeLevelIndexTextView::durationToHide)
        .Field("txtFakeLevelIndex", &DaxFakeLevelIndexTextView::txtFakeLevelIndex)
        .Operation("SetText", &DaxFakeLevelIndexTextView::SetText);
}

void DaxFakeLevelIndexTextView::Hide() {
    DaxBaseView::Hide();
    // Drops a pending automatic hide, so that hiding early is not followed by a second fade.
    hideTimer.End();
}

void DaxFakeLevelIndexTextView::Show() {
    // The stored index starts at 0, so 4 reads "Level 5". Widening before adding keeps the largest
    // int from overflowing.
    SetText(Engine::CompositeFormat(TextFormat(), {std::int64_t{FakeLevelIndex()} + 1}));
    DaxBaseView::Show();
    if (DurationToHide() <= 0) return;
    // Ends the timer of an earlier show, which would otherwise cut this one short.
    hideTimer.End();
    hideTimer = Engine::Timers::After(this, DurationToHide(), [this] { Hide(); });
}

int DaxFakeLevelIndexTextView::FakeLevelIndex() const {
    const auto record = DaxLevelInfoEntity::ReadStored();
    return record ? record->FakeLevelIndex : 0;
}

Engine::Ref<Engine::Text> DaxFakeLevelIndexTextView::FakeLevelIndexText() {
    if (!txtFakeLevelIndex) txtFakeLevelIndex = GetComponent<Engine::Text>();
    return txtFakeLevelIndex;
}

}  // namespace Vekora::Level::Views
