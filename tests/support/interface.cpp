/*
 * Finds interface objects by a path of names and tells where and whether they show. The other
 * public functions go through Element, so they share its preference for active objects and its
 * exception for an unknown path.
 */
#include "support/interface.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/ui/placement.h"
#include "engine/ui/text.h"
#include "engine/world/world.h"

namespace Testing {

using namespace Engine;

namespace {

bool Fits(const Ref<Transform>& transform, std::string_view path) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    // "Shop/Speed/Price" checks Price here, then Speed and Shop up the parents.
    const std::size_t slash = path.rfind('/');
    if (!transform || transform->Name() != path.substr(slash + 1)) return false;
    return slash == path.npos || Fits(transform->Parent(), path.substr(0, slash));
}

}  // namespace

SceneObject& Element(std::string_view path) {
    Ref<SceneObject> found;
    const auto take = [&](SceneObject& object) {
        if (Fits(object.GetTransform(), path)) found = object;
        return bool(found);
    };
    // The second pass runs only if no active object fits.
    if (World::VisitUntil(Search::ActiveOnly, take) || World::VisitUntil(Search::IncludeInactive, take)) return *found;
    throw std::invalid_argument(fmt::format("There is no object \"{}\"", path));
}

Vector2 CenterOf(std::string_view path) {
    return Detail::Placement::Of(Element(path).GetTransform()).ScreenRect().Center();
}

void TapOn(Sandbox& sandbox, std::string_view path) { sandbox.TapAt(CenterOf(path)); }

std::string Label(std::string_view path) {
    return Element(path).GetComponentInChildren<Text>(Search::IncludeInactive)->Value();
}

bool IsShown(std::string_view path) {
    const SceneObject& element = Element(path);
    const auto placed = Detail::Placement::Of(element.GetTransform());
    return element.IsActive() && placed.isOnCanvas && placed.isShown && placed.tint.a >= placed.FaintestAlpha;
}

}  // namespace Testing
