#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace Testing {

/// Asks again and again while a worker gets there. False only after far longer than any machine should need.
inline bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

}  // namespace Testing
