#pragma once

#include <chrono>
#include <string>

#include "analytics/vek_analytics_service.h"
#include "engine/time/time.h"

namespace Vekora::Analytics {

/// The base of components that turn messages of the bus into analytics events. A subclass subscribes in
/// `RegisterEventHandlers`, with itself as the owner.
template <class TInstance, class TConcrete = TInstance>
class VekBasicAnalyticsEventsListenerBase : public VekGlobalSingletonBase<TInstance, TConcrete> {
    using Singleton = VekGlobalSingletonBase<TInstance, TConcrete>;

public:
    static void Describe(Engine::TypeOf<VekBasicAnalyticsEventsListenerBase>& type) {
        type.template Base<Singleton>().Field("InitialListenDelay",
                                              &VekBasicAnalyticsEventsListenerBase::initialListenDelay);
    }

    /// The age in seconds up to which `IsElapsedTimeValid` is false.
    float InitialListenDelay() const { return initialListenDelay; }
    void SetInitialListenDelay(float value) { initialListenDelay = value; }

    /// Takes the analytics service; an absent one changes nothing.
    virtual void Construct(const Dependencies& deps) {
        if (const auto given = DependencyAt<IVekAnalytics>(deps, 0)) SetAnalytics(given);
    }

protected:
    void OnCreated() override {
        Singleton::OnCreated();
        Construct({VekAnalyticsService::Instance()});
        SetStartTime(RealTime());
        RegisterEventHandlers();
    }
    void OnDestructed() override {
        UnRegisterEventHandlers();
        Singleton::OnDestructed();
    }

    virtual bool IsElapsedTimeValid() const { return Engine::ToSeconds(ElapsedTime()) > initialListenDelay; }
    /// Cancelled when the scene object is destroyed.
    virtual Engine::CancellationToken CancellationToken() { return Engine::CancellationToken(this->GetSceneObject()); }

    virtual Engine::Ref<IVekAnalytics> Analytics() const { return analytics; }
    virtual void SetAnalytics(const Engine::Ref<IVekAnalytics>& value) { analytics = value; }

    /// Real time in whole milliseconds: from the start of the application to the creation, and from then to now.
    virtual Engine::Duration StartTime() const { return startTime; }
    virtual void SetStartTime(Engine::Duration value) { startTime = value; }
    virtual Engine::Duration ElapsedTime() const { return RealTime() - StartTime(); }

    virtual void RegisterEventHandlers() {}
    virtual void UnRegisterEventHandlers() {}

    /// The text without its spaces and square brackets.
    virtual std::string NicifyValue(std::string value) const {
        std::erase_if(value, [](char c) { return c == ' ' || c == '[' || c == ']'; });
        return value;
    }

private:
    static Engine::Duration RealTime() {
        return std::chrono::round<std::chrono::milliseconds>(Engine::Time::RealElapsed());
    }

    float initialListenDelay = 5;
    Engine::Ref<IVekAnalytics> analytics;
    Engine::Duration startTime{};
};

}  // namespace Vekora::Analytics
