#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "support/sandbox.h"

namespace Fuzzing {

/// Each fuzzer defines it. An exception that leaves it is a finding, as is a crash, a leak or a hang.
void TryInput(std::string_view input);

/// Runs `read`, and tells whether it took its input. Refusing it with an exception is no fault.
template <class Read>
bool Accepts(Read&& read) {
    try {
        read();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

/// A sandbox with every module and the shipped assets, from which no URL is opened.
class WholeGame : public Testing::Sandbox {
public:
    WholeGame() { UseShippedAssets(); }

    /// Frames of a length that takes in fixed steps and short timers.
    void LongFrames(int count);

private:
    void Prepare(Engine::Application& application) override;
};

/// Starts one application with an empty scene, which then serves every input.
void KeepEmptySceneRunning();

}  // namespace Fuzzing
