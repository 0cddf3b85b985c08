#pragma once
// Completion<T>: a value that arrives later, on the main thread, and the one coroutine that waits for
// it. A service hands a copy to its caller's coroutine (co_await completion) and keeps a copy to call
// resolve() when the answer is in (a network reply, a worker's result). The waiter resumes through the
// scheduler once the phase that resolved it ends, never from inside resolve(), so the resolving service
// is not re-entered while it walks its own lists.
//
// If the waiting coroutine is destroyed first, it unhooks itself, and the late value is simply kept.
// Made, awaited and resolved on the main thread only; one waiter at a time.
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/loop/scheduler.h"

namespace platform {

namespace detail {
struct Unit {};
}  // namespace detail

template <class T = void>
class Completion {
    using Stored = std::conditional_t<std::is_void_v<T>, detail::Unit, T>;

    struct State {
        Scheduler* scheduler;
        std::optional<Stored> value;
        std::coroutine_handle<> waiter;
    };

  public:
    explicit Completion(Scheduler& scheduler) : _s(std::make_shared<State>(State{&scheduler, {}, {}})) {}

    bool resolved() const { return _s->value.has_value(); }

    // The first value wins; later ones are ignored and give false.
    template <class... A>
    bool resolve(A&&... value) {
        if (_s->value) return false;
        if constexpr (std::is_void_v<T>)
            _s->value.emplace();
        else
            _s->value.emplace(std::forward<A>(value)...);
        if (_s->waiter) {
            _s->scheduler->soon([s = _s] {
                // The waiter may have been destroyed between resolve() and now.
                if (auto h = std::exchange(s->waiter, {})) h.resume();
            });
        }
        return true;
    }

    struct Awaiter {
        std::shared_ptr<State> s;
        std::coroutine_handle<> mine;
        bool await_ready() const noexcept { return s->value.has_value(); }
        void await_suspend(std::coroutine_handle<> h) {
            if (s->waiter) std::terminate();  // one waiter at a time
            s->waiter = mine = h;
        }
        T await_resume() {
            mine = {};
            if constexpr (!std::is_void_v<T>) return std::move(*s->value);
        }
        explicit Awaiter(std::shared_ptr<State> state) : s(std::move(state)) {}
        Awaiter(Awaiter&& o) noexcept : s(std::move(o.s)), mine(std::exchange(o.mine, {})) {}
        ~Awaiter() {
            // Destroyed while suspended: the coroutine that waited is going away.
            if (s && mine && s->waiter == mine) s->waiter = {};
        }
    };
    // The value is moved out to the waiter: await a completion once.
    Awaiter operator co_await() const { return Awaiter{_s}; }

  private:
    std::shared_ptr<State> _s;
};

}  // namespace platform
