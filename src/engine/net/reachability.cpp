/*
 * Looks through the device's network interfaces for one that leads outside, unless a probe set for
 * this run answers instead. Nothing is cached, so each call asks anew.
 */
#include "engine/net/reachability.h"

#include <memory>

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/object/per_run.h"

namespace Engine::Network {
namespace {

PerRun<std::function<bool()>> replacement;

bool LeadsOutside(const ifaddrs& entry) {
    // An interface can be listed without an address; it then counts as AF_UNSPEC and fails the
    // test below.
    const int family = entry.ifa_addr ? entry.ifa_addr->sa_family : AF_UNSPEC;
    // Loopback runs even offline, so it must be running and not loopback.
    return (family == AF_INET || family == AF_INET6) && (entry.ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
}

bool PlatformIsConnected() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return true;  // Where the platform will not tell, a request is the way to find out.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owned(first, &freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (LeadsOutside(*entry)) return true;
    }
    return false;
}

}  // namespace

bool IsReachable() { return *replacement ? (*replacement)() : PlatformIsConnected(); }
void SetReachability(std::function<bool()> probe) { *replacement = std::move(probe); }

}  // namespace Engine::Network
