/*
 * Each awaiter hands the scheduler a callback that holds the awaiter's own address and the
 * coroutine handle, which is why copying is deleted. A non-zero id means that callback is still
 * pending, and the destructor uses it to withdraw the callback. The scheduler is held by reference
 * and must outlive the wait.
 */
#pragma once
// Waiting inside a Task for time to pass: co_await sleep_ms(scheduler, 700), co_await next_frame(s).
// Both withdraw themselves from the scheduler when the waiting coroutine is destroyed first.
#include <coroutine>
#include <cstdint>

#include "platform/loop/scheduler.h"

namespace platform {

class SleepAwaiter {
  public:
    SleepAwaiter(Scheduler& scheduler, std::int64_t ms) : _s(scheduler), _ms(ms) {}
    SleepAwaiter(const SleepAwaiter&) = delete;
    SleepAwaiter& operator=(const SleepAwaiter&) = delete;
    ~SleepAwaiter() {
        if (_timer) _s.cancel(_timer);
    }
    // Even a zero or negative delay suspends and goes through the timer queue.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) {
        _timer = _s.after(_ms, [this, h] {
            // Cleared before resuming, because resume() may run on until this awaiter is
            // destroyed.
            _timer = 0;
            h.resume();
        });
    }
    void await_resume() const noexcept {}

  private:
    Scheduler& _s;
    std::int64_t _ms;
    TimerId _timer = 0;
};

class NextFrameAwaiter {
  public:
    explicit NextFrameAwaiter(Scheduler& scheduler) : _s(scheduler) {}
    NextFrameAwaiter(const NextFrameAwaiter&) = delete;
    NextFrameAwaiter& operator=(const NextFrameAwaiter&) = delete;
    ~NextFrameAwaiter() {
        if (_waiting) _s.cancel_next_frame(_waiting);
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) {
        // A wait begun while waiters are running joins a fresh list, so a loop resumes once per
        // frame.
        _waiting = _s.next_frame([this, h] {
            _waiting = 0;
            h.resume();
        });
    }
    void await_resume() const noexcept {}

  private:
    Scheduler& _s;
    WaiterId _waiting = 0;
};

inline SleepAwaiter sleep_ms(Scheduler& scheduler, std::int64_t ms) {
    return {scheduler, ms};
}
inline NextFrameAwaiter next_frame(Scheduler& scheduler) {
    return NextFrameAwaiter{scheduler};
}

}  // namespace platform
