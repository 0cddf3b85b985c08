#pragma once
// Task<T>: a coroutine that the main thread runs and resumes. Calling a task function runs it at once
// up to its first co_await; whatever it waits for (a timer, a worker's result, a network reply) resumes
// it later from the scheduler, on the main thread.
//
// The Task object owns the coroutine. Destroying a Task that has not finished destroys its frame and
// with it whatever the frame was waiting on: timers are withdrawn, completions forget their waiter, an
// inner task it awaited is destroyed in turn. So a task is never resumed into freed state as long as it
// is owned by something that dies with the state it touches. The pattern for work started "in the
// background" by an object: give the object a TaskScope member, declared after every member the tasks
// use (members die in reverse order, so the scope goes first), and spawn into it.
//
// Exceptions are not part of this code base's interfaces; one escaping a task ends the program.
#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace platform {

template <class T = void>
class Task;

namespace detail {

struct TaskPromiseBase {
    std::coroutine_handle<> continuation;

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            std::coroutine_handle<> next = h.promise().continuation;
            return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { std::terminate(); }
};

template <class T>
struct TaskPromise : TaskPromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
    T take() {
        if (!value) std::terminate();  // taken twice, or before the task finished
        T out = std::move(*value);
        value.reset();
        return out;
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void take() noexcept {}
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
  public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : _h(std::exchange(other._h, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            reset();
            _h = std::exchange(other._h, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    // Destroys the coroutine: a pending one is cancelled where it waits.
    void reset() {
        if (_h) std::exchange(_h, {}).destroy();
    }

    bool valid() const { return static_cast<bool>(_h); }
    // Finished: its result is ready (polling, for callers that check once a frame).
    bool done() const { return _h && _h.done(); }
    // The result of a finished task, moved out; call once, and only when done().
    T take() { return _h.promise().take(); }

    // Awaiting a task suspends the awaiting coroutine until this one finishes, then resumes it at once
    // (on the main thread, since that is where this one finished).
    auto operator co_await() & noexcept { return Awaiter{_h}; }
    auto operator co_await() && noexcept { return Awaiter{_h}; }

  private:
    friend struct detail::TaskPromise<T>;
    explicit Task(Handle h) : _h(h) {}

    struct Awaiter {
        Handle h;
        bool await_ready() const noexcept { return !h || h.done(); }
        void await_suspend(std::coroutine_handle<> waiting) noexcept { h.promise().continuation = waiting; }
        T await_resume() {
            if (!h) std::terminate();  // awaiting an empty Task is a programming error
            return h.promise().take();
        }
    };

    Handle _h;
};

namespace detail {

template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}

}  // namespace detail

}  // namespace platform
