/*
 * Runs a tutorial as one index moving over a list of steps. Open resets it to the opening page and
 * connects OK to Advance and Quit to Close. Advance looks for the next usable step, and Begin
 * moves the panel and the indicator to it, subscribes to its item and executes it; the item's
 * completion calls Advance again. Meanwhile OnFrame turns touches into completing or quitting for
 * steps that are handled automatically.
 */
#include "ui/tutorial/vek_tutorial_controller.h"

#include "engine/input/input.h"
#include "engine/world/world.h"

namespace Vekora::UI {
namespace {

using Engine::Ref;

void MoveTo(Engine::Transform& moved, const Ref<Engine::Transform>& point) {
    // The parent comes first because the local position and rotation that follow are relative to
    // it.
    moved.SetParent(point);
    moved.SetLocalPosition({});
    moved.SetLocalRotation(Engine::NoRotation);
}

Ref<VekTutorialItem> FindItem(const VekTutorialItemDefinition& step) {
    if (step.TutorialItem()) return step.TutorialItem();
    for (const auto& identifier : Engine::World::FindAll<VekTutorialItemIdentifier>()) {
        if (identifier->Id() != step.Id()) continue;
        if (const auto item = identifier->GetComponent<VekTutorialItem>()) return item;
        // Only the first identifier with this id counts; if it carries no item, the step's target
        // is tried next.
        break;
    }
    return step.Target() ? step.Target()->GetComponent<VekTutorialItem>() : nullptr;
}

}  // namespace

void VekTutorialItemDefinition::Describe(Engine::TypeOf<VekTutorialItemDefinition>& type) {
    type.Field("id", &VekTutorialItemDefinition::id)
        .Field("tutorialItem", &VekTutorialItemDefinition::tutorialItem)
        .Field("isEnabled", &VekTutorialItemDefinition::isEnabled)
        .Field("isAutoHandled", &VekTutorialItemDefinition::isAutoHandled)
        .Field("target", &VekTutorialItemDefinition::target)
        .Field("pnlInfoPoint", &VekTutorialItemDefinition::pnlInfoPoint)
        .Field("indicatorPoint", &VekTutorialItemDefinition::indicatorPoint);
}

void VekTutorialController::Describe(Engine::TypeOf<VekTutorialController>& type) {
    type.Field("tutorialItemDefinitions", &VekTutorialController::tutorialItemDefinitions)
        .Field("pnlInfo", &VekTutorialController::pnlInfo)
        .Field("btnOk", &VekTutorialController::btnOk)
        .Field("btnQuit", &VekTutorialController::btnQuit)
        .Field("txtInfo", &VekTutorialController::txtInfo)
        .Field("txtTitle", &VekTutorialController::txtTitle)
        .Field("indicator", &VekTutorialController::indicator)
        .Operation("Close", &VekTutorialController::Close)
        .Operation("Open", &VekTutorialController::Open)
        .Operation("SetInitialInfoText", &VekTutorialController::SetInitialInfoText)
        .Operation("SetLastInfoText", &VekTutorialController::SetLastInfoText)
        .Operation("SetTitleText", &VekTutorialController::SetTitleText);
}

void VekTutorialController::Close() {
    // An item that completes later must not start the next step of a tutorial that is closed.
    completion.End();
    indicator->GetSceneObject().SetActive(false);
    // The next Open reads the panel's parent again, so the panel must be back under its own by
    // then, not under a step's point.
    MoveTo(*pnlInfo, initialInfoPanelParent);
    btnOk->GetSceneObject().SetActive(true);
    GetSceneObject().SetActive(false);
}

void VekTutorialController::Open() {
    btnOk->Clicked().Clear();
    btnQuit->Clicked().Clear();
    completion.End();
    currentItem = nullptr;
    currentItemDefinition = nullptr;
    // The first press of OK raises this to 0, the first step.
    index = -1;
    initialInfoPanelParent = pnlInfo->Parent();
    btnOk->Clicked().Subscribe(this, &VekTutorialController::Advance);
    btnQuit->Clicked().Subscribe(this, &VekTutorialController::Close);
}

void VekTutorialController::OnFrame() {
    const Engine::Touch* touch = Engine::Input::FirstTouch();
    const Ref<Engine::RectTransform> target = CurrentItemTarget();
    if (!touch || !target || !currentItemDefinition->IsAutoHandled()) return;

    if (!isWaitingForTouchEnd && touch->phase == Engine::TouchPhase::Began) {
        // Only the start of the touch is tested against the target; once it began inside, lifting
        // the finger anywhere completes the item.
        isWaitingForTouchEnd = target->ContainsScreenPoint(Engine::Input::MousePosition());
        if (!isWaitingForTouchEnd) btnQuit->Click();
    } else if (isWaitingForTouchEnd && touch->phase == Engine::TouchPhase::Ended) {
        // Cleared before Complete, which may advance to the next step at once.
        isWaitingForTouchEnd = false;
        currentItem->Complete();
    }
}

Ref<Engine::RectTransform> VekTutorialController::CurrentItemTarget() const {
    if (!currentItemDefinition || !currentItem) return {};
    return currentItemDefinition->Target() ? currentItemDefinition->Target() : currentItem->Target();
}

void VekTutorialController::Advance() {
    completion.End();
    isWaitingForTouchEnd = false;
    const auto count = std::ssize(tutorialItemDefinitions);
    while (++index < count) {
        const VekTutorialItemDefinition& step = tutorialItemDefinitions[index];
        if (!step.IsEnabled()) continue;
        currentItem = FindItem(step);
        if (!currentItem) return;
        if (currentItem->IsEnabled()) return Begin(step);
    }
    // With 3 steps, running out of them leaves index at 3, the closing page; the next OK makes it
    // 4 and closes.
    if (index > count) return Close();
    ShowControlsOfStep(false);
    txtInfo->SetValue(lastInfoText);
}

void VekTutorialController::Begin(const VekTutorialItemDefinition& step) {
    // Points into tutorialItemDefinitions, so the list must not change while the tutorial runs.
    currentItemDefinition = &step;
    ShowControlsOfStep(true);
    MoveTo(*indicator, step.IndicatorPoint());
    MoveTo(*pnlInfo, step.InfoPanelPoint());

    const int begun = index;
    // Subscribed before Execute, or a completion inside it would be missed. Such a completion runs
    // Advance within this call and moves index, say from 1 to 2, which the comparison with begun
    // reveals.
    completion = currentItem->OnCompleted.Subscribe(this, &VekTutorialController::Advance);
    currentItem->Execute();
    // An item that completes as it starts has put the next page up already.
    if (index == begun && currentItem) txtInfo->SetValue(currentItem->Text());
}

void VekTutorialController::ShowControlsOfStep(bool isStep) {
    // OK also calls Advance, so it is hidden while the item's completion is what moves the
    // tutorial on.
    btnOk->GetSceneObject().SetActive(!isStep);
    indicator->GetSceneObject().SetActive(isStep);
}

}  // namespace Vekora::UI
