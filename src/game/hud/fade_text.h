#pragma once

#include <string>

#include "engine/world/behaviour.h"

namespace Engine {
class CanvasGroup;
class ClipAnimation;
}  // namespace Engine

namespace Vekora::Brisko {

/// The floating text of one gain. Its clip's events call the operations that fade and remove it.
class FadeText : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<FadeText>& type);

    /// The clip alone decides how long it shows, whatever the duration.
    void SetValue(const std::string& text, float duration);

    /// Also removes it.
    void SetAlphaZero();
    void SetAlphaTransition();
    void SetAlphaOne();
    void destroyThis();

private:
    void OnActivated() override;

    Engine::Ref<Engine::ClipAnimation> anim;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Transform> transform;  ///< Carries the text; its parent is the whole instance.
};

/// Sends a gain text up along a ray of its own. Each takes the widest gap that those before it have left in the fan,
/// so that even a hundred a second do not cover each other.
class GainTextFlight : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<GainTextFlight>& type);

private:
    void OnCreated() override;
    void OnLateFrame() override;

    float fanAngle = 50;     ///< Degrees to either side of straight up.
    float startRadius = 60;  ///< Canvas units from where it stands.
    float speed = 400;       ///< Canvas units a second.
    Engine::Vector3 direction;
};

}  // namespace Vekora::Brisko
