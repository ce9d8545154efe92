#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/tutorial/vek_tutorial_item.h"

namespace Vekora::UI {

/// One step of a tutorial.
class VekTutorialItemDefinition {
public:
    static void Describe(Engine::TypeOf<VekTutorialItemDefinition>& type);

    /// The step's item is `TutorialItem`, or else the one that this identifies, or else the one on `Target`.
    const std::string& Id() const { return id; }
    Engine::Ref<VekTutorialItem> TutorialItem() const { return tutorialItem; }
    bool IsEnabled() const { return isEnabled; }
    /// Whether a tap inside the target completes the step and one outside quits. If not, someone completes the item.
    bool IsAutoHandled() const { return isAutoHandled; }
    /// When empty, that of the item.
    Engine::Ref<Engine::RectTransform> Target() const { return target; }
    Engine::Ref<Engine::RectTransform> InfoPanelPoint() const { return pnlInfoPoint; }
    Engine::Ref<Engine::RectTransform> IndicatorPoint() const { return indicatorPoint; }

private:
    std::string id;
    Engine::Ref<VekTutorialItem> tutorialItem;
    bool isEnabled = true;
    bool isAutoHandled = true;
    Engine::Ref<Engine::RectTransform> target, pnlInfoPoint, indicatorPoint;
};

/// Walks the player through a list of steps, each time its object is activated: an opening page until OK is pressed,
/// each step until its item completes, and a closing page. At a step whose item cannot be found it stays put.
class VekTutorialController : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<VekTutorialController>& type);

    /// Takes the panel back and deactivates the controller's object.
    virtual void Close();
    /// Starts again at the opening page. Listeners that other code has added to the two buttons are removed.
    virtual void Open();
    virtual void SetInitialInfoText(const std::string& value) { txtInfo->SetValue(value); }
    virtual void SetLastInfoText(const std::string& value) { lastInfoText = value; }
    virtual void SetTitleText(const std::string& value) { txtTitle->SetValue(value); }

protected:
    void OnActivated() override { Open(); }
    void OnFrame() override;

private:
    Engine::Ref<Engine::RectTransform> CurrentItemTarget() const;
    void Advance();
    void Begin(const VekTutorialItemDefinition& step);
    /// A step shows the indicator; a page shows OK.
    void ShowControlsOfStep(bool isStep);

    std::vector<VekTutorialItemDefinition> tutorialItemDefinitions;
    Engine::Ref<Engine::Transform> pnlInfo, indicator;
    Engine::Ref<Engine::Button> btnOk, btnQuit;
    Engine::Ref<Engine::Text> txtInfo, txtTitle;

    bool isWaitingForTouchEnd = false;
    int index = -1;  ///< -1 is the opening page, and the number of steps the closing one.
    std::string lastInfoText;
    Engine::Ref<Engine::Transform> initialInfoPanelParent;
    Engine::Ref<VekTutorialItem> currentItem;
    const VekTutorialItemDefinition* currentItemDefinition = nullptr;
    Engine::Subscription completion;  ///< To the current item.
};

}  // namespace Vekora::UI
