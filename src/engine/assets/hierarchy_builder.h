#pragma once

#include <vector>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"

/// Turns scene and template files into dormant hierarchies with every field set. The format is described in
/// docs/scenes.md. A failure leaves nothing behind, and its description names the file and the place.
namespace Engine::Detail {

std::vector<SceneObject*> BuildScene(const AuthoredFile& file);
void BuildTemplate(const AuthoredFile& file, Template& into);

}  // namespace Engine::Detail
