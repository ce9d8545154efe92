/*
 * Writes analytics events as lines of JSON to a file that is moved aside when full. The `Add`
 * methods and `Start` build an event and pass it to `Record`, which completes it and appends it,
 * opening the file anew each time. Timers are separate from this: they hold the time counted so
 * far and the moment they last began to run.
 */
#include "engine/sdk/analytics_sdk.h"

#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <utility>

#include <fmt/format.h>

#include "engine/application/app.h"
#include "engine/log/log.h"
#include "engine/storage/files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The names of the values from 1 on.
constexpr std::array statusNames{"start", "complete", "fail"};
// Names are found by position, so these lists must keep the order of their enums.
constexpr std::array actionNames{"clicked", "show", "failed_show", "reward_received", "request", "loaded"};
constexpr std::array typeNames{"video", "rewarded_video", "playable", "interstitial", "offer_wall", "banner"};
constexpr std::array reasonNames{"unknown",        "offline",         "no_fill",
                                 "internal_error", "invalid_request", "unable_to_precache"};

template <class Enum, std::size_t count>
const char* NameOf(Enum value, const std::array<const char*, count>& names) {
    // `Complete` is 2 and finds index 1. `Undefined` is 0 and wraps to the largest index, which
    // fails the check below just as a value past the end does.
    const std::size_t index = static_cast<std::size_t>(value) - 1;
    return index < count ? names[index] : "undefined";
}

std::int64_t Milliseconds(Duration duration) { return std::chrono::round<std::chrono::milliseconds>(duration).count(); }

/// Opens the file of events at its end. A link in its place is set aside, and the events go on in a file of their own.
void OpenEvents(std::optional<Files::Appender>& events, const fs::path& file) {
    try {
        events.emplace(file);
        return;
    } catch (const Files::LinkError& error) {
        const fs::path aside = Files::SetAside(file);
        Log::Warning(fmt::format("{}. It is kept as {}.", error.what(), aside.filename().string()));
    }
    // Outside the `try`, so a second failure goes to the caller instead of setting another file
    // aside.
    events.emplace(file);
}

void AppendLine(const fs::path& folder, const std::string& line) {
    const fs::path file = folder / "analytics.jsonl";
    fs::create_directories(folder);
    std::optional<Files::Appender> events;
    OpenEvents(events, file);
    // `>=` leaves room for the newline of the line itself. An empty file is not moved, so a line
    // longer than the limit is still written.
    if (const auto size = events->Size(); size > 0 && size + line.size() >= AnalyticsSdk::MaxFileSize) {
        // Let go before the rename, which some systems refuse while a file is open.
        events.reset();
        fs::rename(file, folder / "analytics.1.jsonl");
        OpenEvents(events, file);
    }
    // A write that failed or was interrupted may have left half a line at the end.
    events->Add((events->LastByte().value_or('\n') != '\n' ? "\n" : "") + line + '\n');
}

}  // namespace

void AnalyticsSdk::Start() {
    // The flag is set before recording, so a start event that could not be written is not tried
    // again.
    if (!std::exchange(isStarted, true)) Record(Json::Members{{"event", "start"}});
}

void AnalyticsSdk::AddProgressionEvent(ProgressionStatus status, const std::string& progression,
                                       std::optional<int> score) {
    Json event =
        Json::Members{{"event", "progression"}, {"status", NameOf(status, statusNames)}, {"progression", progression}};
    if (score) event.Set("score", *score);
    Record(std::move(event));
}

void AnalyticsSdk::AddDesignEvent(const std::string& name, std::optional<float> value) {
    Json event = Json::Members{{"event", "design"}, {"name", name}};
    // JSON has no way to write infinity or a value that is not a number.
    if (value && std::isfinite(*value)) event.Set("value", *value);
    Record(std::move(event));
}

void AnalyticsSdk::AddAdEvent(const AdEvent& ad) {
    Json event = Json::Members{{"event", "ad"},
                               {"action", NameOf(ad.action, actionNames)},
                               {"type", NameOf(ad.type, typeNames)},
                               {"network", ad.network},
                               {"placement", ad.placement}};
    if (ad.duration) event.Set("duration", *ad.duration);
    if (ad.reason) event.Set("reason", NameOf(*ad.reason, reasonNames));
    Record(std::move(event));
}

void AnalyticsSdk::StartTimer(const std::string& key) { timers[key] = {{}, Time::RealElapsed()}; }

void AnalyticsSdk::PauseTimer(const std::string& key) {
    const auto found = timers.find(key);
    // A timer already paused has no start to subtract, so pausing twice counts nothing twice.
    if (found == timers.end() || !found->second.runningSince) return;
    Timer& timer = found->second;
    // Started at 10 s, paused at 14 s, resumed at 20 s and stopped at 21 s, a timer has counted 4
    // + 1 = 5 s, and `StopTimer` gives 5000.
    timer = {timer.counted + Time::RealElapsed() - *timer.runningSince, std::nullopt};
}

void AnalyticsSdk::ResumeTimer(const std::string& key) {
    const auto found = timers.find(key);
    if (found != timers.end() && !found->second.runningSince) found->second.runningSince = Time::RealElapsed();
}

std::int64_t AnalyticsSdk::StopTimer(const std::string& key) {
    // Named with its class so that an override of `PauseTimer` in a subclass is not run. It adds
    // the stretch still running to `counted`.
    AnalyticsSdk::PauseTimer(key);
    const auto stopped = timers.extract(key);
    return stopped ? Milliseconds(stopped.mapped().counted) : 0;
}

void AnalyticsSdk::Record(Json event) {
    if (!userId.empty()) event.Set("user", userId);
    event.Set("time", Milliseconds(std::chrono::system_clock::now().time_since_epoch()));
    try {
        AppendLine(App::PersistentFolder(), event.Dump());
        // One success ends the run of failures, so the next failure is logged again.
        isFailing = false;
    } catch (const std::exception& error) {
        if (!std::exchange(isFailing, true)) Log::Warning(fmt::format("Analytics events are lost: {}", error.what()));
    }
}

}  // namespace Engine
