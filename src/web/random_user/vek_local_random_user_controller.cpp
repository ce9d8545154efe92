/*
 * Hands random sprites from `avatars` to a callback until the controller is gone or its cancel
 * flag is set. The public method passes the controller as a `Ref` to a static coroutine, which can
 * then test after each wait whether the object still exists.
 */
#include "web/random_user/vek_local_random_user_controller.h"

#include "core/random/clock_seeded_random.h"
#include "engine/log/log.h"

namespace Vekora::Web {

void VekLocalRandomUserController::Describe(Engine::TypeOf<VekLocalRandomUserController>& type) {
    type.Field("avatars", &VekLocalRandomUserController::avatars);
}

Engine::Routine VekLocalRandomUserController::GetRandomUserPictureRoutine(OnGet onGet, const OnError&,
                                                                          float waitSeconds) {
    return Deal(this, std::move(onGet), waitSeconds);
}

Engine::Routine VekLocalRandomUserController::Deal(Engine::Ref<VekLocalRandomUserController> self, OnGet onGet,
                                                   float waitSeconds) {
    if (!self) co_return;
    self->SetIsGetRandomUserPictureRoutineCancelled(false);
    if (self->avatars.empty()) {
        Engine::Log::Error("There are no avatars to choose from", self.Get());
        co_return;
    }

    const auto goesOn = [&self] { return self && !self->IsGetRandomUserPictureRoutineCancelled(); };
    ClockSeededRandom random;
    for (std::int64_t pass = 1; goesOn(); ++pass) {
        onGet(self->avatars[random.Next(0, static_cast<int>(self->avatars.size()))]);
        // The callback may itself have cancelled the routine or destroyed the controller, so both
        // are tested again before the wait.
        if (!goesOn()) break;
        // With `NoWait`, passes 1 to 999 go straight on and pass 1000 waits for the next frame.
        if (waitSeconds != NoWait || pass % PassesPerFrame == 0) co_await Engine::Delay(waitSeconds);
    }
}

}  // namespace Vekora::Web
