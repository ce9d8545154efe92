#include "engine/time/scheduler.h"

#include <utility>

#include "engine/log/log.h"
#include "engine/object/per_run.h"

namespace Engine::Detail {
namespace {

using Jobs = std::vector<std::shared_ptr<Job>>;
PerRun<Jobs> jobs;

}  // namespace

Subscription Schedule(std::shared_ptr<Job> job) { return Subscription(jobs->emplace_back(std::move(job))); }

void PollJobs(FrameTiming timing) {
    const Jobs& all = *jobs;
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        Job& job = *all[i];
        if (job.timing == timing && job.IsLive()) Log::Guarded(Lifetime(job.Owner()), [&job] { job.Poll(); });
    }
}

void DropEndedJobs() {
    // The locals of an abandoned task may schedule more as they are destroyed, so they go once the list is whole.
    Jobs ended;
    for (auto& job : *jobs) {
        if (!job->IsLive()) ended.push_back(std::move(job));
    }
    if (!ended.empty()) std::erase(*jobs, nullptr);
}

void DropAllJobs() {
    while (!jobs->empty()) std::exchange(*jobs, {});
}

std::size_t JobCount() { return jobs->size(); }

}  // namespace Engine::Detail
