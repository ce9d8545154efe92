#pragma once

#include <cstring>
#include <type_traits>

#include "engine/types/codec.h"
#include "engine/types/type.h"

namespace Engine {

class Behaviour;
class Component;
class DataAsset;

namespace Detail {

template <class V>
void ReadMember(V& value, const Json& json, Reader& reader) {
    if (!reader.ReplacesValues()) return Codec<V>::Read(value, json, reader);
    V fresh{};
    Codec<V>::Read(fresh, json, reader);
    value = std::move(fresh);
}

template <class V, class... Kinds>
inline constexpr bool isOneOf = (std::is_same_v<V, Kinds> || ...);

template <class V>
constexpr int CountNumbers() {
    if constexpr (isOneOf<V, Vector4, Color>) return 4;
    if constexpr (isOneOf<V, Vector3, Quaternion>) return 3;
    return isOneOf<V, Vector2> ? 2 : isOneOf<V, float> ? 1 : 0;
}

template <class V>
void ToNumbers(const V& value, float* numbers) {
    if constexpr (std::is_same_v<V, Quaternion>) {
        ToNumbers(ToEuler(value), numbers);
    } else {
        std::memcpy(numbers, static_cast<const void*>(&value), sizeof value);
    }
}

template <class V>
V FromNumbers(const float* numbers) {
    if constexpr (std::is_same_v<V, Quaternion>) {
        return FromEuler(FromNumbers<Vector3>(numbers));
    } else {
        V value;
        std::memcpy(static_cast<void*>(&value), numbers, sizeof value);
        return value;
    }
}

template <class T, class V>
class FieldOf final : public Member {
public:
    explicit FieldOf(V T::* field) : field(field) {}

    void Read(void* instance, const Json& json, Reader& reader) const override {
        ReadMember(static_cast<T*>(instance)->*field, json, reader);
    }
    Json Write(const void* instance, Writer& writer) const override {
        return Codec<V>::Write(static_cast<const T*>(instance)->*field, writer);
    }
    void Copy(void* instance, const void* original, const Remap& remap) const override {
        Codec<V>::Copy(static_cast<T*>(instance)->*field, static_cast<const T*>(original)->*field, remap);
    }

    int NumberCount() const override { return CountNumbers<V>(); }
    void GetNumbers([[maybe_unused]] const void* instance, [[maybe_unused]] float* numbers) const override {
        if constexpr (CountNumbers<V>() > 0) ToNumbers(static_cast<const T*>(instance)->*field, numbers);
    }
    void SetNumbers([[maybe_unused]] void* instance, [[maybe_unused]] const float* numbers) const override {
        if constexpr (CountNumbers<V>() > 0) static_cast<T*>(instance)->*field = FromNumbers<V>(numbers);
    }

private:
    V T::* field;
};

/// `Setter` is `std::nullptr_t` for a read-only property.
template <class T, class Getter, class Setter>
class PropertyOf final : public Member {
public:
    PropertyOf(Getter get, Setter set) : get(get), set(set) { isProperty = true; }

    void Read([[maybe_unused]] void* instance, [[maybe_unused]] const Json& json,
              [[maybe_unused]] Reader& reader) const override {
        if constexpr (!std::is_null_pointer_v<Setter>) {
            V value = Get(instance);
            ReadMember(value, json, reader);
            std::invoke(set, *static_cast<T*>(instance), std::move(value));
        }
    }
    Json Write(const void* instance, Writer& writer) const override { return Codec<V>::Write(Get(instance), writer); }
    void Copy([[maybe_unused]] void* instance, [[maybe_unused]] const void* original,
              [[maybe_unused]] const Remap& remap) const override {
        if constexpr (!std::is_null_pointer_v<Setter>) {
            V value{};
            Codec<V>::Copy(value, Get(original), remap);
            std::invoke(set, *static_cast<T*>(instance), std::move(value));
        }
    }

    int NumberCount() const override { return numberCount; }
    void GetNumbers([[maybe_unused]] const void* instance, [[maybe_unused]] float* numbers) const override {
        if constexpr (numberCount > 0) ToNumbers(Get(instance), numbers);
    }
    void SetNumbers([[maybe_unused]] void* instance, [[maybe_unused]] const float* numbers) const override {
        if constexpr (numberCount > 0) std::invoke(set, *static_cast<T*>(instance), FromNumbers<V>(numbers));
    }

private:
    using V = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
    static constexpr int numberCount = std::is_null_pointer_v<Setter> ? 0 : CountNumbers<V>();

    decltype(auto) Get(const void* instance) const { return std::invoke(get, *static_cast<const T*>(instance)); }

    Getter get;
    Setter set;
};

/// The class that a `Describe` belongs to.
template <class Described>
Described* DescribedBy(void (*describe)(TypeOf<Described>&));

template <class T>
struct Declared {
    // Initialised before `main` in every program whose code names `TypeFor<T>`, `Declare<T>` or describes `T`, run or
    // not.
    static inline const bool noted = (AddDeclared(&TypeFor<T>), true);
};

}  // namespace Detail

/// Counts `T` among the `DeclaredTypes()`, for code that deals in a type without describing it or asking for its
/// description, as the message bus does.
template <class T>
void Declare() {
    static_cast<void>(&Detail::Declared<T>::noted);
}

/// What a `Describe` fills in. A class has one as a public static operation, an enum as a free function beside it:
///
///     void Bobber::Describe(Engine::TypeOf<Bobber>& type) {
///         type.Base<Mover>().Field("height", &Bobber::height).Operation("Stop", &Bobber::Stop);
///     }
///
/// The full name follows from the C++ name. A class that adds nothing to its base needs no description, and neither
/// does an interface.
template <class T>
class TypeOf {
public:
    /// Names the base class whose members are inherited. `Behaviour`, `Component` and `DataAsset` go without saying.
    template <class B>
    TypeOf& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
        type.base = &TypeFor<B>();
        type.toBase = [](void* instance) -> void* { return static_cast<B*>(static_cast<T*>(instance)); };
        return Noted();
    }

