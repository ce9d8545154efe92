#pragma once

#include <functional>
#include <string>

#include "engine/types/codec.h"

namespace Engine {

class SceneObject;

/// A call that data has bound to a public operation, as the click of a button is:
///
///     { "target": "#Shop", "call": "UpgradeSpeed" }      { "target": "#Hint", "call": "SetActive", "argument": false }
///
/// The operation is that of the target's first component that lists it, or else of the scene object itself.
class Call {
public:
    Call() = default;
    /// An unknown operation, or an argument that does not fit it, is a `JsonError`.
    Call(SceneObject& object, std::string_view operation, const Json& argument, Reader& reader);

    /// Does nothing once the target is destroyed.
    void operator()() const {
        if (target) invoke(*target);
    }

private:
    friend struct Codec<Call>;

    Ref<Object> target;
    std::function<void(Object&)> invoke;
};

template <>
struct Codec<Call> {
    static void Read(Call& call, const Json& json, Reader& reader);
    static Json Write(const Call&, Writer&) { return {}; }
    static void Copy(Call& call, const Call& original, const Remap& remap);
};

}  // namespace Engine
