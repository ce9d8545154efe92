/*
 * Maps typed values onto the ints, floats and strings of the stored settings. Booleans travel as
 * ints, dates, time spans and enum values as text, and whole records as JSON text. Nothing stored
 * here tells which type was meant, so a key must be read with the getter that matches its setter.
 */
#include "config/prefs/vek_prefs.h"

#include <charconv>
#include <stdexcept>

#include "engine/storage/stored_settings.h"

namespace Vekora {

namespace Store = Engine::StoredSettings;

namespace VekPrefs {
namespace {

// A missing key and a stored empty string both read as empty text, so both give the default and
// `parse` never sees them. What `parse` throws goes on to the caller.
template <class T, class Parse>
T GetParsed(const Key& key, const T& defaultValue, Parse parse) {
    const std::string text = GetString(key);
    return text.empty() ? defaultValue : parse(text);
}

}  // namespace

bool HasKey(const Key& key) { return Store::HasKey(key.text); }
void DeleteKey(const Key& key) { Store::DeleteKey(key.text); }

int GetInt(const Key& key, int defaultValue) { return Store::GetInt(key.text, defaultValue); }
void SetInt(const Key& key, int value) { Store::SetInt(key.text, value); }
float GetFloat(const Key& key, float defaultValue) { return Store::GetFloat(key.text, defaultValue); }
void SetFloat(const Key& key, float value) { Store::SetFloat(key.text, value); }
std::string GetString(const Key& key, std::string defaultValue) {
    return Store::GetString(key.text, std::move(defaultValue));
}
void SetString(const Key& key, std::string value) { Store::SetString(key.text, std::move(value)); }

// The key is looked up first because `GetInt` gives 0 for a missing one, which would pass for a
// stored false. With a default of true, a missing key reads as true and a stored 0 as false.
bool GetBool(const Key& key, bool defaultValue) { return HasKey(key) ? GetInt(key) != 0 : defaultValue; }
void SetBool(const Key& key, bool value) { SetInt(key, value ? 1 : 0); }

Engine::DateTime GetDateTime(const Key& key, const Engine::DateTime& defaultValue) {
    return GetParsed(key, defaultValue, Engine::DateTime::Parse);
}
void SetDateTime(const Key& key, const Engine::DateTime& value) { SetString(key, value.ToText()); }

Engine::TimeSpan GetTimeSpan(const Key& key, Engine::TimeSpan defaultValue) {
    return GetParsed(key, defaultValue, Engine::TimeSpanText::Parse);
}
void SetTimeSpan(const Key& key, Engine::TimeSpan value) { SetString(key, Engine::TimeSpanText::Format(value)); }

std::int64_t GetEnum(const Key& key, const Engine::Type& enumType, std::int64_t defaultValue) {
    return GetParsed(key, defaultValue, [&enumType](const std::string& text) {
        // A name wins over a number. Failing that, the whole text must be a decimal number: "12"
        // gives 12, even if the enum has no such value, while "12x" stops at the x and throws, as
        // does a number too large for 64 bits.
        if (const Engine::EnumValue* named = enumType.FindValue(text)) return named->number;
        std::int64_t number = 0;
        const char* end = text.data() + text.size();
        if (const auto read = std::from_chars(text.data(), end, number); read.ec != std::errc() || read.ptr != end) {
            throw std::invalid_argument(fmt::format("{} has no value \"{}\"", enumType.FullName(), text));
        }
        return number;
    });
}

}  // namespace VekPrefs

std::shared_ptr<void> VekEnumExt::GetObject(const VekPrefs::Key& src, const Engine::Type& type) {
    return Engine::JsonSerializer::Deserialize(VekPrefs::GetString(src), type);
}

// `value` must point to the start of an object of the class `type`, since an untyped pointer gives
// no means of checking it.
void VekEnumExt::SetObject(const VekPrefs::Key& src, const Engine::Type& type, const void* value) {
    SetString(src, Engine::JsonSerializer::Serialize(type, value));
}

}  // namespace Vekora
