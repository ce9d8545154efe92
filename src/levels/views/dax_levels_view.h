#pragma once

#include <functional>
#include <vector>

#include "engine/assets/template.h"
#include "engine/types/count.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_snap.h"
#include "engine/ui/text.h"

namespace Vekora::Level::Views {

/// One numbered button of the level carousel.
class DaxLevelView : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<DaxLevelView>& type);

    /// Has every click call `onOpen`, which may be empty.
    void Initialize(std::function<void()> onOpen);

    /// The index of its level, from 0. The button shows one more.
    int Value() const { return value; }
    void SetValue(int index);

    void Lock() { btn->SetInteractable(false); }
    void UnLock() { btn->SetInteractable(true); }
    /// As a click does, but also when it is locked.
    void Open() { btn->Click(); }

private:
    Engine::Ref<Engine::Text> txtValue;
    Engine::Ref<Engine::Button> btn;
    int value = 0;
};

/// A carousel with a button for each level. It is empty until the menu that places it calls `Initialize`.
class DaxLevelsView : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<DaxLevelsView>& type);

    /// Adds the buttons, locks those beyond `unlockedMaxLevelIndex` and half a second later scrolls to that one.
    /// `onOpenLevel` may be empty. It gets the index of a clicked level, or from the open button that of the level in
    /// the middle, locked or not.
    void Initialize(int unlockedMaxLevelIndex, int levelCount, const std::function<void(int)>& onOpenLevel);

    int LevelCount() const { return count; }
    int UnlockedMaxLevelIndex() const { return unlockedMaxIndex; }
    const std::vector<Engine::Ref<DaxLevelView>>& Levels() const { return levels; }

protected:
    void SetLevelCount(int value) { count = value; }
    void SetUnlockedMaxLevelIndex(int value) { unlockedMaxIndex = value; }
    void SetLevels(std::vector<Engine::Ref<DaxLevelView>> value) { levels = std::move(value); }

private:
    /// The arguments of "Initialize" in data, where opening a level does nothing.
    struct Progress {
        static void Describe(Engine::TypeOf<Progress>& type);

        int unlockedMaxLevelIndex = 0;
        Engine::Count<1000> levelCount;
    };

    void InitializeAsBound(const Progress& progress) {
        Initialize(progress.unlockedMaxLevelIndex, progress.levelCount, {});
    }
    Engine::Routine ScrollToLatestLevel();

    Engine::Ref<Engine::Template> levelViewTemplate;  ///< Its root carries a `DaxLevelView`.
    Engine::Ref<Engine::ScrollSnap> scrollSnap;
    Engine::Ref<Engine::Button> btnOpenLevel;  ///< Optional.
    int count = 0;
    int unlockedMaxIndex = 0;
    std::vector<Engine::Ref<DaxLevelView>> levels;
};

}  // namespace Vekora::Level::Views
