#pragma once

#include "engine/assets/data_asset.h"
#include "engine/world/world.h"

namespace Engine {

/// A hierarchy of scene objects that is in no scene and is there to be copied.
class Template final : public DataAsset {
public:
    /// Its components can be looked at; none of their hooks ever runs.
    SceneObject& Root() const { return *root; }
    /// Takes over a dormant hierarchy.
    void SetRoot(SceneObject& value) {
        root = value;
        DestroyWith(*this, root);
    }

private:
    Ref<SceneObject> root;
};

inline Ref<SceneObject> Instantiate(const Template& original, const Ref<Transform>& parent = {}) {
    return Instantiate(original.Root(), parent);
}
inline Ref<SceneObject> Instantiate(const Template& original, Vector3 position, Quaternion rotation) {
    return Instantiate(original.Root(), position, rotation);
}

}  // namespace Engine
