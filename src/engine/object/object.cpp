/*
 * Keeps the table of slots that tells handles whether their object still exists, and destroys
 * objects in stages. `Destroy` only queues; `DestroyCondemned` dismantles what is queued,
 * `Release` turns the handles false, and `FreeDestroyed` gives back the memory later, so code of
 * the object that is still on the stack can finish.
 */
#include "engine/object/object.h"

#include <deque>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/object/per_run.h"
#include "engine/time/timers.h"
#include "engine/types/describe.h"

namespace Engine {
namespace {

/// Outlives every run, so that a handle left over from an earlier application is simply false.
struct SlotTable {
    // Growing a deque at its end leaves its elements in place, which the pointers held by objects,
    // handles and the free list rely on.
    std::deque<Detail::Slot> slots;
    std::vector<Detail::Slot*> free;
    std::int32_t lastId = 0;
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

Detail::Slot& TakeSlot(Object* object) {
    SlotTable& table = Table();
    if (table.free.empty()) table.free.push_back(&table.slots.emplace_back());
    Detail::Slot& slot = *table.free.back();
    table.free.pop_back();
    slot.object = object;
    return slot;
}

void Vacate(Detail::Slot& slot) {
    slot.object = nullptr;
    // A handle made at generation 1 no longer matches 2, even after another object has moved into
    // the slot.
    ++slot.generation;
    Table().free.push_back(&slot);
}

std::int32_t NextId() {
    std::int32_t& last = Table().lastId;
    // Numbers run -1, -2 and so on; at the minimum they start over at -1, since one step further
    // would overflow.
    last = last == std::numeric_limits<std::int32_t>::min() ? -1 : last - 1;
    return last;
}

struct Destruction {
    std::vector<Ref<Object>> condemned;
    std::vector<std::unique_ptr<Object>> destroyed;
};
PerRun<Destruction> destruction;

}  // namespace

Lifetime::Lifetime(const Object& object) : Lifetime(object.lifetime) {}
Lifetime::Lifetime(const Object* object) : Lifetime(object ? object->lifetime : Lifetime()) {}

void Object::Describe(TypeOf<Object>& type) {
    // The name has no setter here, so that no saved file can rename an object.
    type.Property("name", &Object::Name).Property("hideFlags", &Object::HideFlags, &Object::SetHideFlags, Mark::Public);
}

Object::Object() : slot(TakeSlot(this)), lifetime(slot), id(NextId()) {}

Object::~Object() {
    if (IsAlive()) Vacate(slot);  // A derived constructor has thrown.
}

void Object::Release() {
    // The slot is vacated first, so a `DestroyWith` on this owner from a dependent's hook destroys
    // at once instead of adding to a list that has already been taken.
    Vacate(slot);
    destruction->destroyed.emplace_back(this);
    for (const Ref<Object>& dependent : std::exchange(dependents, {})) DestroyImmediately(dependent);
}

void Destroy(const Ref<Object>& object, float delaySeconds) {
    if (!object) return;
    if (delaySeconds > 0) {
        // The timer calls back without a delay, which puts the object in the queue of that frame.
        Timers::After(object, delaySeconds, [object] { Destroy(object); });
    } else {
        destruction->condemned.push_back(object);
    }
}

void DestroyImmediately(const Ref<Object>& object) {
    // The check keeps a hook from starting the same destruction again, and makes duplicates in the
    // queue harmless.
    if (object && !object->IsBeingDestroyed()) object->Dismantle();
}

void DestroyWith(Object& owner, const Ref<Object>& object) {
    if (!owner.IsAlive()) return DestroyImmediately(object);
    // Destroyed objects compare equal to an empty handle, so this clears out dead entries before
    // the list grows.
    std::erase(owner.dependents, Ref<Object>());
    owner.dependents.push_back(object);
}

namespace Detail {

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = DottedName(pointerType);
    std::erase(name, '*');
    throw std::logic_error("A reference to " + name + " is empty, or its object has been destroyed");
}

// Goes by index and copies each handle, because a hook that calls `Destroy` may make the vector
// reallocate.
void DestroyCondemned() {
    std::vector<Ref<Object>>& condemned = destruction->condemned;
    // The hooks may condemn more objects; those go in this frame too.
    for (std::size_t i = 0; i < condemned.size(); ++i) DestroyImmediately(Ref<Object>(condemned[i]));
    condemned.clear();
}

void FreeDestroyed() { destruction->destroyed.clear(); }

std::size_t LiveObjectCount() { return Table().slots.size() - Table().free.size(); }

}  // namespace Detail
}  // namespace Engine
