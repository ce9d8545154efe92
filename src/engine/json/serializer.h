#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/json/contract.h"
#include "engine/types/describe.h"

namespace Engine {

/// What reading does with a member that holds a reactive value, a record or a map.
enum class ObjectCreation {
    Reuse,    ///< Fills the one that is there.
    Replace,  ///< Puts a new one in its place, once all of that could be read.
};

struct JsonSettings {
    std::shared_ptr<JsonContractResolver> contractResolver = std::make_shared<JsonContractResolver>();
    ObjectCreation objectCreation = ObjectCreation::Reuse;
};

/// Reads and writes described values by the contracts of the settings it is made with. Keys are read in the order of
/// the text, and unknown ones are passed over. An engine object that a value refers to is written out in place.
class ContractCodec : public Reader, public Writer {
public:
    /// With the default settings, if there are any.
    ContractCodec();
    explicit ContractCodec(JsonSettings settings) : settings(std::move(settings)) {}

    void ReadRecord(const Type& type, void* instance, const Json& json) override;
    Ref<Object> ReadReference(const Json& json, const Wanted& wanted) override;
    bool ReplacesValues() const override { return settings.objectCreation == ObjectCreation::Replace; }

    Json WriteRecord(const Type& type, const void* instance) override;
    Json WriteReference(const Object& object) override { return WriteObject(object); }

    /// An engine object by the contract of its own class.
    void ReadObject(Object& object, const Json& json);
    Json WriteObject(const Object& object);

private:
    JsonSettings settings;
    std::size_t depth = 0;
};

/// Any described value as compact JSON text and back, with the default settings. Main thread only. Text that does
/// not parse or does not fit is a `JsonError`, and so is a number that is not finite.
namespace JsonSerializer {

/// Gives the settings that the whole run shares. It starts out with such a provider, which may be replaced or removed.
std::function<JsonSettings*()>& DefaultSettingsProvider();
/// Null without a provider, or when that has none.
JsonSettings* DefaultSettings();

template <class T>
std::string Serialize(const T& value) {
    ContractCodec codec;
    if constexpr (std::is_base_of_v<Object, T>) {
        return codec.WriteObject(value).Dump();
    } else {
        return Codec<T>::Write(value, codec).Dump();
    }
}

/// Sets the members whose keys the text has. Those that were set before an error keep their new values.
template <class T>
void Populate(std::string_view text, T& target) {
    ContractCodec codec;
    if constexpr (std::is_base_of_v<Object, T>) {
        codec.ReadObject(target, Json::Parse(text));
    } else {
        Codec<T>::Read(target, Json::Parse(text), codec);
    }
}

/// Whether the text is empty or only white space.
inline bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

/// A new record as a `std::shared_ptr<T>`, or a new data asset as a `Ref<T>`. Blank text and "null" give an empty one.
template <class T>
auto Deserialize(std::string_view text) {
    std::conditional_t<std::is_base_of_v<Object, T>, Ref<T>, std::shared_ptr<T>> made;
    if (!IsBlank(text)) Populate(text, made);
    return made;
}

/// The same for a plain record whose type is known only at run time.
std::string Serialize(const Type& type, const void* instance);
std::shared_ptr<void> Deserialize(std::string_view text, const Type& type);

}  // namespace JsonSerializer
}  // namespace Engine
