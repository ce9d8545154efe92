#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "engine/types/codec.h"

namespace Engine {
class SceneObject;
}

namespace Engine::Detail {

/// Reads scene, template and asset files: every key must be a stored field, and every reference must resolve. The
/// forms of a reference are described in docs/scenes.md.
class AuthoredReader final : public Reader {
public:
    /// References that begin with "#" start from `referrer` and may reach into the hierarchies of `roots`.
    explicit AuthoredReader(SceneObject* referrer = nullptr, std::span<SceneObject* const> roots = {})
        : referrer(referrer), roots(roots) {}

    /// Sets the object's stored fields from every member but "type".
    void Fill(Object& object, const Json& json);

    void ReadRecord(const Type& type, void* instance, const Json& json) override;
    Ref<Object> ReadReference(const Json& json, const Wanted& wanted) override;
    bool IsAuthored() const override { return true; }

private:
    SceneObject& FindObject(std::string_view path) const;
    SceneObject& FindNearest(std::string_view name) const;

    SceneObject* referrer;
    std::span<SceneObject* const> roots;
};

/// The type that the member "type" names.
const Type& TypeNamedBy(const Json& json);

/// The first child of that name; null when there is none.
SceneObject* FindChild(const SceneObject& parent, std::string_view name);

/// Runs `read`, and puts `place` (a file, and perhaps where in it) before the description of an error that leaves it.
void InFile(std::string_view place, const std::function<void()>& read);

}  // namespace Engine::Detail
