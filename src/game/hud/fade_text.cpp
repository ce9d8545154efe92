#include "game/hud/fade_text.h"

#include <cmath>
#include <numbers>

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
    SetAlphaOne();
    anim->Play();
}

void FadeText::SetValue(const std::string& text, float /*duration*/) {
    transform->GetComponent<Engine::Text>()->SetValue(text);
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
    type.Field("fanAngle", &GainTextFlight::fanAngle)
        .Field("startRadius", &GainTextFlight::startRadius)
        .Field("speed", &GainTextFlight::speed);
}

void GainTextFlight::OnCreated() {
    // Steps of the golden ratio spread as evenly as any sequence can, as the seeds of a sunflower do.
    static Engine::PerRun<float> placeInFan;
    *placeInFan = std::fmod(*placeInFan + std::numbers::phi_v<float>, 1.0f);
    direction =
        Engine::AngleAxis(Engine::Lerp(-fanAngle, fanAngle, *placeInFan), Engine::WorldForward) * Engine::WorldUp;
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() + direction * startRadius);
}

void GainTextFlight::OnLateFrame() {
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() + direction * speed * Engine::Time::Delta());
}

}  // namespace Vekora::Brisko
