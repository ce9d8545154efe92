/*
 * Answers `Initialize` from a timer, with the configuration copied at the call.
 */
#include "engine/sdk/ad_mediation_sdk.h"

#include "engine/time/timers.h"

namespace Engine {

void AdMediationSdk::Initialize() {
    Timers::After(Detached, 0, [answer = configuration] { Current().initialized.Raise(answer); });
}

}  // namespace Engine
