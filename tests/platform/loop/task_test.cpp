/*
 * Checks coroutine tasks driven by a scheduler on a hand-moved clock, so that each resumption can
 * be pinned to a particular run_frame call. Small coroutines log what they reach, and the tests
 * compare the log after each step of the clock or frame. A Completion carries a value from a
 * resolver to a waiting task, which continues from the scheduler and not inside resolve. Owner
 * joins these with a TaskScope, so destroying it has to withdraw timers and drop resumptions that
 * are already queued.
 */
#include "platform/loop/task.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/loop/awaitables.h"
#include "platform/loop/clock.h"
#include "platform/loop/completion.h"
#include "platform/loop/scheduler.h"
#include "platform/loop/task_scope.h"

namespace {

using platform::Completion;
using platform::ManualClock;
using platform::Scheduler;
using platform::Task;
using platform::TaskScope;

Task<int> add_later(Scheduler& s, int a, int b, std::int64_t ms) {
    co_await platform::sleep_ms(s, ms);
    co_return a + b;
}

// Suspends twice: on a timer inside a nested task, then on a bare frame wait. The scheduler and
// the log are held by reference, so both must outlive the coroutine.
Task<void> log_steps(Scheduler& s, std::vector<std::string>& log) {
    log.push_back("start");
    int x = co_await add_later(s, 2, 3, 100);
    log.push_back("sum " + std::to_string(x));
    co_await platform::next_frame(s);
    log.push_back("next frame");
}

TEST(Task, RunsToItsFirstAwaitAtOnceAndResumesFromTheFrameLoop) {
    ManualClock clock;
    Scheduler s(clock);
    std::vector<std::string> log;
    Task<void> t = log_steps(s, log);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    // 99 ms is one short of the sleep, so this frame must add nothing; one more millisecond makes
    // the timer due and 2 + 3 gives "sum 5".
    clock.advance(99);
    s.run_frame();
    EXPECT_EQ(log.size(), 1u);
    clock.advance(1);
    s.run_frame();
    EXPECT_EQ(log.back(), "sum 5");
    // The task has now reached next_frame, which must wait for a later run_frame and not complete
    // in the one that woke it.
    EXPECT_FALSE(t.done());
    s.run_frame();
    EXPECT_EQ(log.back(), "next frame");
    EXPECT_TRUE(t.done());
}

TEST(Task, AFinishedTaskCanBePolledAndItsValueTaken) {
    ManualClock clock;
    Scheduler s(clock);
    // A delay of 0 still suspends: the task is unfinished until a frame has run.
    Task<int> t = add_later(s, 40, 2, 0);
    EXPECT_FALSE(t.done());
    s.run_frame();
    ASSERT_TRUE(t.done());
    EXPECT_EQ(t.take(), 42);
}

// The completion is passed by value, yet both handles share one state: resolving the caller's copy
// wakes this coroutine.
Task<std::string> wait_for(Completion<std::string> c, std::vector<std::string>& log) {
    log.push_back("waiting");
    std::string v = co_await c;
    log.push_back("got " + v);
    co_return v;
}

TEST(Completion, ResolvingResumesTheWaiterAfterTheResolvingPhaseNotInsideIt) {
    ManualClock clock;
    Scheduler s(clock);
    Completion<std::string> c(s);
    std::vector<std::string> log;
    Task<std::string> t = wait_for(c, log);
    // The callback is a phase of the frame. The order of the log shows that resolve only queues
    // the waiter, which continues after the callback returns but within the same run_frame.
    s.run_frame([&] {
        EXPECT_TRUE(c.resolve("reply"));
        log.push_back("resolved");
    });
    EXPECT_EQ(log, (std::vector<std::string>{"waiting", "resolved", "got reply"}));
    EXPECT_FALSE(c.resolve("late"));
    ASSERT_TRUE(t.done());
    EXPECT_EQ(t.take(), "reply");
}

TEST(Completion, AValueResolvedBeforeTheAwaitIsTakenWithoutSuspending) {
    ManualClock clock;
    Scheduler s(clock);
    Completion<std::string> c(s);
    c.resolve("early");
    std::vector<std::string> log;
    Task<std::string> t = wait_for(c, log);
    // No frame has run, so the task must have gone from start to finish inside the call to
    // wait_for.
    EXPECT_TRUE(t.done());
    EXPECT_EQ(t.take(), "early");
}

Task<void> wait_void(Completion<> c, bool& done) {
    co_await c;
    done = true;
}

TEST(Completion, AVoidCompletionSignalsOnly) {
    ManualClock clock;
    Scheduler s(clock);
    Completion<> c(s);
    bool done = false;
    Task<void> t = wait_void(c, done);
    c.resolve();
    EXPECT_FALSE(done);  // resumes from the scheduler
    s.run_frame();
    EXPECT_TRUE(done);
}

// An object that starts work it does not await, the way a screen or a service does.
struct Owner {
    Scheduler& s;
    Completion<int> reply;
    std::vector<int> seen;
    TaskScope tasks;  // last member: destroyed first

