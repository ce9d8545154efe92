/*
 * Builds dormant object hierarchies from scene and template files. Add collects the layers of an
 * object, its templates and its own description, creates the object, and applies the layers from
 * the lowest up, calling itself for new children. Component fields are put off in a list of
 * pending work, which Finish reads once all objects exist. Until Finish hands the roots over, the
 * builder owns them and dismantles them if an error ends the work.
 */
#include "engine/assets/hierarchy_builder.h"

#include <ranges>

#include <fmt/format.h>

#include "engine/assets/authored_reader.h"
#include "engine/world/layers.h"
#include "engine/world/transform.h"

namespace Engine::Detail {
namespace {

// A missing key counts as an empty list, so callers can loop without a check. The empty list is
// static because a reference to it is returned.
const Json::Array& ListAt(const Json& json, std::string_view key) {
    static const Json::Array none;
    const Json* list = json.Find(key);
    return list ? JsonError::Within(key, [list]() -> const Json::Array& { return list->AsArray(); }) : none;
}

/// Builds in two passes, first every object and component and then their fields, so references may point anywhere.
class Builder {
public:
    Builder() = default;
    Builder(const Builder&) = delete;
    // Finish leaves this list empty. It still holds the roots when Add or Finish has thrown, and
    // then the unfinished hierarchies go with the builder.
    ~Builder() { Hierarchy::Dismantle(roots); }

    SceneObject& Add(const Json& json, const AuthoredFile& file, Transform* parent = nullptr) {
        const std::vector<Layer> layers = LayersOf(json, file);
        std::string name = "Object";
        const Type* transformType = &TypeFor<Transform>();
        // The name and the transform's type are needed to create the object, so they are gathered
        // from all layers beforehand. Higher layers come later and win: a template named "Crate"
        // used under the name "Big crate" gives "Big crate".
        for (const Layer& layer : layers) {
            InFile(layer.file->name, [&] {
                if (const Json* given = layer.json->Find("name")) name = given->AsText();
            });
            InFile(Place(*layer.file, name), [&] {
                for (const Json& component : ListAt(*layer.json, "components")) {
                    const Type& type = TypeNamedBy(component);
                    if (type.DerivesFrom(TypeFor<Transform>())) transformType = &type;
                }
            });
        }

        SceneObject& object = Hierarchy::CreateDormant(name, *transformType, parent);
        // Recorded before the limits are checked, so that the destructor also finds a root whose
        // check throws.
        if (!parent) roots.push_back(&object);
        // The count covers the whole build, the depth only the calls of Add that are still open. A
        // template with itself among its children would otherwise recurse without end; at depth 65
        // it stops here.
        if (++objectCount > MaxObjects || ++depth > MaxDepth) {
            throw JsonError(Place(file, name) + ": too many objects; does a template contain itself?");
        }
        for (const Layer& layer : layers) Apply(object, *layer.json, *layer.file);
        --depth;
        return object;
    }

    /// Sets the fields, and hands over the hierarchies.
    std::vector<SceneObject*> Finish() {
        // For one component the entries come lowest layer first, so higher ones overwrite. With a
        // speed of 2 in the template and 5 in the scene, the field is set twice and ends as 5.
        for (const Pending& entry : pending) {
            SceneObject& object = entry.component->GetSceneObject();
            InFile(fmt::format("{}: {}", Place(*entry.file, PathOf(object)), entry.component->GetType().Name()),
                   [&] { AuthoredReader(&object, roots).Fill(*entry.component, *entry.json); });
        }
        return std::exchange(roots, {});
    }

private:
    /// One description of an object. Those of its templates lie under its own.
    struct Layer {
        const Json* json;
        const AuthoredFile* file;
    };

    // The pointers lead into the parsed files, which must stay in place until Finish has read
    // them.
    struct Pending {
        Component* component;
        const Json* json;
        const AuthoredFile* file;
    };

    static constexpr int MaxDepth = 64;
    static constexpr int MaxObjects = 100'000;

    static std::string Place(const AuthoredFile& file, std::string_view object) {
        return fmt::format("{}: \"{}\"", file.name, object);
    }

    static std::string PathOf(const SceneObject& object) {
        const Ref<Transform> parent = object.GetTransform().Parent();
        return parent ? PathOf(parent->GetSceneObject()) + '/' + object.Name() : object.Name();
    }

