#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/ui/button.h"
#include "ui/views/vek_base_view.h"
#include "web/store/vek_store_app_version.h"

namespace Vekora::Web {

/// Offers the player an update. It starts hidden and shows when the store has a newer version. It is destroyed by
/// either button, when the installed version turns out to be the latest, and in any case after `LifeSeconds`.
class VekUpdateAppVersionView : public UI::VekBaseView {
public:
    /// Game time from its creation, shown or not.
    static constexpr double LifeSeconds = 5;

    static void Describe(Engine::TypeOf<VekUpdateAppVersionView>& type);

    /// Whose page in the store OK opens: the running application's until another is set. Setting nothing is ignored.
    const std::string& ApplicationIdentifier() const { return offered.ApplicationIdentifier(); }
    void SetApplicationIdentifier(const std::optional<std::string>& value) { offered.SetApplicationIdentifier(value); }

    /// Destroys the view's scene object.
    virtual void Destroy();

protected:
    virtual const std::string& AppleAppId() const { return appleAppId; }
    virtual void SetAppleAppId(std::string value) { appleAppId = std::move(value); }
    /// Either button may be left out.
    virtual Engine::Ref<Engine::Button> CancelButton() const { return cancelButton; }
    virtual void SetCancelButton(const Engine::Ref<Engine::Button>& value) { cancelButton = value; }
    virtual Engine::Ref<Engine::Button> OkButton() const { return okButton; }
    virtual void SetOkButton(const Engine::Ref<Engine::Button>& value) { okButton = value; }
    /// Cancelled when the view's scene object is destroyed.
    virtual Engine::CancellationToken CancellationToken() const { return Engine::CancellationToken(GetSceneObject()); }

    void OnCreated() override;
    void OnDestructed() override { UnRegisterEventHandlers(); }
    virtual void RegisterEventHandlers();
    virtual void UnRegisterEventHandlers() { clicks.Clear(); }

    virtual void HandleOnCancelButtonClick() { Destroy(); }
    virtual void HandleOnOkButtonClick();
    virtual void HandleOnVersionLatestEvent(const VekStoreAppVersionEvents::OnLatest&) { Destroy(); }
    virtual void HandleOnVersionUpdateEvent(const VekStoreAppVersionEvents::OnUpdate& ev);

private:
    Engine::Task<> DestroyInTime();

    StoreAppVersion offered;
    std::string appleAppId;
    Engine::Ref<Engine::Button> cancelButton, okButton;
    Engine::SubscriptionSet clicks;
};

}  // namespace Vekora::Web
