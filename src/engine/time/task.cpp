/*
 * Runs a started task as a job. Each poll tests the wait on which the task is parked and, once
 * that is over, resumes the innermost coroutine, which parks on its next wait or ends and hands
 * control back to the one awaiting it.
 */
#include "engine/time/task.h"

#include "engine/log/log.h"

namespace Engine {

/// One started task, with the chain of tasks that it awaits.
class Detail::TaskRun final : public Job {
public:
    TaskRun(const Lifetime& owner, Task<> task, CancellationToken token)
        : Job(owner), root(std::move(task)), token(std::move(token)), innermost(root.handle) {
        // An awaited task copies this pointer from the one awaiting it, so a `Wait` at any depth
        // finds its run.
        root.handle.promise().run = this;
    }

    void Poll() override {
        if (token.IsCancelled()) return End();
        try {
            if (wait && !wait->isOver()) return;
            if (IsLive()) innermost.resume();
            if (!root.handle.done()) return;
            End();
            root.await_resume();
        } catch (...) {
            End();
            throw;
        }
    }

    void Park(const Wait& until, std::coroutine_handle<> task) {
        wait = &until;
        timing = until.timing;
        innermost = task;
    }

private:
    Task<> root;
    CancellationToken token;
    std::coroutine_handle<> innermost;
    const Wait* wait = nullptr;  ///< Lives in the frame of `innermost`.
};

void Wait::Park(Detail::TaskRun& run, std::coroutine_handle<> task) { run.Park(*this, task); }

Subscription StartTask(const Lifetime& owner, Task<> task, CancellationToken token) {
    const auto run = std::make_shared<Detail::TaskRun>(owner, std::move(task), std::move(token));
    // The first poll comes before scheduling, so a task that never has to wait stays out of the
    // job list.
    Log::Guarded(owner, [&run] { run->Poll(); });
    return run->IsLive() ? Detail::Schedule(run) : Subscription();
}

Wait Delay(double seconds, TimeKind kind) {
    return {[deadline = Detail::Deadline(seconds, kind)] { return deadline.HasPassed(); }, FrameTiming::Frame};
}

}  // namespace Engine
