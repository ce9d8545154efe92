/*
 * Runs spread passes on a worker thread. Update raises a flag under the mutex and wakes the
 * worker, which lowers it and runs one pass. Updates that come during a pass merge into a single
 * further one.
 */
#include "fire/simulation/vek_fire_spreader.h"

#include <random>
#include <utility>

#include "engine/log/log.h"

namespace Vekora::FireSystem {

VekFireSpreader::VekFireSpreader(std::shared_ptr<VekGridInfo> grid)
    : grid(std::move(grid)), pass(*this->grid, std::random_device()()) {}

void VekFireSpreader::Start() {
    if (bgWorker.joinable()) return;
    // Set before the thread starts, or it could overwrite the worker's own false.
    isRunning = true;
    bgWorker = std::jthread([this](const std::stop_token& stop) { HandleOnBgWorkerDoWork(stop); });
}

void VekFireSpreader::Update() {
    {
        const std::scoped_lock lock(mutex);
        isSignalled = true;
    }
    ev.notify_one();
}

void VekFireSpreader::HandleOnBgWorkerDoWork(const std::stop_token& stop) {
    try {
        while (WaitForSignal(stop)) isFireExtinguished = pass.Run(hitDelta);
    } catch (...) {
        Engine::Log::CurrentException();
    }
    isRunning = false;
}

bool VekFireSpreader::WaitForSignal(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    ev.wait(lock, stop, [this] { return isSignalled; });
    isSignalled = false;
    // A stop wins over a pending signal.
    return !stop.stop_requested();
}

}  // namespace Vekora::FireSystem
