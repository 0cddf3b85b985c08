#include "platform/work/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "platform/loop/clock.h"
#include "platform/loop/task_scope.h"

namespace {

using platform::Scheduler;
using platform::SystemClock;
using platform::Task;
using platform::WorkerPool;

struct Result {
    int value = 0;
    std::thread::id worker;
};

// The job waits for the main thread's word, so the frames before it are known to run while it does.
Task<void> plan(WorkerPool& pool, Scheduler& s, int input, std::atomic<bool>& go,
                std::vector<std::string>& log) {
    Result r = co_await pool.run(s, [input, &go] {
        go.wait(false);
        return Result{input * 2, std::this_thread::get_id()};
    });
    log.push_back(std::to_string(r.value));
    EXPECT_TRUE(s.on_main_thread());
    EXPECT_NE(r.worker, std::this_thread::get_id());
}

TEST(WorkerPool, AnAwaitedJobResumesItsTaskOnTheMainThreadWithTheValue) {
    SystemClock clock;
    Scheduler s(clock);
    WorkerPool pool(2);
    std::vector<std::string> log;
    std::atomic<bool> go = false;
    Task<void> t = plan(pool, s, 21, go, log);
    for (int i = 0; i < 3; ++i) s.run_frame();
    EXPECT_FALSE(t.done()) << "frames go on while the worker runs";
    go.store(true);
    go.notify_all();
    while (!t.done()) {
        s.run_frame();
        std::this_thread::yield();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"42"}));
}

TEST(WorkerPool, SubmittedJobsArePolledOrWaitedFor) {
    WorkerPool pool(3);
    std::vector<platform::Job<int>> jobs;
    for (int i = 0; i < 20; ++i) jobs.push_back(pool.submit([i] { return i * i; }));
    for (int i = 0; i < 20; ++i) {
        jobs[i].wait();
        EXPECT_TRUE(jobs[i].ready());
        EXPECT_EQ(jobs[i].take(), i * i);
        EXPECT_FALSE(jobs[i].take().has_value());  // taken once
    }
}

TEST(WorkerPool, ACancelledAwaitStopsTheJobAndResumesNothing) {
    SystemClock clock;
    Scheduler s(clock);
    WorkerPool pool(1);
    std::atomic<bool> started = false, saw_stop = false;
    bool resumed = false;
    auto waiter = [&]() -> Task<void> {
        co_await pool.run(s, [&](std::stop_token stop) {
            started.store(true);
            started.notify_all();
            while (!stop.stop_requested()) std::this_thread::yield();
            saw_stop = true;
            return 0;
        });
        resumed = true;
    };
    {
        platform::TaskScope scope;
        scope.spawn(waiter());
        started.wait(false);
    }
    // One thread takes jobs in order: once the next one has run, the stopped job has returned and
    // posted its value, and the frame after delivers it to nobody.
    pool.submit([] { return 0; }).wait();
    EXPECT_TRUE(saw_stop);
    s.run_frame();
    EXPECT_FALSE(resumed);
}

TEST(WorkerPool, JobsStillQueuedWhenThePoolGoesAreDroppedAndWaitersReleased) {
    platform::Job<int> blocker, queued;
    std::atomic<bool> release = false;
    {
        WorkerPool pool(1);
        blocker = pool.submit([&] {
            release.wait(false);
            return 1;
        });
        queued = pool.submit([] { return 2; });
        release.store(true);
        release.notify_all();
        // The pool may or may not reach the second job before it goes: both outcomes must be clean.
    }
    queued.wait();
    auto v = queued.take();
    EXPECT_TRUE(!v.has_value() || *v == 2);
    EXPECT_EQ(blocker.take(), 1);
}

}  // namespace
