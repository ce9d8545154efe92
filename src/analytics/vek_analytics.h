#pragma once

#include <cstdint>
#include <string>

#include "core/interfaces.h"
#include "engine/types/describe.h"

namespace Vekora::Analytics {

enum class VekAdAction { Undefined, Loaded, Show, Error, Clicked, Request, RewardReceived };
enum class VekAdType { Undefined, Video, RewardedVideo, Interstitial, Banner };
enum class VekAdError { Undefined, Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache };
enum class VekAnalyticsProgressionStatus { Undefined, Start, Success, Fail };
void Describe(Engine::TypeOf<VekAdAction>& type);
void Describe(Engine::TypeOf<VekAdType>& type);
void Describe(Engine::TypeOf<VekAdError>& type);
void Describe(Engine::TypeOf<VekAnalyticsProgressionStatus>& type);

/// Everything that is reported to analytics goes through here. Texts pass unchecked. Main thread only.
class IVekAnalytics : public virtual IVekInitializable, public virtual IVekNamable {
public:
    /// Empty until one is given.
    virtual const std::string& UserId() const = 0;
    virtual void SetUserId(std::string value) = 0;
    using IVekInitializable::Initialize;
    /// Takes the id, unless it is empty, and then initialises, also when that has been done before.
    virtual void Initialize(const std::string& userId) = 0;

    /// A level's number stands for the progression "Level-" and that number.
    virtual void LevelFail(int levelIndex) = 0;
    virtual void LevelFail(const std::string& progression) = 0;
    virtual void LevelSuccess(int levelIndex) = 0;
    virtual void LevelSuccess(const std::string& progression) = 0;
    virtual void LevelStart(int levelIndex) = 0;
    virtual void LevelStart(const std::string& progression) = 0;

    virtual void NewAdEvent(VekAdAction adAction, VekAdType adType, const std::string& adProviderName,
                            const std::string& adPlacement) = 0;
    virtual void NewAdEvent(VekAdAction adAction, VekAdType adType, const std::string& adProviderName,
                            const std::string& adPlacement, std::int64_t duration) = 0;
    virtual void NewAdEvent(VekAdAction adAction, VekAdType adType, const std::string& adProviderName,
                            const std::string& adPlacement, VekAdError noAdReason) = 0;

    virtual void NewDesignEvent(const std::string& eventName) = 0;
    virtual void NewDesignEvent(const std::string& eventName, float eventValue) = 0;

    virtual void NewProgressionEvent(VekAnalyticsProgressionStatus progressionStatus,
                                     const std::string& progression) = 0;
    virtual void NewProgressionEvent(VekAnalyticsProgressionStatus progressionStatus, const std::string& progression,
                                     int score) = 0;

    virtual void PauseTimer(const std::string& key) = 0;
    virtual void ResumeTimer(const std::string& key) = 0;
    virtual void StartTimer(const std::string& key) = 0;
    /// How long the timer ran, in the service's own unit.
    virtual std::int64_t StopTimer(const std::string& key) = 0;
};

}  // namespace Vekora::Analytics
