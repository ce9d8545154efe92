#pragma once

#include <string>

#include "engine/ui/text.h"
#include "levels/views/dax_base_view.h"

namespace Vekora::Level::Views {

/// Shows the level number whenever it is activated. It only fades, and never switches its own object.
class DaxFakeLevelIndexTextView : public DaxBaseView {
public:
    static void Describe(Engine::TypeOf<DaxFakeLevelIndexTextView>& type);

    DaxFakeLevelIndexTextView() { DaxBaseView::SetCanChangeVisibilitySelf(false); }

    /// Seconds of game time after which each show ends by itself; 0 is never.
    virtual float DurationToHide() const { return durationToHide; }
    virtual void SetDurationToHide(float value) { durationToHide = value; }
    /// "{0}" stands for the level number, which starts at 1.
    virtual const std::string& TextFormat() const { return textFormat; }
    virtual void SetTextFormat(std::string value) { textFormat = std::move(value); }
    virtual void SetText(const std::string& value) { FakeLevelIndexText()->SetValue(value); }

    void Hide() override;
    void Show() override;

protected:
    /// That of the stored level record, read anew each time; 0 without one.
    virtual int FakeLevelIndex() const;
    /// The one that was set, or else that of its own object.
    virtual Engine::Ref<Engine::Text> FakeLevelIndexText();
    virtual void SetFakeLevelIndexText(const Engine::Ref<Engine::Text>& value) { txtFakeLevelIndex = value; }

    void OnActivated() override { Show(); }
    void OnDestructed() override { UnRegisterEventHandlers(); }
    virtual void UnRegisterEventHandlers() { hideTimer.End(); }

private:
    std::string textFormat = "Level {0}";
    float durationToHide = 0;
    Engine::Ref<Engine::Text> txtFakeLevelIndex;
    Engine::Subscription hideTimer;
};

}  // namespace Vekora::Level::Views
