#include "platform/work/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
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

Task<void> plan(WorkerPool& pool, Scheduler& s, int input, std::vector<std::string>& log) {
    Result r = co_await pool.run(s, [input] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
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
    Task<void> t = plan(pool, s, 21, log);
    int frames = 0;
    while (!t.done() && frames < 2000) {
        s.run_frame();
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(t.done());
    EXPECT_EQ(log, (std::vector<std::string>{"42"}));
    EXPECT_GT(frames, 1);  // frames went on while the worker ran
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
            started = true;
            while (!stop.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            saw_stop = true;
            return 0;
        });
        resumed = true;
    };
    {
        platform::TaskScope scope;
        scope.spawn(waiter());
        while (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    while (!saw_stop) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (int i = 0; i < 5; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        s.run_frame();
    }
    EXPECT_FALSE(resumed);
}

TEST(WorkerPool, JobsStillQueuedWhenThePoolGoesAreDroppedAndWaitersReleased) {
    platform::Job<int> blocker, queued;
    std::atomic<bool> release = false;
    {
        WorkerPool pool(1);
        blocker = pool.submit([&] {
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return 1;
        });
        queued = pool.submit([] { return 2; });
        release = true;
        // The pool may or may not reach the second job before it goes: both outcomes must be clean.
    }
    queued.wait();
    auto v = queued.take();
    EXPECT_TRUE(!v.has_value() || *v == 2);
    EXPECT_EQ(blocker.take(), 1);
}

}  // namespace
