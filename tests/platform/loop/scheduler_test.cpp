/*
 * Drives the scheduler frame by frame with a manual clock, so time moves only when a test says so
 * and the order of calls can be checked exactly. Work enters as timers, pollers, posted calls or
 * deferred calls, and run_frame executes what is due. Most tests log the calls and compare the
 * log, above all where a callback changes the schedule while it is running. The clocks themselves
 * are checked at the end.
 */
#include "platform/loop/scheduler.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "platform/loop/clock.h"

namespace {

using platform::ManualClock;
using platform::Scheduler;

TEST(Scheduler, TimersFireInTimeOrderAndInSettingOrderOnTies) {
    ManualClock clock;
    Scheduler s(clock);
    std::vector<std::string> log;
    s.after(30, [&] { log.push_back("c30"); });
    s.after(10, [&] { log.push_back("a10"); });
    s.after(20, [&] { log.push_back("b20-first"); });
    s.after(20, [&] { log.push_back("b20-second"); });
    s.after(20, [&] { log.push_back("b20-third"); });

    s.run_frame();
    EXPECT_TRUE(log.empty());
    // At tick 19 only the timer for 10 is due; the three set for 20 must wait.
    clock.advance(19);
    s.run_frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a10"}));
    clock.advance(100);  // a long frame: everything due fires, still in order
    s.run_frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a10", "b20-first", "b20-second", "b20-third", "c30"}));
    EXPECT_EQ(s.pending_timers(), 0u);
}

TEST(Scheduler, CancelledTimersNeverFireAndCancelReportsWhetherPending) {
    ManualClock clock;
    Scheduler s(clock);
    int fired = 0;
    auto a = s.after(5, [&] { ++fired; });
    auto b = s.after(5, [&] { fired += 10; });
    EXPECT_TRUE(s.cancel(a));
    EXPECT_FALSE(s.cancel(a));
    clock.advance(5);
    s.run_frame();
    EXPECT_EQ(fired, 10);
    EXPECT_FALSE(s.cancel(b));  // already fired
}

TEST(Scheduler, EmptyCallsAndFarTimersAreHarmless) {
    ManualClock clock(1000);
    Scheduler s(clock);
    // An empty function gets the id 0 and is not kept, so no frame can try to call it.
    EXPECT_EQ(s.after(5, {}), 0u);
    EXPECT_EQ(s.add_poller({}), 0u);
    s.defer({});
    bool fired = false;
    // The clock stands at 1000, so adding the largest delay would overflow a 64-bit tick count and
    // could make the timer look overdue. The one timer still pending at the end is this one.
    s.after(std::numeric_limits<std::int64_t>::max(), [&] { fired = true; });
    s.after(-50, [&] { fired = true; });  // a negative delay is no delay
    clock.advance(1);
    s.run_frame();
    EXPECT_TRUE(fired);
    EXPECT_EQ(s.pending_timers(), 1u);
}

TEST(Scheduler, ATimerCanCancelALaterDueTimerOfTheSameFrame) {
    ManualClock clock;
    Scheduler s(clock);
    std::vector<int> log;
    // Declared first because the earlier timer's callback captures it by reference; it holds the
    // real id by the time that callback runs.
    platform::TimerId second = 0;
    s.after(1, [&] {
        log.push_back(1);
        s.cancel(second);
    });
    second = s.after(2, [&] { log.push_back(2); });
    clock.advance(10);
    // Both timers are due at tick 10, so the second is cancelled after the frame has begun and
    // must still not fire.
    s.run_frame();
    EXPECT_EQ(log, (std::vector<int>{1}));
}

TEST(Scheduler, ATimerSetWhileTimersFireWaitsForTheNextFrame) {
    ManualClock clock;
    Scheduler s(clock);
    int count = 0;
    // The callback sets itself again with no delay. If new timers joined the running frame,
    // run_frame would never return.
    std::function<void()> rearm = [&] {
        ++count;
        s.after(0, rearm);
    };
    s.after(0, rearm);
    s.run_frame();
    EXPECT_EQ(count, 1);
    s.run_frame();
    EXPECT_EQ(count, 2);
}

TEST(Scheduler, PhasesRunInFrameOrderWithDeferredCallsAtTheEnd) {
    ManualClock clock;
    Scheduler s(clock);
    std::vector<std::string> log;
    s.after(0, [&] { log.push_back("timer"); });
    s.add_poller([&] { log.push_back("poll"); });
    s.post([&] { log.push_back("posted"); });
    s.defer([&] { log.push_back("deferred-before"); });
    s.run_frame([&] {
        log.push_back("step");
        s.defer([&] {
            log.push_back("deferred-in-step");
            s.defer([&] { log.push_back("deferred-from-deferred"); });
        });
    });
    // Deferred calls run after the step in the order they were made, whether before or during the
    // frame. One made by a deferred call waits until the end of the next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"posted", "poll", "timer", "step", "deferred-before",
                                             "deferred-in-step"}));
    log.clear();
    s.run_frame();
    EXPECT_EQ(log, (std::vector<std::string>{"poll", "deferred-from-deferred"}));
}

