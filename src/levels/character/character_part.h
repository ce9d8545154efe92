#pragma once

#include "engine/world/scene_object.h"

namespace Vekora::Level::Character {

/// `kept` while that is alive. Otherwise it becomes the first `Part` on the object of `owner` or below it, if any.
template <class Part>
Engine::Ref<Part> FindPart(const Engine::Component& owner, Engine::Ref<Part>& kept) {
    if (!kept) kept = owner.GetComponent<Part>();
    if (!kept) kept = owner.GetSceneObject().GetComponentInChildren<Part>();
    return kept;
}

}  // namespace Vekora::Level::Character
