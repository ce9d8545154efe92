#include "engine/animation/animator.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "engine/log/log.h"

namespace Engine {
namespace {

template <class Item>
std::size_t PlaceOf(const std::vector<Item>& items, const std::string& name, std::string_view kind) {
    const auto found = std::ranges::find(items, name, &Item::name);
    if (found == items.end()) throw JsonError(fmt::format("no {} \"{}\" is listed before this", kind, name));
    return static_cast<std::size_t>(found - items.begin());
}

bool Holds(const AnimatorCondition& condition, float value) {
    const auto& [name, equals, above, below] = condition;
    if (!equals && !above && !below) return value != 0;
    return (!equals || value == *equals) && (!above || value > *above) && (!below || value < *below);
}

}  // namespace

void Describe(TypeOf<AnimatorParameterType>& type) {
    using enum AnimatorParameterType;
    type.Value("Float", Float).Value("Integer", Integer).Value("Bool", Bool).Value("Trigger", Trigger);
}

void AnimatorParameter::Describe(TypeOf<AnimatorParameter>& type) {
    type.Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::type)
        .Property(
            "value", [](const AnimatorParameter& parameter) { return static_cast<float>(parameter.value); },
            [](AnimatorParameter& parameter, float value) { parameter.value = value; });
}

void AnimatorState::Describe(TypeOf<AnimatorState>& type) {
    type.Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("speed", &AnimatorState::speed)
        .Field("speedParameter", &AnimatorState::speedParameter);
}

void AnimatorCondition::Describe(TypeOf<AnimatorCondition>& type) {
    type.Field("parameter", &AnimatorCondition::parameter)
        .Field("equals", &AnimatorCondition::equals)
        .Field("above", &AnimatorCondition::above)
        .Field("below", &AnimatorCondition::below);
}

void AnimatorTransition::Describe(TypeOf<AnimatorTransition>& type) {
    type.Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("when", &AnimatorTransition::when)
        .Field("atEnd", &AnimatorTransition::atEnd)
        .Field("fade", &AnimatorTransition::fade);
}

void Animator::Describe(TypeOf<Animator>& type) {
    type.Base<ClipPlayer>()
        .Property("parameters", &Animator::parameters, &Animator::SetParameters)
        .Property("states", &Animator::states, &Animator::SetStates)
        .Property("transitions", &Animator::transitions, &Animator::SetTransitions);
}

int Animator::NameToId(std::string_view name) { return static_cast<int>(std::hash<std::string_view>()(name)); }

void Animator::AddParameter(std::string name, AnimatorParameterType type) {
    const int id = NameToId(name);
    parameters.push_back({std::move(name), type, 0, id});
}

// Each list refers to those before it, so setting one checks the later ones again.

void Animator::SetParameters(std::vector<AnimatorParameter> value) {
    parameters = std::move(value);
    for (AnimatorParameter& parameter : parameters) parameter.id = NameToId(parameter.name);
    SetStates(std::move(states));
}

void Animator::SetStates(std::vector<AnimatorState> value) {
    states = std::move(value);
    for (const AnimatorState& each : states) {
        if (!each.speedParameter.empty()) PlaceOf(parameters, each.speedParameter, "parameter");
    }
    SetTransitions(std::move(transitions));
}

void Animator::SetTransitions(std::vector<AnimatorTransition> value) {
    transitions = std::move(value);
    links.clear();
    for (const AnimatorTransition& transition : transitions) {
        JsonError::Within(links.size(), [&] {
            Link link{{}, PlaceOf(states, transition.to, "state"), {}};
            if (!transition.from.empty()) link.from = PlaceOf(states, transition.from, "state");
            for (const AnimatorCondition& condition : transition.when) {
                link.parameters.push_back(PlaceOf(parameters, condition.parameter, "parameter"));
            }
            links.push_back(std::move(link));
        });
    }
}

std::optional<std::size_t> Animator::Find(Id id) const {
    const auto found = std::ranges::find(parameters, id.number, &AnimatorParameter::id);
    if (found != parameters.end()) return found - parameters.begin();
    if (std::ranges::find(warnedOf, id.number) == warnedOf.end()) {
        warnedOf.push_back(id.number);
        const std::string what = id.name.empty() ? fmt::format("with the id {}", id.number) : std::string(id.name);
        Log::Warning("The animator has no parameter " + what, this);
    }
    return {};
}

double Animator::Get(Id id) const {
    const auto place = Find(id);
    return place ? parameters[*place].value : 0;
}

void Animator::Set(Id id, double value) {
    if (const auto place = Find(id)) parameters[*place].value = value;
}

void Animator::OnActivated() {
    ClipPlayer::OnActivated();
    if (!states.empty() && !CurrentState()) Enter(0, 0);
}

void Animator::ChooseClips() {
    if (!CurrentState()) return;
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (!IsOpen(transitions[i], links[i])) continue;
        for (const std::size_t place : links[i].parameters) {
            if (parameters[place].type == AnimatorParameterType::Trigger) parameters[place].value = 0;
        }
        Enter(links[i].to, transitions[i].fade);
        break;
    }
    const double factor = speedParameter ? parameters[*speedParameter].value : 1;
    CurrentState()->SetSpeed(states[state].speed * static_cast<float>(factor));
}

bool Animator::IsOpen(const AnimatorTransition& transition, const Link& link) const {
    if (link.from ? *link.from != state : link.to == state) return false;
    if (transition.atEnd && CurrentState()->Progress() < 1) return false;
    for (std::size_t i = 0; i < transition.when.size(); ++i) {
        if (!Holds(transition.when[i], static_cast<float>(parameters[link.parameters[i]].value))) return false;
    }
    return true;
}

void Animator::Enter(std::size_t index, float fadeSeconds) {
    state = index;
    const AnimatorState& entered = states[index];
    speedParameter = entered.speedParameter.empty() ? std::nullopt : Find(entered.speedParameter);
    ClipState& next = *StateOf(entered.clip);
    if (entered.clip && !entered.clip->IsLooping()) Rewind(next);
    FadeTo(next, fadeSeconds);
}

}  // namespace Engine
