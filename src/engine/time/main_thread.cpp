/*
 * Collects work from any thread in a locked list, which `RunPostedWork` empties and runs in the
 * order of posting.
 */
#include "engine/time/main_thread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "engine/object/per_run.h"

namespace Engine {
namespace {

using Letters = std::vector<std::pair<Lifetime, std::function<void()>>>;

struct Mailbox {
    std::mutex mutex;
    Letters letters;

    // Swaps the list out under the lock, so that the work runs unlocked and may itself post; that
    // waits for the next call.
    Letters TakeAll() {
        const std::scoped_lock lock(mutex);
        return std::exchange(letters, {});
    }
};
PerRun<Mailbox> mailbox;

}  // namespace

void PostToMainThread(const Lifetime& owner, std::function<void()> work) {
    const std::scoped_lock lock(mailbox->mutex);
    mailbox->letters.emplace_back(owner, std::move(work));
}

void Detail::RunPostedWork() {
    for (const auto& [owner, work] : mailbox->TakeAll()) {
        if (owner.IsAlive()) Log::Guarded(owner, work);
    }
}

}  // namespace Engine
