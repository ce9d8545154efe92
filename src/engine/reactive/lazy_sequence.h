#pragma once

#include <coroutine>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Engine {

/// The return type of the coroutine that makes one walk of a `LazySequence`.
template <class T>
class Walk {
public:
    struct promise_type {
        Walk get_return_object() { return Walk(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(T item) {
            current.emplace(std::move(item));
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::optional<T> current;
        std::exception_ptr failure;
    };

    Walk(Walk&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Walk& operator=(Walk&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Walk() {
        if (handle) handle.destroy();
    }

    void Advance() {
        handle.resume();
        if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
    }
    bool IsDone() const { return handle.done(); }
    const T& Current() const { return *handle.promise().current; }

private:
    explicit Walk(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

/// A range whose items are worked out only as far as it is read, and anew on every walk:
///
///     LazySequence<int> Evens() { return []() -> Walk<int> { for (int i = 0;; i += 2) co_yield i; }; }
///
/// The lambda's captures live as long as any walk does.
template <class T>
class LazySequence {
    using Recipe = std::function<Walk<T>()>;

public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(std::shared_ptr<const Recipe> source) : recipe(std::move(source)), walk((*recipe)()) {
            walk.Advance();
        }

        const T& operator*() const { return walk.Current(); }
        Iterator& operator++() {
            walk.Advance();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return walk.IsDone(); }

    private:
        std::shared_ptr<const Recipe> recipe;
        Walk<T> walk;
    };

    template <std::invocable Lambda>
    LazySequence(Lambda recipe) : recipe(std::make_shared<const Recipe>(std::move(recipe))) {}

    Iterator begin() const { return Iterator(recipe); }
    std::default_sentinel_t end() const { return {}; }

    /// The items that pass `test`, as lazily as this sequence.
    LazySequence Where(std::function<bool(const T&)> test) const {
        return [source = *this, test = std::move(test)]() -> Walk<T> {
            for (const T& item : source) {
                if (test(item)) co_yield item;
            }
        };
    }

    /// What `convert` makes of each item, as lazily as this sequence.
    template <class Convert, class U = std::remove_cvref_t<std::invoke_result_t<Convert, const T&>>>
    LazySequence<U> Select(Convert convert) const {
        return [source = *this, convert]() -> Walk<U> {
            for (const T& item : source) co_yield std::invoke(convert, item);
        };
    }

    /// Walks no further than the first item. An empty sequence gives `T{}`: an empty `Ref` or a null pointer.
    T FirstOrEmpty() const {
        const Iterator first = begin();
        return first == end() ? T{} : *first;
    }

    std::vector<T> ToVector() const {
        std::vector<T> items;
        for (const T& item : *this) items.push_back(item);
        return items;
    }

private:
    std::shared_ptr<const Recipe> recipe;
};

}  // namespace Engine
