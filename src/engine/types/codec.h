#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/json/json.h"
#include "engine/maths/maths.h"
#include "engine/object/object.h"
#include "engine/types/type.h"

namespace Engine {

/// The class or interface that a reference must point to.
struct Wanted {
    template <class T>
    static Wanted Of() {
        return {[](Object& object) { return dynamic_cast<T*>(&object) != nullptr; }, typeid(T)};
    }

    bool (*accepts)(Object& object);
    const std::type_info& type;
};

/// The rules by which one kind of file fills described objects: which keys a record has and what a reference means.
class Reader {
public:
    virtual ~Reader() = default;

    virtual void ReadRecord(const Type& type, void* instance, const Json& json) = 0;
    /// `json` is never null.
    virtual Ref<Object> ReadReference(const Json& json, const Wanted& wanted) = 0;

    /// True for files written by hand, which give a reactive value as its plain content.
    virtual bool IsAuthored() const { return false; }
    /// Whether a member receives a newly made value, and only if all of it could be read, instead of being filled.
    virtual bool ReplacesValues() const { return false; }
};

/// The rules by which described objects become JSON.
class Writer {
public:
    virtual ~Writer() = default;

    virtual Json WriteRecord(const Type& type, const void* instance) = 0;
    virtual Json WriteReference(const Object& object) = 0;
};

/// While a hierarchy is copied: the copy of each of its objects, so that references into it follow the copy.
class Remap {
public:
    void Add(const Object& original, Object& copy) { pairs.emplace_back(&original, &copy); }
    /// Call it once, after the last `Add`.
    void Seal();
    /// Null for an object outside the hierarchy.
    Object* CopyOf(const Object* original) const;
    /// Each original with its copy.
    const std::vector<std::pair<const Object*, Object*>>& Pairs() const { return pairs; }

private:
    std::vector<std::pair<const Object*, Object*>> pairs;   ///< In the order of the hierarchy.
    std::vector<std::pair<const Object*, Object*>> sorted;  ///< By address.
};

/// How a value of type `T` is read from JSON, written to it and copied. The general form serves every class with a
/// `Describe`; specialise it for a value with a form of its own. A failed read throws a `JsonError`.
template <class T>
struct Codec {
    static void Read(T& value, const Json& json, Reader& reader) { reader.ReadRecord(TypeFor<T>(), &value, json); }
    static Json Write(const T& value, Writer& writer) { return writer.WriteRecord(TypeFor<T>(), &value); }
    static void Copy(T& value, const T& original, const Remap& remap) {
        TypeFor<T>().CopyStored(&value, &original, remap);
    }
};

/// The codec of a value that holds no references. It is defined by giving `Read` and `Write` a body for `T`.
template <class T>
struct PlainCodec {
    static void Read(T& value, const Json& json, Reader& reader);
    static Json Write(const T& value, Writer& writer);
    static void Copy(T& value, const T& original, const Remap&) { value = original; }
};

/// Declares that `T` has a `PlainCodec`. Use it inside `namespace Engine`.
#define ENGINE_PLAIN_CODEC(T)                                             \
    template <>                                                           \
    void PlainCodec<T>::Read(T& value, const Json& json, Reader& reader); \
    template <>                                                           \
    Json PlainCodec<T>::Write(const T& value, Writer& writer);            \
    template <>                                                           \
    struct Codec<T> : PlainCodec<T> {}

ENGINE_PLAIN_CODEC(bool);
ENGINE_PLAIN_CODEC(int);
ENGINE_PLAIN_CODEC(float);  ///< Must be finite.
ENGINE_PLAIN_CODEC(std::string);
ENGINE_PLAIN_CODEC(Json);
ENGINE_PLAIN_CODEC(Vector2);  ///< Vectors and rectangles are written as objects and also read from arrays.
ENGINE_PLAIN_CODEC(Vector3);
ENGINE_PLAIN_CODEC(Vector4);
ENGINE_PLAIN_CODEC(Rect);
ENGINE_PLAIN_CODEC(Quaternion);  ///< Its three Euler angles.
ENGINE_PLAIN_CODEC(Color);       ///< Also read from "#RRGGBB" and "#RRGGBBAA".

namespace Detail {
/// The number of a value given by name or by number.
int ReadEnum(const Type& type, const Json& json, Reader& reader);
}  // namespace Detail

template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& value, const Json& json, Reader& reader) {
        value = static_cast<T>(Detail::ReadEnum(TypeFor<T>(), json, reader));
    }
    static Json Write(const T& value, Writer&) { return static_cast<int>(value); }
    static void Copy(T& value, const T& original, const Remap&) { value = original; }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Json& json, Reader& reader) {
        value = json.IsNull() ? Ref<T>() : reader.ReadReference(json, Wanted::Of<T>()).template As<T>();
    }
    static Json Write(const Ref<T>& value, Writer& writer) {
        return value ? writer.WriteReference(*Ref<Object>(value)) : Json();
    }
    static void Copy(Ref<T>& value, const Ref<T>& original, const Remap& remap) {
        Object* copy = remap.CopyOf(Ref<Object>(original).Get());
        value = copy ? Ref<T>(dynamic_cast<T*>(copy)) : original;
    }
};

