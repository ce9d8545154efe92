#pragma once

#include <functional>

namespace Engine::Network {

/// Whether the device is connected to any network. Nothing is sent to find out, so a request may fail all the same.
bool IsReachable();

/// Has `probe` answer instead of the platform, for the rest of the run.
void SetReachability(std::function<bool()> probe);

}  // namespace Engine::Network
