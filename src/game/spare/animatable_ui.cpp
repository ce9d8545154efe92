/*
 * Animates panels through two tweens, one for scale and one for position, and each new one kills
 * its predecessor of the same kind. The base records the panel's starting values in OnCreated and
 * raises events; PopUI answers them by scaling to the starting size on enter and to zero on exit.
 * FinishExit hangs on the exit's tween, so killing that tween cancels it, while completing the
 * tween runs it.
 */
#include "game/spare/animatable_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace Vekora::Brisko {

using Engine::RectTransform;
using Engine::Vector2;

void Describe(Engine::TypeOf<AnimatableUIBase::Axis>& type) {
    using Axis = AnimatableUIBase::Axis;
    type.Value("right", Axis::right).Value("up", Axis::up).Value("left", Axis::left).Value("down", Axis::down);
}

void AnimatableUIBase::Describe(Engine::TypeOf<AnimatableUIBase>& type) {
    type.Abstract()
        .Field("time", &AnimatableUIBase::time)
        .Operation("PlayEnterAnimation", &AnimatableUIBase::PlayEnterAnimation)
        .Operation("PlayExitAnimation", &AnimatableUIBase::PlayExitAnimation)
        .Operation("PlayInstantExitAnimation", &AnimatableUIBase::PlayInstantExitAnimation);
}

void AnimatableUIBase::OnCreated() {
    rectTransform = GetComponent<RectTransform>();
    initialPosition = rectTransform->AnchoredPosition();
    initialRotation = rectTransform->EulerAngles();
    initialScale = rectTransform->LocalScale();
    initialDeltaScale = rectTransform->SizeDelta();
}

void AnimatableUIBase::ScaleAnimation(Vector2 scale, float seconds, std::function<void()> action) {
    scaling.Kill();  // With its action, which belonged to an animation that is over.
    scaling = Engine::Tweens::Scale(GetTransform(), {scale, 0}, seconds);
    if (action) scaling.OnComplete(std::move(action));
}

void AnimatableUIBase::MoveAnimation(Vector2 move) { MoveTo(move, 1); }
void AnimatableUIBase::ResetMoveAnimation(float seconds) { MoveTo(initialPosition, seconds); }

void AnimatableUIBase::MoveAnimationOneUnit(Axis axis, float seconds) {
    const int along = axis == Axis::right || axis == Axis::left ? 0 : 1;
    // The goal is an anchored coordinate, not an offset. For a size of 300 by 200, left gives x
    // -300 and up gives y 200, and a second call in the same direction moves nothing.
    const float goal = axis == Axis::right || axis == Axis::up ? initialDeltaScale[along] : -initialDeltaScale[along];
    RectTransform& rect = *rectTransform;
    const auto set = [&rect, along](float value) {
        // Read anew at each step, so the coordinate across the axis keeps whatever value it has by
        // then.
        Vector2 position = rect.AnchoredPosition();
        position[along] = value;
        rect.SetAnchoredPosition(position);
    };
    moving.Kill();
    moving = Engine::Tweens::To(rect, [&rect, along] { return rect.AnchoredPosition()[along]; }, set, goal, seconds);
}

void AnimatableUIBase::MoveTo(Vector2 position, float seconds) {
    moving.Kill();
    moving = Engine::Tweens::To(*rectTransform, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                                position, seconds);
}

void PopUI::Describe(Engine::TypeOf<PopUI>& type) {
    type.Base<AnimatableUIBase>().Field("isDestroyAfterExit", &PopUI::isDestroyAfterExit);
}

void PopUI::OnCreated() {
    AnimatableUIBase::OnCreated();
    eventTrigger = GetComponent<Engine::EventTrigger>();
    if (eventTrigger) eventTrigger->SetEnabled(false);
    OnEnterAnimation.Subscribe(this, [this] {
        // During an exit this kills the exit's tween and FinishExit with it, so a panel called
        // back in is not destroyed.
        ScaleAnimation(initialScale, Time());
        if (eventTrigger) enabling.Add(StartRoutine(EnableTriggerSoon()));
    });
    OnExitAnimation.Subscribe(this, [this] {
        ScaleAnimation({}, Time(), [self = Engine::Ref(this)] {
            if (self) self->FinishExit();
        });
        // Must follow ScaleAnimation, since only then does Scaling() return the exit's own tween.
        exiting = Scaling();
    });
}

void PopUI::PlayInstantExitAnimation() {
    // Must come first: ScaleAnimation kills the exit's tween, and FinishExit would be lost with
    // it.
    exiting.Complete();
    ScaleAnimation({}, 0);
}

Engine::Routine PopUI::EnableTriggerSoon() {
    // At the default time of 0.3 s the trigger comes on after 0.09 s, while the panel is still
    // growing.
    co_await Engine::Delay(Time() * 0.3f);
    eventTrigger->SetEnabled(true);
}

void PopUI::FinishExit() {
    if (isDestroyAfterExit) {
        const Engine::Ref<Engine::Transform> parent = GetTransform().Parent();
        Engine::Destroy(parent ? parent->GetSceneObject() : GetSceneObject());
    }
    if (eventTrigger) eventTrigger->SetEnabled(false);
    enabling.Clear();  // Ended early by an instant exit, it may come before the enter has turned the trigger on.
}

}  // namespace Vekora::Brisko
