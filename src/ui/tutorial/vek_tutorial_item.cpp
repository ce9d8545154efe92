/*
 * Turns the start and the end of a tutorial item into two flags and two events, and connects
 * handlers to those events. `Execute` and `Complete` change the flags before they raise, so a
 * listener that queries the item already sees its new state. A handler subscribes to both events
 * as it becomes ready and keeps the subscriptions in a set, which its destruction clears.
 */
#include "ui/tutorial/vek_tutorial_item.h"

namespace Vekora::UI {

void VekTutorialItemIdentifier::Describe(Engine::TypeOf<VekTutorialItemIdentifier>& type) {
    type.Field("id", &VekTutorialItemIdentifier::id);
}

void VekTutorialItem::Describe(Engine::TypeOf<VekTutorialItem>& type) {
    type.Field("isEnabled", &VekTutorialItem::isEnabled)
        .Field("identifier", &VekTutorialItem::identifier)
        .Field("target", &VekTutorialItem::target)
        .Operation("SetText", &VekTutorialItem::SetText)
        .Operation("Complete", &VekTutorialItem::Complete)
        .Operation("Execute", &VekTutorialItem::Execute);
}

Engine::Ref<VekTutorialItemIdentifier> VekTutorialItem::Identifier() {
    // A lookup that finds nothing is repeated on the next call; one that succeeds is kept.
    if (!identifier) identifier = GetComponent<VekTutorialItemIdentifier>();
    return identifier;
}

void VekTutorialItem::Complete() {
    isCompleted = true;
    isRunning = false;
    InvokeOnCompleted();
}

void VekTutorialItem::Execute() {
    isCompleted = false;
    isRunning = true;
    InvokeOnStarted();
}

void VekTutorialItemHandlerBase::Describe(Engine::TypeOf<VekTutorialItemHandlerBase>& type) {
    type.Abstract().Field("tutorialItem", &VekTutorialItemHandlerBase::tutorialItem);
}

Engine::Ref<VekTutorialItem> VekTutorialItemHandlerBase::TutorialItem() {
    if (!tutorialItem) tutorialItem = GetComponent<VekTutorialItem>();
    return tutorialItem;
}

void VekTutorialItemHandlerBase::OnReady() {
    // An item must be set or sit on the same object by now, since the result is used without a
    // test.
    handlers.Add(TutorialItem()->OnCompleted.Subscribe(this, &VekTutorialItemHandlerBase::WhenCompleted));
    handlers.Add(TutorialItem()->OnStarted.Subscribe(this, &VekTutorialItemHandlerBase::WhenStarted));
}

}  // namespace Vekora::UI
