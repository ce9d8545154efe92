#include "engine/object/per_run.h"

#include <mutex>
#include <vector>

namespace Engine::Detail {
namespace {

struct Made {
    std::atomic<void*>* value;
    void (*destroy)(void*);
};

std::recursive_mutex mutex;  // A constructor may use another value.
constinit std::vector<Made> made;

}  // namespace

void* PerRunBase::Make(void* (*create)(), void (*destroy)(void*)) {
    const std::scoped_lock lock(mutex);
    if (!value) {
        value = create();
        made.push_back({&value, destroy});
    }
    return value;
}

void PerRunBase::ResetAll() {
    std::unique_lock lock(mutex);
    while (!made.empty()) {
        const Made last = made.back();
        made.pop_back();
        // A destructor may wait for a worker that uses other values, or bring one back: that one goes next.
        lock.unlock();
        last.destroy(last.value->exchange(nullptr));
        lock.lock();
    }
}

}  // namespace Engine::Detail