    explicit Owner(Scheduler& scheduler) : s(scheduler), reply(scheduler) {}

    Task<void> wait_timer() {
        co_await platform::sleep_ms(s, 700);
        seen.push_back(700);
    }
    // Puts one more coroutine between the waiter and the completion, so cancelling has to reach
    // through a chain.
    Task<int> inner() { co_return co_await reply; }
    Task<void> wait_reply() { seen.push_back(co_await inner()); }
    // The same wait, noting its reply where the test can still look once the owner is gone.
    Task<void> wait_reply_into(int& outside) { outside = co_await inner(); }
};

TEST(TaskScope, DestroyingTheOwnerCancelsItsPendingTasksCleanly) {
    ManualClock clock;
    Scheduler s(clock);
    Completion<int> reply_kept_by_service(s);
    int got = -1;
    {
        auto owner = std::make_unique<Owner>(s);
        owner->tasks.spawn(owner->wait_timer());
        owner->tasks.spawn(owner->wait_reply_into(got));
        // Swaps the unrelated completion made above for a second handle on the owner's, so the
        // later resolve reaches the very state the cancelled task was waiting on.
        reply_kept_by_service = owner->reply;
        EXPECT_EQ(owner->tasks.pending(), 2u);
        EXPECT_EQ(s.pending_timers(), 1u);
        owner.reset();
    }
    EXPECT_EQ(s.pending_timers(), 0u);  // the sleeping task withdrew its timer
    // The service answers after its caller is gone: nothing is resumed.
    reply_kept_by_service.resolve(5);
    clock.advance(1000);
    s.run_frame();
    s.run_frame();
    EXPECT_EQ(got, -1);
}

TEST(TaskScope, AnOwnerDestroyedBetweenResolveAndResumeIsNotResumed) {
    ManualClock clock;
    Scheduler s(clock);
    auto owner = std::make_unique<Owner>(s);
    int got = -1;
    owner->tasks.spawn(owner->wait_reply_into(got));
    Completion<int> reply = owner->reply;
    s.run_frame([&] {
        reply.resolve(9);  // the resumption is queued for the end of this phase...
        owner.reset();     // ...and the owner dies before it
    });
    s.run_frame();
    EXPECT_EQ(got, -1) << "a destroyed owner's task was resumed";
}

TEST(TaskScope, FinishedTasksAreLetGoAndTheRestRunToTheEnd) {
    ManualClock clock;
    Scheduler s(clock);
    Owner owner(s);
    owner.tasks.spawn(owner.wait_timer());
    owner.tasks.spawn(owner.wait_reply());
    // The reply comes before the 700 ms are up, so the first frame finishes wait_reply alone, and
    // seen reads 3 then 700 although the timer task was spawned first.
    owner.reply.resolve(3);
    s.run_frame();
    EXPECT_EQ(owner.tasks.pending(), 1u);
    clock.advance(700);
    s.run_frame();
    EXPECT_EQ(owner.tasks.pending(), 0u);
    EXPECT_EQ(owner.seen, (std::vector<int>{3, 700}));
}

TEST(Task, ResettingAPendingTaskCancelsItsWholeChain) {
    ManualClock clock;
    Scheduler s(clock);
    std::vector<std::string> log;
    Task<void> t = log_steps(s, log);
    EXPECT_EQ(s.pending_timers(), 1u);  // the inner task's sleep
    t.reset();
    EXPECT_EQ(s.pending_timers(), 0u);
    clock.advance(500);
    s.run_frame();
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
}

}  // namespace
