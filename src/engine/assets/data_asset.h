#pragma once

#include <string>
#include <vector>

#include "engine/object/object.h"
#include "engine/object/roster.h"
#include "engine/types/describe.h"

namespace Engine {

/// An object outside every scene: a resource, or something that code made with `CreateAsset`. It lasts until it is
/// destroyed or the run ends, so a component that makes one hands it to `DestroyWith`.
class DataAsset : public Object {
public:
    static void Describe(TypeOf<DataAsset>& type);

protected:
    DataAsset() = default;

    /// When it has been created or loaded. Every stored field is set.
    virtual void OnCreated() {}
    /// When it is destroyed, at the latest as the run ends.
    virtual void OnUnloaded() {}
    /// In editor mode only, before `OnCreated`.
    virtual void OnEditorValidate() {}

private:
    friend class Assets;

    void Dismantle() final;

    RosterPlace amongLoaded;
};

/// A resource that is only text: a ".txt" file, or a ".json" file that is neither an asset nor a template.
class TextAsset final : public DataAsset {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

private:
    std::string text;
};

/// The assets that are in memory.
class Assets {
public:
    /// In the order they were created or loaded.
    template <class T>
    static std::vector<Ref<T>> Loaded() {
        std::vector<Ref<T>> all;
        All().ForEach([&all](DataAsset& asset) {
            if (T* wanted = dynamic_cast<T*>(&asset)) all.emplace_back(wanted);
        });
        return all;
    }

    /// The factory for a type that is known only at run time.
    static Ref<DataAsset> Create(const Type& type, std::string name = {});

    /// The two halves of `Create`, for loaders, which fill the asset in between. A loader that cannot destroys it.
    /// `source` is what the identity number is worked out from, when it is not empty.
    static DataAsset& Begin(const Type& type, std::string name, std::string_view source);
    static void Finish(DataAsset& asset);

private:
    friend class DataAsset;

    static Roster<DataAsset>& All();
};

template <class T>
Ref<T> CreateAsset(std::string name = {}) {
    return static_cast<T*>(Assets::Create(TypeFor<T>(), std::move(name)).Get());
}

}  // namespace Engine
