/*
 * Answers questions about described types at run time: how they are named, what they derive from,
 * which members files may set and how instances are made. Questions that concern inherited things
 * climb the `base` pointers. Wherever an instance is involved, its pointer is converted along the
 * way, because a member works only on a pointer to the class that declares it. Declared types are
 * held as functions, and a description is asked for when the list is read.
 */
#include "engine/types/type.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <cxxabi.h>
#include <fmt/format.h>

#include "engine/json/json.h"
#include "engine/object/object.h"

namespace Engine {
namespace {

// `from` must not be empty, since an empty text is found at every position and the loop would not
// end. The search resumes behind the inserted text, so a replacement is never replaced again.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
}

template <class Items, class Key, class Projection>
auto FindIn(const Items& items, const Key& key, Projection projection) {
    const auto found = std::ranges::find(items, key, projection);
    return found == items.end() ? nullptr : &*found;
}

// A static inside the function exists from the first call on, so initialisers in other source
// files can add to it in whatever order they run.
std::vector<const Type& (*)()>& Declarations() {
    static std::vector<const Type& (*)()> all;
    return all;
}

}  // namespace

void Detail::AddDeclared(const Type& (*describe)()) { Declarations().push_back(describe); }

std::vector<const Type*> DeclaredTypes() {
    std::vector<const Type*> all;
    for (const auto describe : Declarations()) all.push_back(&describe());
    return all;
}

std::string DottedName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `free`. It gives null on failure, and the raw
    // name then serves.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    // This must come before the dots, as the searched text itself contains "::".
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    return name;
}

void Type::SetFullName(std::string name) {
    fullName = std::move(name);
    // Dots within generic arguments do not count. In "A.List<B.C>" the search runs back from the
    // "<" and finds the dot at 1, so the short name is "List<B.C>".
    const std::size_t lastDot = fullName.rfind('.', fullName.find('<'));
    nameStart = lastDot == std::string::npos ? 0 : lastDot + 1;
}

bool Type::IsInterface() const {
    const std::string_view name = Name();
    return !isEnum && name.size() > 1 && name[0] == 'I' && name[1] >= 'A' && name[1] <= 'Z';
}

bool Type::IsAssignableFrom(const Type& other) const {
    if (other.DerivesFrom(*this)) return true;
    // Catching a thrown pointer is the language's one run-time test between two types that needs no instance. It
    // sees every interface, so descriptions need not list them. It is slow, and nothing asks once a frame.
    return catchesPointer(other.throwPointer);
}

void* Type::Upcast(void* instance, const Type& ancestor) const {
    if (this == &ancestor) return instance;
    if (!base) throw std::logic_error(fmt::format("{} is not among the described bases", ancestor.fullName));
    // A base may lie at another address inside the object, so each step converts the pointer
    // before climbing on.
    return base->Upcast(toBase(instance), ancestor);
}

void Type::ReadStored(void* instance, std::string_view name, const Json& json, Reader& reader) const {
    for (const Type* type = this; type; type = type->base) {
        for (const auto& member : type->members) {
            // The nearest stored member wins. One of the same name that is not stored is passed
            // over, and the search goes on in the bases.
            if (member->name != name || !member->Has(Mark::Stored)) continue;
            return JsonError::Within(name, [&] { member->Read(Upcast(instance, *type), json, reader); });
        }
    }
    throw JsonError(fmt::format("{} has no field \"{}\"", fullName, name));
}

void Type::CopyStored(void* instance, const void* original, const Remap& remap) const {
    // Both pointers are converted alike, so that the base's members find their own class on either
    // side.
    if (base) base->CopyStored(toBase(instance), Upcast(original, *base), remap);
    for (const auto& member : members) {
        if (member->Has(Mark::Stored)) member->Copy(instance, original, remap);
    }
}

const Operation* Type::FindOperation(std::string_view name) const {
    const Operation* own = FindIn(operations, name, &Operation::name);
    return own || !base ? own : base->FindOperation(name);
}

const EnumValue* Type::FindValue(std::string_view name) const { return FindIn(values, name, &EnumValue::name); }
const EnumValue* Type::FindValue(std::int64_t number) const { return FindIn(values, number, &EnumValue::number); }

std::vector<const Type*> Type::Companions() const {
    std::vector<const Type*> all = base ? base->Companions() : std::vector<const Type*>();
    // Nothing is filtered: a companion named by both a base and this type appears twice.
    for (const auto companion : companions) all.push_back(&companion());
    return all;
}

Object& Type::CreateObject() const {
    if (!createObject || isAbstract) throw std::invalid_argument(fullName + " cannot be created");
    Object* object = createObject();
    // The type is set once `createObject` has returned, so a constructor must not count on it.
    object->type = this;
    return *object;
}

std::shared_ptr<void> Type::CreateRecord() const {
    if (!createRecord || isAbstract) throw std::invalid_argument(fullName + " cannot be created");
    return createRecord();
}

}  // namespace Engine
