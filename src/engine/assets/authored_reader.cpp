/*
 * Turns the JSON of authored files into field values on live objects. Fill gives each member to
 * the object's type and hands this reader along for the records and references inside. A reference
 * is resolved in two stages: first to an inline asset, a scene object or a resource, then to the
 * part of it that the field accepts. What goes wrong is thrown, and InFile puts the place in front
 * as the error passes outwards.
 */
#include "engine/assets/authored_reader.h"

#include <map>
#include <ranges>

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/object/per_run.h"
#include "engine/types/type_registry.h"
#include "engine/world/transform.h"

namespace Engine::Detail {
namespace {

/// Assets written out where they are used, by their text: loading a scene again makes none anew.
PerRun<std::map<std::string, Ref<DataAsset>>> inlineAssets;

// The JSON text is both the key of the cache and the source of the identity number, so equal
// descriptions share one asset. The asset enters the cache after Finish; if filling it throws, the
// entry stays empty and the next use starts again.
Ref<DataAsset> InlineAsset(const Json& json) {
    const std::string text = json.Dump();
    if (const Ref<DataAsset> known = (*inlineAssets)[text]) return known;
    const Type& type = TypeNamedBy(json);
    DataAsset& asset = Assets::Begin(type, std::string(type.Name()), text);
    try {
        AuthoredReader().Fill(asset, json);
    } catch (...) {
        // The asset was begun but not finished, so it is destroyed here before the error goes on.
        DestroyImmediately(asset);
        throw;
    }
    Assets::Finish(asset);
    return (*inlineAssets)[text] = asset;
}

/// The object itself, or the part of it that is wanted: a template stands for its root, a root for its components.
Object* WantedPartOf(Object& object, const Wanted& wanted) {
    // The order matters: a field that accepts a template gets the template itself, and one that
    // accepts a scene object gets the root. Components are tried last, and those of children are
    // not searched.
    if (wanted.accepts(object)) return &object;
    if (const auto* asTemplate = dynamic_cast<Template*>(&object)) return WantedPartOf(asTemplate->Root(), wanted);
    if (const auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
        for (Component* component : sceneObject->Components()) {
            if (wanted.accepts(*component)) return component;
        }
    }
    return nullptr;
}

SceneObject* ParentOf(const SceneObject& object) {
    const Ref<Transform> parent = object.GetTransform().Parent();
    return parent ? &parent->GetSceneObject() : nullptr;
}

/// The one object of that name in the hierarchies; null when there is none.
SceneObject* FindOnly(std::span<SceneObject* const> hierarchies, std::string_view name) {
    SceneObject* found = nullptr;
    for (SceneObject* top : hierarchies) {
        top->VisitUntil(Search::IncludeInactive, [&](SceneObject& object) {
            // The exchange yields the previous match: null for the first object of that name,
            // which is stored, and not null for a second, which throws.
            if (object.Name() == name && std::exchange(found, &object)) {
                throw JsonError(fmt::format("several objects are named \"{}\": give a longer path", name));
            }
            // False keeps the visit going after a match, as a second object of that name must
            // still be noticed.
            return false;
        });
    }
    return found;
}

}  // namespace

void AuthoredReader::Fill(Object& object, const Json& json) {
    for (const auto& [key, value] : json.AsObject()) {
        // ReadStored takes an untyped address, so the cast supplies that of the complete object,
        // which is what GetType describes. "type" is skipped because it names the type and is no
        // field.
        if (key != "type") object.GetType().ReadStored(dynamic_cast<void*>(&object), key, value, *this);
    }
}

void AuthoredReader::ReadRecord(const Type& type, void* instance, const Json& json) {
    // A record has no reserved key: here "type" is read as a field like the others.
    for (const auto& [key, value] : json.AsObject()) type.ReadStored(instance, key, value, *this);
}

Ref<Object> AuthoredReader::ReadReference(const Json& json, const Wanted& wanted) {
    Ref<Object> found;
    if (json.IsObject()) {
        found = InlineAsset(json);
    } else if (const std::string_view text = json.AsText(); text.starts_with('#')) {
        // The other two forms throw by themselves when they find nothing; a resource comes back
        // null, so it alone is checked below.
        found = FindObject(text.substr(1));
    } else {
        found = Resources::Load(text);
        if (!found) throw JsonError(fmt::format("there is no resource \"{}\"", text));
    }
    if (Object* part = WantedPartOf(*found, wanted)) return part;
    throw JsonError(fmt::format("\"{}\" is no {} and has none", found->Name(), DottedName(wanted.type)));
}

// The first name is looked up by FindNearest, while later names must be direct children. For
// "../Door/Handle" the walk goes from the referrer to its parent, then to the child "Door", then
// to its child "Handle". An empty path has no steps and gives the referrer itself.
SceneObject& AuthoredReader::FindObject(std::string_view path) const {
    if (!referrer) throw JsonError("an asset cannot refer to a scene object");
    SceneObject* object = referrer;
    for (bool isFirst = true; const auto range : std::views::split(path, '/')) {
        const std::string_view step(range.begin(), range.end());
        if (step == "..") {
            object = ParentOf(*object);
        } else {
            object = isFirst ? &FindNearest(step) : FindChild(*object, step);
        }
        if (!object) throw JsonError(fmt::format("there is no object \"{}\"", path));
        isFirst = false;
    }
    return *object;
}

SceneObject& AuthoredReader::FindNearest(std::string_view name) const {
    // The search widens from the referrer's own hierarchy to that of each ancestor, and the first
    // one with a match decides. The same name further out is therefore no conflict, but two
    // matches within the deciding hierarchy are an error.
    for (SceneObject* around = referrer; around; around = ParentOf(*around)) {
        if (SceneObject* found = FindOnly({&around, 1}, name)) return *found;
    }
    if (SceneObject* found = FindOnly(roots, name)) return *found;
    throw JsonError(fmt::format("there is no object \"{}\"", name));
}

const Type& TypeNamedBy(const Json& json) { return TypeRegistry::Current().Resolve(json.At("type").AsText()); }

SceneObject* FindChild(const SceneObject& parent, std::string_view name) {
    for (const Ref<Transform>& child : parent.GetTransform().Children()) {
        if (child->Name() == name) return &child->GetSceneObject();
    }
    return nullptr;
}

// Nested calls add their places from the inside out, so the outermost stands first: "a.json"
// around "Door" gives "a.json: Door: ...". Any standard exception leaves as a JsonError.
void InFile(std::string_view place, const std::function<void()>& read) {
    try {
        read();
    } catch (const std::exception& error) {
        throw JsonError(fmt::format("{}: {}", place, error.what()));
    }
}

}  // namespace Engine::Detail
