#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/time/scheduler.h"

namespace Engine {

/// Tells a task that nobody wants it any more. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    /// Cancelled when the object is destroyed.
    explicit CancellationToken(const Lifetime& object) : object(object) {}

    bool IsCancelled() const { return !object.IsAlive() || (flag && *flag); }
    bool operator==(const CancellationToken&) const = default;

private:
    friend class CancellationSource;

    Lifetime object = Detached;
    std::shared_ptr<const bool> flag;
};

class CancellationSource {
public:
    CancellationToken Token() const {
        CancellationToken token;
        token.flag = flag;
        return token;
    }
    void Cancel() { *flag = true; }

private:
    std::shared_ptr<bool> flag = std::make_shared<bool>(false);
};

namespace Detail {

class TaskRun;

struct PromiseBase {
    /// Hands control back to the task that awaits this one, if any does.
    struct Return {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept { return to; }
        void await_resume() noexcept {}

        std::coroutine_handle<> to;
    };

    std::suspend_always initial_suspend() { return {}; }
    Return final_suspend() noexcept { return {awaiting}; }
    void unhandled_exception() { failure = std::current_exception(); }

    TaskRun* run = nullptr;
    std::coroutine_handle<> awaiting = std::noop_coroutine();
    std::exception_ptr failure;
};

template <class T>
struct Promise : PromiseBase {
    void return_value(T value) { result.emplace(std::move(value)); }
    T Take() { return std::move(result).value(); }

    std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() {}
    void Take() {}
};

}  // namespace Detail

/// A coroutine on the main thread. It does nothing until it is started or awaited by another task. A task that ends
/// early (its owner is destroyed, or it is cancelled) is not resumed again; only its locals are destroyed.
///
/// Take arguments by value. GCC 12 destroys a temporary lambda inside a `co_await` expression twice, so give one
/// that captures anything with a destructor a name first.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::Promise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Task() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> awaiting) {
        handle.promise().run = awaiting.promise().run;
        handle.promise().awaiting = awaiting;
        return handle;
    }
    T await_resume() {
        if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
        return handle.promise().Take();
    }

private:
    friend class Detail::TaskRun;

    explicit Task(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

/// A task that a behaviour runs with `StartRoutine`.
using Routine = Task<>;

/// Runs the task up to its first wait now and the rest in later frames. It ends silently with `owner` or when `token`
/// is cancelled; an exception that leaves it is logged.
Subscription StartTask(const Lifetime& owner, Task<> task, CancellationToken token = {});

/// What a task awaits to let frames pass. `Delay`, `NextFrame` and `Until` make one.
class [[nodiscard]] Wait {
public:
    Wait(std::function<bool()> isOver, FrameTiming timing) : isOver(std::move(isOver)), timing(timing) {}

    bool await_ready() const { return isOver(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) {
        Park(*task.promise().run, task);
    }
    void await_resume() const {}

private:
    friend class Detail::TaskRun;

    void Park(Detail::TaskRun& run, std::coroutine_handle<> task);

    std::function<bool()> isOver;
    FrameTiming timing;
};

/// Goes on in the first later frame by which that much time has passed.
Wait Delay(double seconds, TimeKind kind = TimeKind::Game);
inline Wait NextFrame() { return Delay(0); }
/// Tests `condition` now and then once a frame. If it throws later on, that is logged and the task ends.
inline Wait Until(std::function<bool()> condition, FrameTiming timing = FrameTiming::Frame) {
    return {std::move(condition), timing};
}

}  // namespace Engine
