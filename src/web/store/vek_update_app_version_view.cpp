/*
 * Runs the update prompt from creation to destruction. Creation subscribes to the store's events
 * and the buttons, hides the view and starts the countdown; an update event then stores the
 * identifier and shows it. Showing does not restart the countdown, so an update that arrives after
 * 3 seconds stays up for 2.
 */
#include "web/store/vek_update_app_version_view.h"

#include "core/messages/vek_message_bus.h"
#include "engine/net/http.h"
#include "engine/platform/url_opener.h"

namespace Vekora::Web {

using View = VekUpdateAppVersionView;

void VekUpdateAppVersionView::Describe(Engine::TypeOf<View>& type) {
    type.Base<VekBaseView>()
        .Field("AppleAppId", &View::appleAppId)
        .Field("CancelButton", &View::cancelButton)
        .Field("OkButton", &View::okButton)
        .Operation("Destroy", &View::Destroy);
}

void VekUpdateAppVersionView::Destroy() { Engine::Destroy(GetSceneObject()); }

void VekUpdateAppVersionView::OnCreated() {
    RegisterEventHandlers();
    HideInstantly();
    // The token ends the countdown when a button or the latest-version event has destroyed the
    // scene object first.
    Engine::StartTask(this, DestroyInTime(), CancellationToken());
}

void VekUpdateAppVersionView::RegisterEventHandlers() {
    VekMessageBus::OnEvent<VekStoreAppVersionEvents::OnLatest>().Subscribe(this, &View::HandleOnVersionLatestEvent);
    VekMessageBus::OnEvent<VekStoreAppVersionEvents::OnUpdate>().Subscribe(this, &View::HandleOnVersionUpdateEvent);
    // Kept in `clicks` so that `UnRegisterEventHandlers` can drop them.
    if (CancelButton()) clicks.Add(CancelButton()->Clicked().Subscribe(this, &View::HandleOnCancelButtonClick));
    if (OkButton()) clicks.Add(OkButton()->Clicked().Subscribe(this, &View::HandleOnOkButtonClick));
}

void VekUpdateAppVersionView::HandleOnOkButtonClick() {
    Engine::UrlOpener::Open("market://details?id=" + Engine::Http::PercentEncode(ApplicationIdentifier()));
    Destroy();
}

void VekUpdateAppVersionView::HandleOnVersionUpdateEvent(const VekStoreAppVersionEvents::OnUpdate& ev) {
    // Set before showing, so that OK cannot open another application's page.
    SetApplicationIdentifier(ev.ApplicationIdentifier());
    Show();
}

Engine::Task<> VekUpdateAppVersionView::DestroyInTime() {
    co_await Engine::Delay(LifeSeconds);
    Destroy();
}

}  // namespace Vekora::Web
