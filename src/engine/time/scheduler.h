#pragma once

#include <memory>

#include "engine/reactive/subscription.h"
#include "engine/time/time.h"

/// What timers and tasks stand on: jobs that are polled once a frame, in the order they were scheduled.
namespace Engine::Detail {

class Job : public Link {
public:
    using Link::Link;

    /// An exception that leaves it is logged with the job's owner.
    virtual void Poll() = 0;

    FrameTiming timing = FrameTiming::Frame;
};

/// A moment in a later frame than the one in which it was set.
class Deadline {
public:
    explicit Deadline(double seconds, TimeKind kind = TimeKind::Game)
        : due(Time::Elapsed(kind) + ToDuration(seconds)), kind(kind), setInFrame(Time::FrameCount()) {}

    bool HasPassed() const { return Time::Elapsed(kind) >= due && Time::FrameCount() > setInFrame; }

private:
    Duration due;
    TimeKind kind;
    std::int64_t setInFrame;
};

Subscription Schedule(std::shared_ptr<Job> job);
void PollJobs(FrameTiming timing);
/// Lets go of the jobs that have ended. No job may be on the stack.
void DropEndedJobs();
void DropAllJobs();
/// For tests that look for leaks.
std::size_t JobCount();

}  // namespace Engine::Detail