    /// The lowest first.
    static std::vector<Layer> LayersOf(const Json& json, const AuthoredFile& file) {
        std::vector<Layer> layers{{&json, &file}};
        InFile(file.name, [&layers] {
            // Each turn looks at the lowest layer so far and puts its template below it. An object
            // based on "crate", which is based on "box", ends as box, crate, object.
            while (const Json* path = layers.front().json->Find("template")) {
                const AuthoredFile* base = FindAuthoredResource(path->AsText());
                const Json* object = base && base->json.IsObject() ? base->json.Find("object") : nullptr;
                if (!object) throw JsonError(fmt::format("there is no template \"{}\"", path->AsText()));
                // Templates based on each other in a circle would never end this loop, so it gives
                // up when a layer beyond the 64th is needed.
                if (layers.size() == MaxDepth) throw JsonError(path->Dump() + " is based on itself");
                layers.insert(layers.begin(), {object, base});
            }
        });
        return layers;
    }

    void Apply(SceneObject& object, const Json& json, const AuthoredFile& file) {
        std::vector<std::pair<const Json*, SceneObject*>> children;
        InFile(Place(file, PathOf(object)), [&] {
            ApplySettings(object, json);
            ApplyComponents(object, json, file);
            // All entries are matched before any child is added. Two new entries of the same name
            // thus become two children, instead of the second changing the first.
            for (const Json& child : ListAt(json, "children"))
                children.emplace_back(&child, FindEarlier(object, child));
        });
        // This runs outside InFile, because the nested calls name their own place and would
        // otherwise carry those of all their ancestors too.
        for (const auto& [child, earlier] : children) {
            if (earlier) {
                Apply(*earlier, *child, file);
            } else {
                Add(*child, file, &object.GetTransform());
            }
        }
    }

    static void ApplySettings(SceneObject& object, const Json& json) {
        json.ExpectOnly({"name", "template", "tag", "layer", "active", "position", "rotation", "scale", "components",
                         "children", "note"});
        AuthoredReader reader;
        for (const auto& [key, value] : json.AsObject()) {
            if (key == "position" || key == "rotation" || key == "scale") {
                // The field is read through the plain Transform type even if the object has a
                // derived one, which fits the address given here.
                TypeFor<Transform>().ReadStored(&object.GetTransform(), key, value, reader);
            }
            JsonError::Within(key, [&] {
                if (key == "tag") object.SetTag(value.AsText());
                if (key == "layer") object.SetLayer(Layers::Read(value));
                if (key == "active") object.SetActive(value.AsBool());
            });
        }
    }

    void ApplyComponents(SceneObject& object, const Json& json, const AuthoredFile& file) {
        std::vector<Component*> described;
        for (const Json& entry : ListAt(json, "components")) {
            const Type& type = TypeNamedBy(entry);
            const auto existing = std::ranges::find_if(object.Components(), [&](Component* component) {
                // Only the exact type matches, and a component already taken by an entry of this
                // list is passed over. Over an object with one component of a type, two entries of
                // that type change the first and add a second.
                return &component->GetType() == &type && std::ranges::count(described, component) == 0;
            });
            described.push_back(existing == object.Components().end() ? &*object.AddComponent(type) : *existing);
            pending.push_back({described.back(), &entry, &file});
        }
    }

    /// The descendant from a lower layer that an entry of "children" changes; null when the entry is a new child.
    static SceneObject* FindEarlier(SceneObject& object, const Json& entry) {
        const Json* name = entry.Find("name");
        // An entry with its own template is always a new child, even if a child of that name
        // exists.
        if (!name || entry.Find("template")) return nullptr;
        const std::string_view path = name->AsText();
        if (path.find('/') == std::string_view::npos) return FindChild(object, path);
        SceneObject* found = &object;
        // A path reaches a deeper descendant and can only change it. A missing step is an error,
        // whereas a plain name without a match makes a new child.
        for (const auto step : std::views::split(path, '/')) {
            found = FindChild(*found, {step.begin(), step.end()});
            if (!found) throw JsonError(fmt::format("there is no object \"{}\"", path));
        }
        return found;
    }

    std::vector<SceneObject*> roots;
    std::vector<Pending> pending;
    int depth = 0;
    int objectCount = 0;
};

}  // namespace

std::vector<SceneObject*> BuildScene(const AuthoredFile& file) {
    InFile(file.name, [&file] {
        file.json.ExpectOnly({"objects", "note"});
        // Asked for here because ListAt would take a missing list for an empty scene.
        file.json.At("objects").AsArray();
    });
    Builder builder;
    for (const Json& object : ListAt(file.json, "objects")) builder.Add(object, file);
    return builder.Finish();
}

void BuildTemplate(const AuthoredFile& file, Template& into) {
    InFile(file.name, [&file] { file.json.ExpectOnly({"object", "note"}); });
    Builder builder;
    // The root is set before Finish reads the fields, since a field may refer to this same
    // template by its path, and the reader then asks for its root.
    into.SetRoot(builder.Add(file.json.At("object"), file));
    // The returned list is not needed, as the template has its root, but the call also takes the
    // root from the builder, whose destructor would dismantle it.
    builder.Finish();
}

}  // namespace Engine::Detail
