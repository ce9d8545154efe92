/*
 * Implements timers as scheduled jobs that compare game time with a due time at each poll. One
 * kind ends with its single call, the other moves its due time on.
 */
#include "engine/time/timers.h"

#include <algorithm>

#include "engine/time/scheduler.h"

namespace Engine::Timers {
namespace {

class OneShot final : public Detail::Job {
public:
    OneShot(const Lifetime& owner, double seconds, std::function<void()> call)
        : Job(owner), deadline(seconds), call(std::move(call)) {}

    void Poll() override {
        if (!deadline.HasPassed()) return;
        // Ended before the call, so the timer stays over even if the call throws.
        End();
        call();
    }

private:
    Detail::Deadline deadline;
    std::function<void()> call;
};

class Repeating final : public Detail::Job {
public:
    Repeating(const Lifetime& owner, double delay, double interval, std::function<void()> call)
        : Job(owner), due(Time::Elapsed() + ToDuration(delay)), interval(ToDuration(interval)), call(std::move(call)) {}

    // With an interval of 0.5 s, due at 1.0 and polled at 2.2, two beats have passed since, so the
    // next is due at 1.0 + 3 * 0.5 = 2.5. An interval of 0 leaves `due` in the past, and every
    // poll calls.
    void Poll() override {
        if (Time::Elapsed() < due) return;
        // Beats that a long frame has swallowed are not made up for.
        if (interval > Duration::zero()) due += interval * ((Time::Elapsed() - due) / interval + 1);
        call();
    }

private:
    Duration due, interval;
    std::function<void()> call;
};

}  // namespace

Subscription After(const Lifetime& owner, double seconds, std::function<void()> call) {
    return Detail::Schedule(std::make_shared<OneShot>(owner, seconds, std::move(call)));
}

Subscription Repeat(const Lifetime& owner, double delay, double interval, std::function<void()> call) {
    return Detail::Schedule(std::make_shared<Repeating>(owner, delay, interval, std::move(call)));
}

}  // namespace Engine::Timers
