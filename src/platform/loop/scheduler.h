#pragma once
// The main thread's frame loop: one-shot timers, calls deferred to the end of the frame, per-frame
// pollers, and calls posted from other threads. Everything it runs, it runs on the thread that made it,
// inside run_frame(); so game state is only ever touched from that one thread.
//
// Order within one frame: posted calls, next-frame waiters, pollers, due timers (earliest first, ties
// in the order they were set), the frame's own step, then the deferred calls. After each of these
// phases the "soon" queue is drained, which is how awaited values resume their coroutines.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/loop/clock.h"

namespace platform {

using TimerId = std::uint64_t;
using PollerId = std::uint64_t;
using WaiterId = std::uint64_t;

// A thread-safe way back to the main thread. It stays valid after its scheduler is gone; posting then
// does nothing and gives false.
class Poster {
  public:
    bool post(std::function<void()> fn) const;

  private:
    friend class Scheduler;
    struct Queue {
        std::mutex mutex;
        std::vector<std::function<void()>> calls;
        bool open = true;
    };
    explicit Poster(std::shared_ptr<Queue> queue) : _queue(std::move(queue)) {}
    std::shared_ptr<Queue> _queue;
};

class Scheduler {
  public:
    explicit Scheduler(const Clock& clock);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    const Clock& clock() const { return _clock; }
    std::int64_t now_ms() const { return _clock.ticks_ms(); }
    bool on_main_thread() const { return std::this_thread::get_id() == _main; }

    // Ids are never 0; an empty fn is not scheduled and gives 0.

    // fn runs in the first frame whose clock reads at least now + delay_ms. A timer set while timers are
    // firing waits for the next frame even when it is already due, so a timer that re-arms itself with
    // no delay cannot hold a frame forever.
    TimerId after(std::int64_t delay_ms, std::function<void()> fn);
    // True when the timer was still pending.
    bool cancel(TimerId id);
    std::size_t pending_timers() const { return _timers.size(); }

    // fn runs at the end of the current frame, after its step; one deferred from within the deferred
    // calls runs at the end of the next frame.
    void defer(std::function<void()> fn);

    // fn runs once the phase now running ends (or early in the next frame when no frame runs).
    void soon(std::function<void()> fn);

    // fn runs at the start of the next frame; the id withdraws it.
    WaiterId next_frame(std::function<void()> fn);
    void cancel_next_frame(WaiterId id);

    // fn runs every frame until removed (the network polls through this).
    PollerId add_poller(std::function<void()> fn);
    void remove_poller(PollerId id);

    // From any thread: fn runs on the main thread at the start of the next frame.
    bool post(std::function<void()> fn) const { return poster().post(std::move(fn)); }
    Poster poster() const { return Poster(_posted); }

    // One frame; step is the game's own per-frame work. A nested call does nothing.
    void run_frame(const std::function<void()>& step = {});
    std::uint64_t frame() const { return _frame; }

  private:
    void _drain_soon();
    void _run_posted();
    void _run_next_frame();
    void _run_pollers();
    void _run_timers();
    void _run_deferred();

    struct TimerKey {
        std::int64_t due;
        TimerId id;  // ids rise, so equal due times keep the order they were set in
        bool operator<(const TimerKey& o) const { return due != o.due ? due < o.due : id < o.id; }
    };

    const Clock& _clock;
    std::thread::id _main;
    std::shared_ptr<Poster::Queue> _posted;
    std::map<TimerKey, std::function<void()>> _timers;
    std::unordered_map<TimerId, std::int64_t> _timer_due;
    std::vector<std::function<void()>> _deferred;
    std::deque<std::function<void()>> _soon;
    std::vector<std::pair<WaiterId, std::function<void()>>> _next;
    std::vector<std::pair<PollerId, std::function<void()>>> _pollers;
    std::uint64_t _next_id = 1;
    std::uint64_t _frame = 0;
    bool _running = false;
};

}  // namespace platform
