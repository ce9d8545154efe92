#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

class Json;
class Object;
class Reader;
class Remap;
class Type;
class Writer;

/// The description of `T`, made on first use. Include "engine/types/describe.h" to call it.
template <class T>
const Type& TypeFor();

/// Every type that the program's code asks `TypeFor` about, or hands to `Declare`, described or not yet: what shows a
/// type that the modules have left out. Each is there once, in no particular order, from before `main`; a generic
/// class is there with each set of arguments that the code gives it.
std::vector<const Type*> DeclaredTypes();

/// The name of a C++ type with dots between its parts: "Engine.Transform".
std::string DottedName(const std::type_info& type);

namespace Detail {
void AddDeclared(const Type& (*describe)());
}  // namespace Detail

/// What a member is to the readers of a description. A member without `Public` or `Protected` is private.
enum class Mark : unsigned {
    None = 0,
    Stored = 1 << 0,  ///< Scene and asset files may set it, and a copy of the object carries it.
    Public = 1 << 1,
    Protected = 1 << 2,
    JsonMember = 1 << 3,  ///< Saved as JSON though it is not public.
    JsonIgnore = 1 << 4,  ///< Never saved as JSON, whatever else it is marked.
    Backing = 1 << 5,     ///< A field that is the hidden storage of the property of the same name.
};
constexpr Mark operator|(Mark a, Mark b) { return Mark{static_cast<unsigned>(a) | static_cast<unsigned>(b)}; }

/// A field or a property of a described class. `instance` always points to an object of the declaring class.
class Member {
public:
    virtual ~Member() = default;

    bool Has(Mark mark) const { return (static_cast<unsigned>(marks) & static_cast<unsigned>(mark)) != 0; }

    /// Does nothing for a property without a setter.
    virtual void Read(void* instance, const Json& json, Reader& reader) const = 0;
    virtual Json Write(const void* instance, Writer& writer) const = 0;
    virtual void Copy(void* instance, const void* original, const Remap& remap) const = 0;

    /// For animation: how many numbers a float, a vector, a colour or a rotation (as Euler angles) consists of. It is 0
    /// for any other value and for one that cannot be set; the two operations below then do nothing.
    virtual int NumberCount() const = 0;
    virtual void GetNumbers(const void* instance, float* numbers) const = 0;
    virtual void SetNumbers(void* instance, const float* numbers) const = 0;

    std::string name;
    Mark marks = Mark::None;
    bool isProperty = false;
    std::vector<std::any> attributes;
};

/// A public operation that data may call, for instance from a button or an event of a clip.
struct Operation {
    std::string name;
    /// Reads the argument (null for an operation that takes none) and gives the call, ready to be made on an object.
    std::function<std::function<void(Object&)>(const Json& argument, Reader& reader)> bind;
};

struct EnumValue {
    std::string name;
    std::int64_t number;
    std::vector<std::any> attributes;
};

/// What the engine knows about a class, an interface or an enum. There is one for each, so addresses compare.
class Type {
public:
    const std::string& FullName() const { return fullName; }
    std::string_view Name() const { return std::string_view(fullName).substr(nameStart); }
    /// Empty for a type outside every namespace.
    std::string_view Namespace() const { return std::string_view(fullName).substr(0, nameStart ? nameStart - 1 : 0); }

    bool IsEnum() const { return isEnum; }
    /// Interfaces are told by their names: an "I" and another capital.
    bool IsInterface() const;
    bool IsClass() const { return !IsEnum() && !IsInterface(); }
    bool IsAbstract() const { return isAbstract || IsInterface(); }
    bool IsGeneric() const { return fullName.ends_with('>'); }

    /// The base class whose members this one inherits; null for a root.
    const Type* Base() const { return base; }
    /// Whether `ancestor` is this type or in its chain of bases.
    bool DerivesFrom(const Type& ancestor) const { return this == &ancestor || (base && base->DerivesFrom(ancestor)); }
    /// Whether `other` is this type, derives from it or implements it.
    bool IsAssignableFrom(const Type& other) const;

    /// Those that the type declares itself, in the order of its description.
    const std::vector<std::unique_ptr<Member>>& Members() const { return members; }
    /// Turns a pointer to this type into one to `ancestor`, which must be in its chain of bases.
    void* Upcast(void* instance, const Type& ancestor) const;
    const void* Upcast(const void* instance, const Type& ancestor) const {
        return Upcast(const_cast<void*>(instance), ancestor);
    }
    /// Sets the stored member of that name, inherited ones included. An unknown name is a `JsonError`.
    void ReadStored(void* instance, std::string_view name, const Json& json, Reader& reader) const;
    /// Copies every stored member, inherited ones first.
    void CopyStored(void* instance, const void* original, const Remap& remap) const;

    /// Inherited ones included; null when there is none.
    const Operation* FindOperation(std::string_view name) const;

    const std::vector<EnumValue>& Values() const { return values; }
    const EnumValue* FindValue(std::string_view name) const;
    const EnumValue* FindValue(std::int64_t number) const;

    /// The components that must sit on the same scene object, those that the bases need included.
    std::vector<const Type*> Companions() const;
    bool IsLimitedToOnePerObject() const { return isOnePerObject || (base && base->IsLimitedToOnePerObject()); }

    /// A bare engine object of this type, for the engine's factories, which own it from then on.
    Object& CreateObject() const;
    /// A new instance of a plain class.
    std::shared_ptr<void> CreateRecord() const;

private:
    template <class>
    friend class TypeOf;

    void SetFullName(std::string name);

    std::string fullName;
    std::size_t nameStart = 0;
    bool isEnum = false, isAbstract = false, isOnePerObject = false;
    const Type* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    Object* (*createObject)() = nullptr;
    std::shared_ptr<void> (*createRecord)() = nullptr;
    void (*throwPointer)() = nullptr;
    bool (*catchesPointer)(void (*thrower)()) = nullptr;
    std::vector<std::unique_ptr<Member>> members;
    std::vector<Operation> operations;
    std::vector<EnumValue> values;
    std::vector<const Type& (*)()> companions;
};

}  // namespace Engine