/// A list that is read replaces the one before it.
template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Json& json, Reader& reader) {
        const Json::Array& items = json.AsArray();
        std::vector<T> read;
        read.reserve(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            T item{};
            JsonError::Within(i, [&] { Codec<T>::Read(item, items[i], reader); });
            read.push_back(std::move(item));
        }
        list = std::move(read);
    }
    static Json Write(const std::vector<T>& list, Writer& writer) {
        Json::Array items;
        items.reserve(list.size());
        for (const T& item : list) items.push_back(Codec<T>::Write(item, writer));
        return items;
    }
    static void Copy(std::vector<T>& list, const std::vector<T>& original, const Remap& remap) {
        list.clear();
        for (const T& source : original) {
            T item{};
            Codec<T>::Copy(item, source, remap);
            list.push_back(std::move(item));
        }
    }
};

/// Entries that are read join those already there.
template <class T, class Compare>
struct Codec<std::map<std::string, T, Compare>> {
    using Map = std::map<std::string, T, Compare>;

    static void Read(Map& map, const Json& json, Reader& reader) {
        for (const auto& entry : json.AsObject()) {
            JsonError::Within(entry.first, [&] { Codec<T>::Read(map[entry.first], entry.second, reader); });
        }
    }
    static Json Write(const Map& map, Writer& writer) {
        Json::Members members;
        for (const auto& [key, item] : map) members.emplace_back(key, Codec<T>::Write(item, writer));
        return members;
    }
    static void Copy(Map& map, const Map& original, const Remap& remap) {
        map.clear();
        for (const auto& [key, item] : original) Codec<T>::Copy(map[key], item, remap);
    }
};

/// The codec of a `Holder` of one `T` or of nothing, which is null in JSON.
template <class Holder, class T>
struct NullableCodec {
    static void Read(Holder& holder, const Json& json, Reader& reader) {
        if (json.IsNull()) return holder.reset();
        if (!holder) holder = Make();
        Codec<T>::Read(*holder, json, reader);
    }
    static Json Write(const Holder& holder, Writer& writer) {
        return holder ? Codec<T>::Write(*holder, writer) : Json();
    }
    static void Copy(Holder& holder, const Holder& original, const Remap& remap) {
        if (!original) return holder.reset();
        holder = Make();
        Codec<T>::Copy(*holder, *original, remap);
    }

private:
    static Holder Make() {
        if constexpr (std::same_as<Holder, std::optional<T>>) {
            return T{};
        } else {
            return std::make_shared<T>();
        }
    }
};

template <class T>
struct Codec<std::optional<T>> : NullableCodec<std::optional<T>, T> {};
template <class T>
struct Codec<std::shared_ptr<T>> : NullableCodec<std::shared_ptr<T>, T> {};

}  // namespace Engine
