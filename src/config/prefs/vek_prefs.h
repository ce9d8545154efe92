#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "engine/json/serializer.h"
#include "engine/time/date_time.h"
#include "engine/types/describe.h"

/// Typed access to the stored settings. Stored text that does not parse as what is asked for throws.
namespace Vekora::VekPrefs {

template <class T>
concept Enum = std::is_enum_v<T>;

/// Anything can be a key, by its text form. That of an enum value is its described name.
struct Key {
    template <class T>
    Key(const T& key) : text(fmt::to_string(key)) {}
    template <Enum T>
    Key(const T& key) : text(Engine::EnumName(key)) {}

    std::string text;
};

bool HasKey(const Key& key);
void DeleteKey(const Key& key);

int GetInt(const Key& key, int defaultValue = 0);
void SetInt(const Key& key, int value);
float GetFloat(const Key& key, float defaultValue = 0);
void SetFloat(const Key& key, float value);
std::string GetString(const Key& key, std::string defaultValue = {});
void SetString(const Key& key, std::string value);

/// Stored as 1 or 0; any number but 0 reads as true.
bool GetBool(const Key& key, bool defaultValue);
void SetBool(const Key& key, bool value);

/// The rest is stored as text, and empty text gives the default.
Engine::DateTime GetDateTime(const Key& key, const Engine::DateTime& defaultValue);
void SetDateTime(const Key& key, const Engine::DateTime& value);
Engine::TimeSpan GetTimeSpan(const Key& key, Engine::TimeSpan defaultValue);
void SetTimeSpan(const Key& key, Engine::TimeSpan value);

/// The number of the value of `enumType` that the stored name or number means.
std::int64_t GetEnum(const Key& key, const Engine::Type& enumType, std::int64_t defaultValue);
template <Enum T>
T GetEnum(const Key& key, T defaultValue) {
    return static_cast<T>(GetEnum(key, Engine::TypeFor<T>(), static_cast<std::int64_t>(defaultValue)));
}
template <Enum T>
void SetEnum(const Key& key, T value) {
    SetString(key, Engine::EnumName(value));
}

}  // namespace Vekora::VekPrefs

/// The same for keys that are enum values, and with whole records kept as JSON text.
namespace Vekora::VekEnumExt {

using VekPrefs::DeleteKey, VekPrefs::HasKey;
using VekPrefs::GetBool, VekPrefs::GetDateTime, VekPrefs::GetEnum, VekPrefs::GetFloat, VekPrefs::GetInt;
using VekPrefs::GetTimeSpan, VekPrefs::SetString, VekPrefs::SetTimeSpan;
using VekPrefs::SetBool, VekPrefs::SetDateTime, VekPrefs::SetEnum, VekPrefs::SetFloat, VekPrefs::SetInt;

/// A `std::shared_ptr<T>`, which is null when nothing is stored.
template <class T>
auto GetObject(const VekPrefs::Key& src) {
    return Engine::JsonSerializer::Deserialize<T>(VekPrefs::GetString(src));
}
template <class T>
void SetObject(const VekPrefs::Key& src, const T& value) {
    SetString(src, Engine::JsonSerializer::Serialize(value));
}

/// For a record whose type is known only at run time.
std::shared_ptr<void> GetObject(const VekPrefs::Key& src, const Engine::Type& type);
void SetObject(const VekPrefs::Key& src, const Engine::Type& type, const void* value);

}  // namespace Vekora::VekEnumExt
