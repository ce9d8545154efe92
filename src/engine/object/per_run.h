#pragma once

#include <atomic>

namespace Engine {

namespace Detail {

class PerRunBase {
public:
    /// Destroys every value, the latest made first.
    static void ResetAll();

protected:
    void* Make(void* (*create)(), void (*destroy)(void*));

    std::atomic<void*> value = nullptr;
};

}  // namespace Detail

/// A static that lasts for the whole run: it is made on first use and ends with the `Application`, so the next one
/// starts afresh. Declare it with static storage. Any thread may reach the value; guarding it is the user's business.
template <class T>
class PerRun : Detail::PerRunBase {
public:
    T* operator->() { return &**this; }
    T& operator*() {
        void* existing = value.load(std::memory_order_acquire);
        return *static_cast<T*>(existing ? existing : Make(&Create, &Delete));
    }

private:
    static void* Create() { return new T(); }
    static void Delete(void* made) { delete static_cast<T*>(made); }
};

}  // namespace Engine
