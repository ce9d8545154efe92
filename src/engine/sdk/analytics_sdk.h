#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/json/json.h"
#include "engine/sdk/sdk.h"
#include "engine/time/time.h"

namespace Engine {

/// The analytics service. This one sends nothing anywhere: each event is a line of "analytics.jsonl" in the persistent
/// data folder, and every line ends with the "user", if there is one, and the "time" in milliseconds since 1970.
///
///     {"event":"start"}
///     {"event":"progression","status":"complete","progression":"Level-4"}      and perhaps a "score"
///     {"event":"design","name":"Upgrade:Speed","value":12.5}
///     {"event":"ad","action":"show","type":"banner","network":"N","placement":"P"}      a "duration" or a "reason"
///
/// A full file becomes "analytics.1.jsonl", replacing the one before. An event that cannot be written is dropped; of
/// a run of such failures the first is logged as a warning.
class AnalyticsSdk : public Sdk<AnalyticsSdk> {
public:
    static constexpr std::uintmax_t MaxFileSize = 1 << 20;  ///< Bytes.

    enum class ProgressionStatus { Undefined, Start, Complete, Fail };
    enum class AdAction { Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
    enum class AdType { Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };
    enum class NoAdReason { Undefined, Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache };

    struct AdEvent {
        AdAction action;
        AdType type;
        std::string network, placement;
        std::optional<std::int64_t> duration{};
        std::optional<NoAdReason> reason{};
    };

    /// A second start does nothing. Events that come before the first are recorded all the same.
    virtual void Start();
    virtual void SetCustomUserId(std::string id) { userId = std::move(id); }

    virtual void AddProgressionEvent(ProgressionStatus status, const std::string& progression,
                                     std::optional<int> score = {});
    /// A value that is not finite is left out.
    virtual void AddDesignEvent(const std::string& name, std::optional<float> value = {});
    virtual void AddAdEvent(const AdEvent& ad);

    /// Timers follow real time. Starting one again takes it back to zero; an unknown key is ignored.
    virtual void StartTimer(const std::string& key);
    virtual void PauseTimer(const std::string& key);
    virtual void ResumeTimer(const std::string& key);
    /// Forgets the timer and gives the milliseconds that it ran; 0 for an unknown key.
    virtual std::int64_t StopTimer(const std::string& key);

protected:
    /// Where every event ends up.
    virtual void Record(Json event);

private:
    struct Timer {
        Duration counted{};
        std::optional<Duration> runningSince;
    };

    std::map<std::string, Timer> timers;
    std::string userId;
    bool isStarted = false;
    bool isFailing = false;
};

}  // namespace Engine
