#include "engine/sdk/analytics_sdk.h"

#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <utility>

#include <fmt/format.h>

#include "engine/application/app.h"
#include "engine/log/log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The names of the values from 1 on.
constexpr std::array statusNames{"start", "complete", "fail"};
constexpr std::array actionNames{"clicked", "show", "failed_show", "reward_received", "request", "loaded"};
constexpr std::array typeNames{"video", "rewarded_video", "playable", "interstitial", "offer_wall", "banner"};
constexpr std::array reasonNames{"unknown",        "offline",         "no_fill",
                                 "internal_error", "invalid_request", "unable_to_precache"};

template <class Enum, std::size_t count>
const char* NameOf(Enum value, const std::array<const char*, count>& names) {
    const std::size_t index = static_cast<std::size_t>(value) - 1;
    return index < count ? names[index] : "undefined";
}

std::int64_t Milliseconds(Duration duration) { return std::chrono::round<std::chrono::milliseconds>(duration).count(); }

/// Whether a write that failed or was interrupted has left half a line at the end.
bool EndsMidLine(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return in.seekg(-1, std::ios::end) && in.get() != '\n';
}

void AppendLine(const fs::path& folder, const std::string& line) {
    const fs::path file = folder / "analytics.jsonl";
    fs::create_directories(folder);
    if (fs::exists(file) && fs::file_size(file) + line.size() >= AnalyticsSdk::MaxFileSize) {
        fs::rename(file, folder / "analytics.1.jsonl");
    }
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out << (EndsMidLine(file) ? "\n" : "") + line + '\n';
    out.close();
    if (!out) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace

void AnalyticsSdk::Start() {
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
    if (found == timers.end() || !found->second.runningSince) return;
    Timer& timer = found->second;
    timer = {timer.counted + Time::RealElapsed() - *timer.runningSince, std::nullopt};
}

void AnalyticsSdk::ResumeTimer(const std::string& key) {
    const auto found = timers.find(key);
    if (found != timers.end() && !found->second.runningSince) found->second.runningSince = Time::RealElapsed();
}

std::int64_t AnalyticsSdk::StopTimer(const std::string& key) {
    AnalyticsSdk::PauseTimer(key);
    const auto stopped = timers.extract(key);
    return stopped ? Milliseconds(stopped.mapped().counted) : 0;
}

void AnalyticsSdk::Record(Json event) {
    if (!userId.empty()) event.Set("user", userId);
    event.Set("time", Milliseconds(std::chrono::system_clock::now().time_since_epoch()));
    try {
        AppendLine(App::PersistentFolder(), event.Dump());
        isFailing = false;
    } catch (const std::exception& error) {
        if (!std::exchange(isFailing, true)) Log::Warning(fmt::format("Analytics events are lost: {}", error.what()));
    }
}

}  // namespace Engine
