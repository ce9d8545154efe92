/*
 * Shows a gain as a text that fades by an animation clip and rises in a lane. FadeText resets its
 * opacity and starts the clip on activation. GainTextFlight chooses a lane once, when it is
 * created, from a count that the texts of a run share, and its late frames then move it at that
 * lane's speed.
 */
#include "game/hud/fade_text.h"

#include "engine/animation/clip_player.h"
#include "engine/object/per_run.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace Vekora::Brisko {

void FadeText::Describe(Engine::TypeOf<FadeText>& type) {
    type.Field("canvasGroup", &FadeText::canvasGroup)
        .Field("transform", &FadeText::transform)
        .Operation("SetAlphaZero", &FadeText::SetAlphaZero)
        .Operation("SetAlphaTransition", &FadeText::SetAlphaTransition)
        .Operation("SetAlphaOne", &FadeText::SetAlphaOne)
        .Operation("destroyThis", &FadeText::destroyThis);
}

void FadeText::OnActivated() {
    anim = GetComponent<Engine::ClipAnimation>();
    // Full opacity comes before the clip, so a text that is activated again does not start with
    // the alpha it had at the end.
    SetAlphaOne();
    anim->Play();
}

void FadeText::SetValue(const std::string& text, float /*duration*/) {
    transform->GetComponent<Engine::Text>()->SetValue(text);
    // Adds to the current position, so a second call lifts the text again.
    transform->Translate(Engine::WorldUp, Engine::Space::World);
}

void FadeText::SetAlphaZero() {
    canvasGroup->SetAlpha(0);
    destroyThis();
}

void FadeText::SetAlphaTransition() { canvasGroup->SetAlpha(0.5f); }
void FadeText::SetAlphaOne() { canvasGroup->SetAlpha(1); }
void FadeText::destroyThis() { Engine::Destroy(transform->Parent()->GetSceneObject()); }

void GainTextFlight::Describe(Engine::TypeOf<GainTextFlight>& type) {
    type.Field("calm", &GainTextFlight::calm).Field("rush", &GainTextFlight::rush);
}

void GainTextFlight::Lanes::Describe(Engine::TypeOf<Lanes>& type) {
    type.Field("starts", &Lanes::starts).Field("speed", &Lanes::speed);
}

void GainTextFlight::OnCreated() {
    struct Traffic {
        std::size_t count = 0;
        std::int64_t latestFrame = -1;
    };
    // Static, so one text can tell how recently another was created.
    static Engine::PerRun<Traffic> traffic;

    // If the latest text came in frame 100, one in frame 100 or 101 gets the rush lanes, and one
    // in frame 102 the calm ones.
    const Lanes& lanes = Engine::Time::FrameCount() - traffic->latestFrame <= 1 ? rush : calm;
    traffic->latestFrame = Engine::Time::FrameCount();
    speed = lanes.speed;
    // With three starts, counts 0, 1, 2, 3 give lanes 0, 1, 2, 0. Both sets advance the same
    // count. The test for empty also prevents a remainder by zero, and such a text starts where it
    // stands.
    if (!lanes.starts.empty()) Move(lanes.starts[traffic->count++ % lanes.starts.size()]);
}

void GainTextFlight::Move(Engine::Vector2 distance) {
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() + Engine::Vector3(distance, 0));
}

}  // namespace Vekora::Brisko
