#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_player.h"

namespace Engine {

enum class AnimatorParameterType { Float, Integer, Bool, Trigger };
void Describe(TypeOf<AnimatorParameterType>& type);

struct AnimatorParameter {
    static void Describe(TypeOf<AnimatorParameter>& type);

    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    double value = 0;  ///< 0 or 1 for a flag or a trigger.
    int id = 0;
};

struct AnimatorState {
    static void Describe(TypeOf<AnimatorState>& type);

    std::string name;
    Ref<AnimationClip> clip;  ///< Without one the object is at rest.
    float speed = 1;
    std::string speedParameter;  ///< When named, its value multiplies the speed.
};

/// Holds when the parameter passes each test that is given; without any, when it is set.
struct AnimatorCondition {
    static void Describe(TypeOf<AnimatorCondition>& type);

    std::string parameter;
    std::optional<float> equals, above, below;
};

struct AnimatorTransition {
    static void Describe(TypeOf<AnimatorTransition>& type);

    std::string from;  ///< Empty for every state but the one it leads to.
    std::string to;
    std::vector<AnimatorCondition> when;
    bool atEnd = false;  ///< Waits until the clip has been played through once.
    float fade = 0.15f;  ///< Seconds.
};

/// A state machine of clips that code steers through named parameters. It starts in its first state, and in each frame
/// takes the first transition whose conditions hold, which uses up the triggers among them.
class Animator final : public ClipPlayer {
public:
    /// A parameter by its name or by its id. Using one that the animator does not have logs a warning, once.
    struct Id {
        Id(int number) : number(number) {}
        Id(const char* name) : number(NameToId(name)), name(name) {}
        Id(const std::string& name) : Id(name.c_str()) {}

        int number;
        std::string_view name;
    };

    static void Describe(TypeOf<Animator>& type);
    /// The same for every animator.
    static int NameToId(std::string_view name);

    const std::vector<AnimatorParameter>& Parameters() const { return parameters; }
    void AddParameter(std::string name, AnimatorParameterType type);

    float GetFloat(Id id) const { return static_cast<float>(Get(id)); }
    void SetFloat(Id id, float value) { Set(id, value); }
    int GetInteger(Id id) const { return Truncate(Get(id)); }
    void SetInteger(Id id, int value) { Set(id, value); }
    /// Also tells whether a trigger is set.
    bool GetBool(Id id) const { return Get(id) != 0; }
    void SetBool(Id id, bool value) { Set(id, value ? 1 : 0); }
    /// It stays set until a transition uses it.
    void SetTrigger(Id id) { Set(id, 1); }
    void ResetTrigger(Id id) { Set(id, 0); }

    /// Empty without states.
    std::string_view StateName() const {
        return states.empty() ? std::string_view() : std::string_view(states[state].name);
    }

private:
    /// A transition's names as places in the lists.
    struct Link {
        std::optional<std::size_t> from;
        std::size_t to;
        std::vector<std::size_t> parameters;
    };

    void SetParameters(std::vector<AnimatorParameter> value);
    void SetStates(std::vector<AnimatorState> value);
    void SetTransitions(std::vector<AnimatorTransition> value);

    std::optional<std::size_t> Find(Id id) const;
    double Get(Id id) const;
    void Set(Id id, double value);

    void OnActivated() override;
    void ChooseClips() override;
    bool IsOpen(const AnimatorTransition& transition, const Link& link) const;
    void Enter(std::size_t index, float fadeSeconds);

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<Link> links;
    std::size_t state = 0;
    std::optional<std::size_t> speedParameter;
    mutable std::vector<int> warnedOf;
};

}  // namespace Engine
