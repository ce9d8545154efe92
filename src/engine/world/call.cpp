/*
 * A call from data is resolved once, when it is read: the name is looked up and the argument
 * bound, so that later calls just run the stored function on the target.
 */
#include "engine/world/call.h"

#include <fmt/format.h>

#include "engine/world/scene_object.h"

namespace Engine {

Call::Call(SceneObject& object, std::string_view operation, const Json& argument, Reader& reader) {
    std::vector<Object*> candidates(object.Components().begin(), object.Components().end());
    // The object goes last because the first match wins, which lets a component's operation hide
    // one of the same name on the object.
    candidates.push_back(&object);
    for (Object* candidate : candidates) {
        if (const Operation* found = candidate->GetType().FindOperation(operation)) {
            target = candidate;
            // Binding converts the argument now, so a bad one fails at loading and not at the
            // call.
            invoke = JsonError::Within("argument", [&] { return found->bind(argument, reader); });
            return;
        }
    }
    throw JsonError(fmt::format("nothing on \"{}\" has the operation \"{}\"", object.Name(), operation));
}

void Codec<Call>::Read(Call& call, const Json& json, Reader& reader) {
    json.ExpectOnly({"target", "call", "argument"});
    Ref<SceneObject> target;
    Codec<Ref<SceneObject>>::Read(target, json.At("target"), reader);
    if (!target) throw JsonError("the call has no target");
    const Json* argument = json.Find("argument");
    call = Call(*target, json.At("call").AsText(), argument ? *argument : Json(), reader);
}

void Codec<Call>::Copy(Call& call, const Call& original, const Remap& remap) {
    Codec<Ref<Object>>::Copy(call.target, original.target, remap);
    // The function can be shared because it receives its target as a parameter.
    call.invoke = original.invoke;
}

}  // namespace Engine
