#pragma once

#include <string>
#include <vector>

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

/// Lets a gain text rise in the next of a few lanes. Texts that come in a rush, frame after frame, have lanes of their
/// own, further apart and faster, so that even a hundred a second do not cover each other.
class GainTextFlight : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeOf<GainTextFlight>& type);

private:
    struct Lanes {
        static void Describe(Engine::TypeOf<Lanes>& type);

        std::vector<Engine::Vector2> starts;  ///< From where the object stands, in the units of the canvas.
        float speed = 0;                      ///< Those units a second.
    };

    void OnCreated() override;
    void OnLateFrame() override { Move({0, speed * Engine::Time::Delta()}); }
    void Move(Engine::Vector2 distance);

    Lanes calm, rush;
    float speed = 0;
};

}  // namespace Vekora::Brisko
