#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/ref.h"

namespace Engine {

class Type;
template <class T>
class TypeOf;

/// The root of everything the engine owns: scene objects, components and assets. Objects are made by the engine's
/// factories (`SceneObject::Create`, `AddComponent`, `CreateAsset`) and ended by `Destroy`.
class Object {
public:
    static void Describe(TypeOf<Object>& type);

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const Type& GetType() const { return *type; }

    /// The identity number. That of an asset from a file follows from its resource path and is the same in every
    /// run; every other object has a negative one that holds for this run only.
    std::int32_t Id() const { return id; }

    /// A component goes by the name of its scene object.
    const std::string& Name() const { return NameBearer().name; }
    void SetName(std::string value) { name = std::move(value); }

    /// Carried through saved files; the engine gives them no meaning.
    int HideFlags() const { return hideFlags; }
    void SetHideFlags(int value) { hideFlags = value; }

    /// False from the moment the object's destruction is complete. Its memory stays until the end of the frame.
    bool IsAlive() const { return lifetime.IsAlive(); }
    /// True from the first hook of the object's destruction on.
    bool IsBeingDestroyed() const { return isBeingDestroyed; }

protected:
    Object();

    void SetId(std::int32_t value) { id = value; }
    void MarkBeingDestroyed() { isBeingDestroyed = true; }
    /// The last step of destruction: every handle turns false and whatever was bound to the object ends.
    void Release();

private:
    friend class Lifetime;
    friend class Type;
    friend void DestroyImmediately(const Ref<Object>& object);
    friend void DestroyWith(Object& owner, const Ref<Object>& object);

    /// Runs the destruction hooks and releases the object together with everything that is part of it.
    virtual void Dismantle() = 0;
    virtual const Object& NameBearer() const { return *this; }

    Detail::Slot& slot;
    Lifetime lifetime;
    const Type* type = nullptr;
    std::int32_t id;
    int hideFlags = 0;
    bool isBeingDestroyed = false;
    std::string name;
    std::vector<Ref<Object>> dependents;
};

/// Destroys the object at the end of this frame, or of the frame in which `delaySeconds` of game time have passed.
/// Like the two below it ignores an empty handle.
void Destroy(const Ref<Object>& object, float delaySeconds = 0);
void DestroyImmediately(const Ref<Object>& object);
/// Destroys `object` when `owner` is destroyed. This is how a component owns a mesh or a material that it made.
void DestroyWith(Object& owner, const Ref<Object>& object);

namespace Detail {
/// Carries out the frame's `Destroy` requests.
void DestroyCondemned();
/// Frees the memory of destroyed objects. No code of theirs may be on the stack.
void FreeDestroyed();
/// For tests and benchmarks that look for leaks.
std::size_t LiveObjectCount();
}  // namespace Detail

}  // namespace Engine
