/*
 * Keeps the settings in a sorted map that is filled from the file once, at construction, and
 * answers every get and set from memory. Changes only mark the map as changed; HandOver then gives
 * a snapshot of the whole map to the background writer, which replaces the file. A file that
 * cannot be read or parsed is set aside and the map starts empty, and if setting aside fails, the
 * first save tries it again before it writes.
 */
#include "engine/storage/stored_settings.h"

#include <cmath>
#include <limits>
#include <map>

#include <fmt/format.h>

#include "engine/application/app.h"
#include "engine/json/json.h"
#include "engine/log/log.h"
#include "engine/object/per_run.h"
#include "engine/storage/background_writer.h"
#include "engine/storage/files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

float Finite(float value) {
    return std::clamp(value, -std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
}

class Store {
public:
    Store() {
        // No file is the normal first start and no error. A link counts as taken, so ReadSaved
        // refuses it and it is set aside like a damaged file.
        if (!Files::IsTaken(file)) return;
        try {
            const Json stored = Json::Parse(Files::ReadSaved(file));
            for (const auto& [key, value] : stored.AsObject()) {
                if (value.IsArray() || value.IsObject())
                    throw JsonError(fmt::format("\"{}\" is not a plain value", key));
                values[key] = value.IsFloat() ? Json(Finite(value.AsFloat())) : value;
            }
        } catch (const std::exception& error) {
            // The loop may have stored some keys before it met the bad one; half a file is not
            // kept.
            values.clear();
            GiveUpOnFile(error.what());
        }
    }

    const Json* Find(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    }

    void Set(std::string_view key, Json value) {
        // Setting an equal value leaves isChanged alone, so doing so every frame causes no write.
        if (const Json* held = Find(key); held && *held == value) return;
        values.insert_or_assign(std::string(key), std::move(value));
        isChanged = true;
    }

    void Delete(std::string_view key) { isChanged |= values.erase(std::string(key)) > 0; }

    void HandOver() {
        if (!std::exchange(isChanged, false)) return;
        // The snapshot is copied here, on the calling thread, so the save never reads the map
        // while a setter changes it.
        writer.Submit([this, snapshot = Json(Json::Members(values.begin(), values.end()))] {
            // If this throws, the flag stays set and Replace is not reached, so the damaged file
            // is not overwritten and the writer's next try begins here again.
            if (isDamagedFileInTheWay && Files::IsTaken(file)) Files::SetAside(file);
            isDamagedFileInTheWay = false;
            Files::Replace(file, snapshot.Dump());
        });
    }

    // Runs the save on the calling thread, after waiting for an attempt that the worker has
    // already begun.
    void Flush() {
        HandOver();
        writer.Flush();
    }

private:
    void GiveUpOnFile(std::string_view reason) {
        std::string outcome = "It will not be overwritten";
        try {
            outcome = "It is kept as " + Files::SetAside(file).filename().string();
        } catch (const fs::filesystem_error&) {
            isDamagedFileInTheWay = true;
        }
        Log::Error(
            fmt::format("{} is damaged ({}). {}, and the settings start afresh.", file.string(), reason, outcome));
    }

    const fs::path file = App::PersistentFolder() / "settings.json";
    std::map<std::string, Json, std::less<>> values;
    bool isChanged = false;
    bool isDamagedFileInTheWay = false;  ///< After construction only saves touch it.
    // Declared last so that it is destroyed first: its thread is joined while the path and the
    // flag that a running save uses still exist.
    BackgroundWriter writer;
};
PerRun<Store> store;

}  // namespace

bool StoredSettings::HasKey(std::string_view key) { return store->Find(key) != nullptr; }
void StoredSettings::DeleteKey(std::string_view key) { store->Delete(key); }

int StoredSettings::GetInt(std::string_view key, int defaultValue) {
    const Json* held = store->Find(key);
    // A whole number outside the range of int, such as 3000000000, gives the default and is not
    // cut down to fit.
    const bool fits = held && held->IsInteger() && std::in_range<int>(held->AsInteger());
    return fits ? static_cast<int>(held->AsInteger()) : defaultValue;
}

void StoredSettings::SetInt(std::string_view key, int value) { store->Set(key, value); }

float StoredSettings::GetFloat(std::string_view key, float defaultValue) {
    const Json* held = store->Find(key);
    return held && held->IsFloat() ? held->AsFloat() : defaultValue;
}

void StoredSettings::SetFloat(std::string_view key, float value) {
    if (!std::isnan(value)) store->Set(key, Finite(value));
}

std::string StoredSettings::GetString(std::string_view key, std::string defaultValue) {
    const Json* held = store->Find(key);
    if (held && held->IsText()) return held->AsText();
    return defaultValue;
}

void StoredSettings::SetString(std::string_view key, std::string value) { store->Set(key, std::move(value)); }

void Detail::HandOverStoredSettings() { store->HandOver(); }
void Detail::FlushStoredSettings() { store->Flush(); }

}  // namespace Engine
