/*
 * Fills a carousel with one numbered button per level, and reports which level the player opens.
 * Clicks on a level and on the separate open button run through the same callback, and a delayed
 * routine then scrolls to the furthest unlocked level.
 */
#include "levels/views/dax_levels_view.h"

#include <string>

namespace Vekora::Level::Views {

void DaxLevelView::Describe(Engine::TypeOf<DaxLevelView>& type) {
    type.Field("txtValue", &DaxLevelView::txtValue)
        .Field("btn", &DaxLevelView::btn)
        .Operation("SetValue", &DaxLevelView::SetValue)
        .Operation("Lock", &DaxLevelView::Lock)
        .Operation("UnLock", &DaxLevelView::UnLock)
        .Operation("Open", &DaxLevelView::Open);
}

void DaxLevelView::Initialize(std::function<void()> onOpen) {
    // An empty function is not subscribed, because calling one would throw.
    if (onOpen) btn->Clicked().Subscribe(this, std::move(onOpen));
}

void DaxLevelView::SetValue(int index) {
    value = index;
    txtValue->SetValue(std::to_string(std::int64_t{index} + 1));
}

void DaxLevelsView::Describe(Engine::TypeOf<DaxLevelsView>& type) {
    type.Field("levelViewTemplate", &DaxLevelsView::levelViewTemplate)
        .Field("scrollSnap", &DaxLevelsView::scrollSnap)
        .Field("btnOpenLevel", &DaxLevelsView::btnOpenLevel)
        .Operation("Initialize", &DaxLevelsView::InitializeAsBound);
}

void DaxLevelsView::Progress::Describe(Engine::TypeOf<Progress>& type) {
    type.Field("unlockedMaxLevelIndex", &Progress::unlockedMaxLevelIndex).Field("levelCount", &Progress::levelCount);
}

void DaxLevelsView::Initialize(int unlockedMaxLevelIndex, int levelCount, const std::function<void(int)>& onOpenLevel) {
    // Both values are stored before the routine starts, because it reads the unlocked index from
    // the view after its wait.
    SetLevelCount(levelCount);
    SetUnlockedMaxLevelIndex(unlockedMaxLevelIndex);
    // Copies the callback, since clicks arrive after this method has returned and the caller's own
    // function may be gone.
    const auto open = [onOpenLevel](int index) {
        if (onOpenLevel) onOpenLevel(index);
    };
    // The centered index is read at the click, so it follows the scrolling.
    if (btnOpenLevel) btnOpenLevel->Clicked().Subscribe(this, [this, open] { open(scrollSnap->CenteredIndex()); });

    for (int i = 0; i < levelCount; ++i) {
        const auto level = scrollSnap->AddToBack(*levelViewTemplate)->GetComponent<DaxLevelView>();
        level->Initialize([open, i] { open(i); });
        level->SetValue(i);
        levels.push_back(level);
        // With an unlocked index of 2 and 5 levels, indexes 3 and 4 are locked; an index of -1
        // locks them all.
        if (i > unlockedMaxLevelIndex) level->Lock();
    }
    StartRoutine(ScrollToLatestLevel());
}

Engine::Routine DaxLevelsView::ScrollToLatestLevel() {
    co_await Engine::Delay(0.5);
    scrollSnap->ScrollTo(UnlockedMaxLevelIndex());
}

}  // namespace Vekora::Level::Views
