#pragma once
// A pool of worker threads for work that must not hold up a frame: the computer's planning, image
// decoding, hashing, background loading. A job gets only what it was given (copies, never game state)
// and returns a value; the value comes back either as a Job polled by the main thread, or as a Task
// that the scheduler resumes on the main thread.
//
// A job may take a std::stop_token and give up early when it is set: Job::request_stop(), or the
// destruction of the task that awaits run(). Jobs still queued when the pool is destroyed never run.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/loop/completion.h"
#include "platform/loop/scheduler.h"
#include "platform/loop/task.h"

namespace platform {

#ifdef __EMSCRIPTEN__
// A page that is not cross-origin isolated has no threads: queued jobs run on the main thread when
// the page's loop calls this between frames, or when something waits on one of them.
void run_queued_jobs();
#endif

namespace detail {

template <class F>
auto call_job(F& fn, std::stop_token token) {
    if constexpr (std::is_invocable_v<F&, std::stop_token>)
        return fn(std::move(token));
    else
        return fn();
}

template <class F>
using JobResult = decltype(call_job(std::declval<F&>(), std::stop_token{}));

template <class R>
struct JobState {
    mutable std::mutex mutex;
    std::condition_variable done;
    std::optional<R> result;
    bool finished = false;
    std::stop_source stop;

    void finish(std::optional<R> value) {
        {
            std::lock_guard lock(mutex);
            result = std::move(value);
            finished = true;
        }
        done.notify_all();
    }
};

}  // namespace detail

// The handle of a submitted job. ready() and wait() may be called from any thread; take() from one.
template <class R>
class Job {
  public:
    Job() = default;
    bool valid() const { return static_cast<bool>(_s); }
    bool ready() const {
        std::lock_guard lock(_s->mutex);
        return _s->finished;
    }
    // Blocks until the job has run (or was dropped with its pool). For the few places that must not go
    // on while a job is out, such as leaving a match while the computer still plans on its copy.
    void wait() const {
#ifdef __EMSCRIPTEN__
        run_queued_jobs();
#endif
        std::unique_lock lock(_s->mutex);
        _s->done.wait(lock, [&] { return _s->finished; });
    }
    // The result once ready; nullopt before, after a first take, or when the job never ran.
    std::optional<R> take() {
        std::lock_guard lock(_s->mutex);
        return std::exchange(_s->result, std::nullopt);
    }
    void request_stop() { _s->stop.request_stop(); }

  private:
    friend class WorkerPool;
    explicit Job(std::shared_ptr<detail::JobState<R>> s) : _s(std::move(s)) {}
    std::shared_ptr<detail::JobState<R>> _s;
};

class WorkerPool {
  public:
    // Threads: by default one fewer than the machine's cores, from 1 to 8.
    explicit WorkerPool(unsigned threads = 0);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    unsigned threads() const { return static_cast<unsigned>(_threads.size()); }

    template <class F>
    auto submit(F fn) -> Job<detail::JobResult<F>> {
        using R = detail::JobResult<F>;
        static_assert(!std::is_void_v<R>, "a job returns its result");
        auto state = std::make_shared<detail::JobState<R>>();
        auto shared_fn = std::make_shared<F>(std::move(fn));
        _push({[state, shared_fn] { state->finish(detail::call_job(*shared_fn, state->stop.get_token())); },
               [state] { state->finish(std::nullopt); }});
        return Job<R>(state);
    }

    // The job's value, awaited on the main thread: co_await pool.run(scheduler, fn). The scheduler
    // must outlive the task.
    template <class F>
    auto run(Scheduler& scheduler, F fn) -> Task<detail::JobResult<F>> {
        using R = detail::JobResult<F>;
        static_assert(!std::is_void_v<R>, "a job returns its result");
        Completion<R> arrived(scheduler);
        std::stop_source stop;
        auto shared_fn = std::make_shared<F>(std::move(fn));
        _push({[shared_fn, token = stop.get_token(), poster = scheduler.poster(), arrived] {
                   auto value = std::make_shared<R>(detail::call_job(*shared_fn, token));
                   poster.post([arrived, value]() mutable { arrived.resolve(std::move(*value)); });
               },
               {}});
        StopOnExit guard{stop};
        co_return co_await arrived;
    }

  private:
    friend struct WebJobs;
    struct Item {
        std::function<void()> work;
        std::function<void()> drop;  // tells a waiter that the work will never run
    };
    struct StopOnExit {
        std::stop_source& stop;
        ~StopOnExit() { stop.request_stop(); }
    };

    void _push(Item item);
    void _work(std::stop_token stop);

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<Item> _queue;
    std::vector<std::jthread> _threads;
};

}  // namespace platform
