#pragma once

#include "levels/dax_level_events.h"
#include "levels/loop/dax_level_load_service.h"

namespace Vekora::Level {

/// Publishes `OnEnd` after a success or a fail, and hands the requests for the next level and for a restart to the
/// level loader, whose scene object it must share.
class DaxLevelEndEventsListener : public Engine::Behaviour, public virtual IVekConstructible {
public:
    /// Takes the level loader.
    void Construct(const Dependencies& deps) override;

protected:
    virtual Engine::Ref<IDaxLevelLoadService> LevelLoadService() const { return levelLoadService; }
    virtual void SetLevelLoadService(const Engine::Ref<IDaxLevelLoadService>& value) { levelLoadService = value; }

    void OnReady() override;
    void OnDestructed() override { UnRegisterEventHandlers(); }
    virtual void RegisterEventHandlers();
    virtual void UnRegisterEventHandlers() {}

    virtual void HandleOnFailLevelEvent(const Events::DaxLevelEvents::OnFail& ev);
    virtual void HandleOnLoadNextLevelEvent(const Events::DaxLevelEvents::OnLoadNext& ev);
    virtual void HandleOnRestartLevelEvent(const Events::DaxLevelEvents::OnRestart& ev);
    virtual void HandleOnSuccessLevelEvent(const Events::DaxLevelEvents::OnSuccess& ev);

private:
    Engine::Ref<IDaxLevelLoadService> levelLoadService;
};

}  // namespace Vekora::Level
