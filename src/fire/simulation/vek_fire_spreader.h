#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

#include "fire/simulation/spread_pass.h"

namespace Vekora::FireSystem {

/// Advances a grid on a thread of its own, one pass for each signal. Signals that come during a pass make one further
/// pass between them. Destroying the spreader stops it and waits for a pass that is under way.
class VekFireSpreader {
public:
    static constexpr float EmitAmount = SpreadPass::EmitAmount;

    explicit VekFireSpreader(std::shared_ptr<VekGridInfo> grid);

    /// The strength of the spread.
    float HitDelta() const { return hitDelta; }
    void SetHitDelta(float value) { hitDelta = value; }
    /// Whether the latest complete pass found no burning cell. False before the first.
    bool IsFireExtinguished() const { return isFireExtinguished; }
    bool IsRunning() const { return isRunning; }

    /// Starts the worker. A spreader is never started again.
    void Start();
    /// Asks for a pass and returns at once.
    void Update();
    /// No pass starts from now on, also if one was asked for. Returns at once.
    void Stop() { bgWorker.request_stop(); }

private:
    void HandleOnBgWorkerDoWork(const std::stop_token& stop);
    /// Takes the signal; false when the worker is to stop instead.
    bool WaitForSignal(const std::stop_token& stop);

    std::shared_ptr<VekGridInfo> grid;
    SpreadPass pass;  ///< The worker's alone.
    std::atomic<float> hitDelta = 0.5f;
    std::atomic<bool> isFireExtinguished = false, isRunning = false;

    std::mutex mutex;  ///< Guards `isSignalled`, and is never held during a pass.
    std::condition_variable_any ev;
    bool isSignalled = false;

    std::jthread bgWorker;  ///< Last, so that it has ended before the rest goes.
};

}  // namespace Vekora::FireSystem