    /// Replaces the full name, where data knows the type under another one than C++ does.
    TypeOf& Name(std::string fullName) {
        type.SetFullName(std::move(fullName));
        return Noted();
    }

    /// For a class that is only a base although it has no pure virtual operation.
    TypeOf& Abstract() {
        type.isAbstract = true;
        return Noted();
    }

    template <class V, class Owner>
    TypeOf& Field(const char* name, V Owner::* field, Mark marks = Mark::Stored) {
        return Add(std::make_unique<Detail::FieldOf<T, V>>(field), name, marks);
    }

    /// A value behind a getter and a setter. Files set it before the object's first hook has run.
    template <class Getter, class Setter>
    TypeOf& Property(const char* name, Getter get, Setter set, Mark marks = Mark::Stored) {
        return Add(std::make_unique<Detail::PropertyOf<T, Getter, Setter>>(get, set), name, marks);
    }
    /// A public read-only value.
    template <class Getter>
    TypeOf& Property(const char* name, Getter get) {
        return Property(name, get, nullptr, Mark::Public);
    }

    /// Lets data call a public operation without arguments, or with one.
    template <class Result, class Owner>
    TypeOf& Operation(const char* name, Result (Owner::*call)()) {
        type.operations.push_back({name, [call](const Json& argument, Reader&) -> std::function<void(Object&)> {
                                       if (!argument.IsNull()) throw JsonError("the operation takes no argument");
                                       return [call](Object& object) { (static_cast<T&>(object).*call)(); };
                                   }});
        return Noted();
    }
    template <class Result, class Owner, class Argument>
    TypeOf& Operation(const char* name, Result (Owner::*call)(Argument)) {
        type.operations.push_back({name, [call](const Json& argument, Reader& reader) -> std::function<void(Object&)> {
                                       std::remove_cvref_t<Argument> value{};
                                       Codec<decltype(value)>::Read(value, argument, reader);
                                       return [call, value](Object& object) { (static_cast<T&>(object).*call)(value); };
                                   }});
        return Noted();
    }

    /// A component that is added to the same scene object when it is missing.
    template <class Companion>
    TypeOf& Requires() {
        type.companions.push_back(&TypeFor<Companion>);
        return Noted();
    }
    TypeOf& OnePerObject() {
        type.isOnePerObject = true;
        return Noted();
    }

    /// One named value of an enum.
    template <std::same_as<T> Enum>
    TypeOf& Value(const char* name, Enum value) {
        type.values.push_back({name, static_cast<std::int64_t>(value), {}});
        return Noted();
    }

    /// Attaches an attribute to the member or the enum value that was listed last.
    TypeOf& With(std::any attribute) {
        (type.isEnum ? type.values.back().attributes : type.members.back()->attributes).push_back(std::move(attribute));
        return Noted();
    }

private:
    friend const Type& TypeFor<T>();

    static Type Build() {
        TypeOf builder;
        builder.NoteWhatTheLanguageKnows();
        if constexpr (std::is_enum_v<T>) {
            Describe(builder);
        } else if constexpr (requires { T::Describe(builder); }) {
            builder.InheritFromEngineRoot();
            T::Describe(builder);
        } else if constexpr (requires { Detail::DescribedBy(&T::Describe); }) {
            builder.template Base<std::remove_pointer_t<decltype(Detail::DescribedBy(&T::Describe))>>();
        }
        return std::move(builder.type);
    }

    void NoteWhatTheLanguageKnows() {
        type.SetFullName(DottedName(typeid(T)));
        type.isEnum = std::is_enum_v<T>;
        type.isAbstract = std::is_abstract_v<T>;
        type.throwPointer = [] { throw static_cast<T*>(nullptr); };
        type.catchesPointer = [](void (*thrower)()) {
            try {
                thrower();
            } catch (T*) {
                return true;
            } catch (...) {
                return false;
            }
            return false;
        };
        if constexpr (std::is_class_v<T> && std::is_default_constructible_v<T>) {
            if constexpr (std::is_base_of_v<Object, T>) {
                type.createObject = []() -> Object* { return new T(); };
            } else {
                type.createRecord = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
            }
        }
    }

    template <class Root>
    static constexpr bool derivesFrom = std::is_base_of_v<Root, T> && !std::is_same_v<Root, T>;

    void InheritFromEngineRoot() {
        if constexpr (derivesFrom<Behaviour>) {
            Base<Behaviour>();
        } else if constexpr (derivesFrom<Component>) {
            Base<Component>();
        } else if constexpr (derivesFrom<DataAsset>) {
            Base<DataAsset>();
        } else if constexpr (derivesFrom<Object>) {
            Base<Object>();
        }
    }

    /// Each operation of a description counts the type as declared, so that one which no module lists is found.
    TypeOf& Noted() {
        Declare<T>();
        return *this;
    }

    TypeOf& Add(std::unique_ptr<Member> member, const char* name, Mark marks) {
        member->name = name;
        member->marks = marks;
        type.members.push_back(std::move(member));
        return Noted();
    }

    Type type;
};

template <class T>
const Type& TypeFor() {
    Declare<T>();
    static const Type type = TypeOf<T>::Build();
    return type;
}

/// The declared name of an enum value, or its number when it has none.
template <class Enum>
std::string EnumName(Enum value) {
    const auto number = static_cast<std::int64_t>(value);
    const EnumValue* named = TypeFor<Enum>().FindValue(number);
    return named ? named->name : std::to_string(number);
}

}  // namespace Engine
