#pragma once

#include <string>
#include <string_view>

/// The application's key-value store. It is read and written in memory on the main thread, and kept in
/// "settings.json" in the persistent data folder. A key that is missing, or holds another type, gives the default.
namespace Engine::StoredSettings {

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

int GetInt(std::string_view key, int defaultValue = 0);
void SetInt(std::string_view key, int value);

float GetFloat(std::string_view key, float defaultValue = 0);
/// An infinite value is kept as the largest finite one; not-a-number leaves the key as it is.
void SetFloat(std::string_view key, float value);

std::string GetString(std::string_view key, std::string defaultValue = {});
void SetString(std::string_view key, std::string value);

}  // namespace Engine::StoredSettings

namespace Engine::Detail {
/// Gives the background writer the values as they stand, if any changed. It has them on disk within 250 ms.
void HandOverStoredSettings();
/// The same, but returns only when they are on disk or the attempt has failed.
void FlushStoredSettings();
}  // namespace Engine::Detail