TEST(Scheduler, PollersMayRemoveThemselvesAndOthersWhileRunning) {
    ManualClock clock;
    Scheduler s(clock);
    std::vector<std::string> log;
    platform::PollerId a = 0, b = 0;
    a = s.add_poller([&] {
        log.push_back("a");
        s.remove_poller(a);
        s.remove_poller(b);
    });
    b = s.add_poller([&] { log.push_back("b"); });
    s.add_poller([&] { log.push_back("c"); });
    s.run_frame();
    s.run_frame();
    // The first poller removes itself and the second before the second's turn, so that one never
    // runs, while the third must not be skipped in either frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "c"}));
}

TEST(Scheduler, CallsPostedFromOtherThreadsRunOnTheMainThread) {
    ManualClock clock;
    Scheduler s(clock);
    std::vector<bool> on_main;
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([poster = s.poster(), &s, &on_main] {
            // These calls only queue work. The vector is filled later, inside run_frame on the
            // main thread, so it needs no lock.
            for (int k = 0; k < 25; ++k) poster.post([&] { on_main.push_back(s.on_main_thread()); });
        });
    // Destroying a jthread joins it, so all 4 * 25 = 100 calls are queued before the frame runs.
    threads.clear();
    s.run_frame();
    ASSERT_EQ(on_main.size(), 100u);
    for (bool b : on_main) EXPECT_TRUE(b);
}

TEST(Scheduler, APosterOutlivingItsSchedulerDropsItsCalls) {
    ManualClock clock;
    auto s = std::make_unique<Scheduler>(clock);
    platform::Poster poster = s->poster();
    // Accepted because the scheduler still exists; the same call after the reset must report false
    // and drop the function.
    EXPECT_TRUE(poster.post([] {}));
    s.reset();
    bool ran = false;
    EXPECT_FALSE(poster.post([&] { ran = true; }));
    EXPECT_FALSE(ran);
}

TEST(ManualClock, AdvancesTicksAndWallTimeTogetherButNeverBackwards) {
    ManualClock clock(100, 1'000'000, 480);
    clock.advance(250);
    // A negative step changes neither clock, leaving 100 + 250 ticks and 1,000,000 + 250 ms of
    // wall time.
    clock.advance(-1000);
    EXPECT_EQ(clock.ticks_ms(), 350);
    EXPECT_EQ(clock.unix_ms(), 1'000'250);
    clock.set_unix_ms(5);  // the user moved the date back; ticks stay put
    EXPECT_EQ(clock.ticks_ms(), 350);
    EXPECT_EQ(clock.utc_offset_minutes(), 480);
}

TEST(SystemClock, TicksAreMonotonicAndUnixTimeIsPlausible) {
    platform::SystemClock clock;
    auto a = clock.ticks_ms();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // sleep_for waits at least the time asked, so 5 is a firm lower bound; an upper one would
    // depend on the machine's load.
    EXPECT_GE(clock.ticks_ms() - a, 5);
    EXPECT_GT(clock.unix_ms(), 1'600'000'000'000);  // after 2020
    EXPECT_LE(std::abs(clock.utc_offset_minutes()), 14 * 60);
}

}  // namespace
