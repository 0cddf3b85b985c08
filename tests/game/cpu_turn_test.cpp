// The computer's turn: its thinking time, its effort, the swing of the shown aim, and the waits for
// its planner before the match is replaced or left.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>

#include "content/score/stakes.h"
#include "fakes.h"
#include "plan_spy.h"

namespace game::testing {
namespace {

// Plays the opening of a match for each test here: the level and the games count are written
// before start(), then a bot is picked and the match begun, so the computer's first turn already
// runs under the test's settings. The planner is the spy's, which lets a test fix the plan, hold
// it back or read what was asked.
struct CpuRig {
    // Five games by default keeps a test clear of the first-game easing: in the effort table
    // below, adaptive 0.72 gives 16 after five games but 6 at zero.
    explicit CpuRig(std::string level = "adaptive", std::int64_t games = 5) {
        RigOptions o;
        o.planner = spy.planner();
        rig = std::make_unique<Rig>(o);
        g().level = std::move(level);
        g().progress.set("games", games);
        g().start();
        g()._pick_bot();
        g()._start_game();
    }
    // Hands the turn to the computer without a shot.
    void computer_turn() {
        g().s->turn = g().rival;
        g()._turn();
    }
    Game& g() { return rig->g(); }
    // Holds the planner back; the rig then no longer waits for it before each frame.
    void hold_planner() {
        // The flag below must go off with this, because run() would otherwise block in
        // wait_for_plan() on the very thread that has to call release() later.
        spy.hold = true;
        rig->wait_for_plans = false;
    }

    // Declared before the rig so that it is destroyed after it: the game holds a planner made from
    // this spy.
    PlanSpy spy;
    std::unique_ptr<Rig> rig;
};

TEST(CpuTurn, ThinksAtLeastTheMinimumAndAsLongAsThePlannerNeeds) {
    // The rig hands the plan back before the next frame: the computer still thinks its minimum.
    CpuRig fast;
    // The two runs bracket the minimum: still thinking after about 0.4 s, done by about 0.5 s.
    fast.computer_turn();
    fast.rig->run(0.4);
    EXPECT_EQ(fast.g().cpu_step, "think");
    fast.rig->run(0.1);
    EXPECT_EQ(fast.g().cpu_step, "slide");
    EXPECT_EQ(fast.g().cpu_task, -1);

    CpuRig slow;
    slow.hold_planner();
    slow.computer_turn();
    // Two seconds is far beyond the minimum shown above, so only the held planner can be keeping
    // the step at "think".
    slow.rig->run(2.0);
    EXPECT_EQ(slow.g().cpu_step, "think");
    EXPECT_NE(slow.g().cpu_task, -1);
    slow.spy.release();
    slow.g().wait_for_plan();
    EXPECT_EQ(slow.g().cpu_step, "think") << "the plan is taken by a frame, not by the worker";
    // A run of exactly one frame length makes a single pass of the loop, which pins the change to
    // the very next frame.
    slow.rig->run(1.0 / 60.0);
    EXPECT_EQ(slow.g().cpu_step, "slide") << "the first frame after the plan came back";
}

TEST(CpuTurn, ShownAimSwingsOntoTheLineAndTheShotKeepsThePlanExactly) {
    CpuRig c;
    c.spy.use_answer = true;
    // The aim has length one (0.01 + 0.99), so scaling it to a unit vector would leave its
    // direction and size as they are.
    c.spy.answer = {612.5, {0.1, -0.99498743710662}, 0.73};
    std::optional<ShotRecord> fired;
    c.g().on_resolved = [&](const ShotRecord& shot, const auto&) {
        // Only the first resolved shot is kept, so a later one cannot overwrite the record under
        // test.
        if (!fired) fired = shot;
    };
    c.computer_turn();
    // Small steps of 1/240 s stop the run close to the start of the aiming step, before much of
    // the swing has been used up.
    ASSERT_TRUE(c.rig->run(2.0, 1.0 / 240.0, [&] { return c.g().cpu_step == "aim"; }));
    const double swing = std::abs(c.g().cpu_swing) * 180.0 / std::numbers::pi;
    EXPECT_GE(swing, 3.0);
    EXPECT_LE(swing, 7.0);
    // Angle in degrees between the shown aim and the planned one. Plain subtraction is enough
    // here: the plan points at about -84 degrees, and a swing of up to 7 either way stays far from
    // the jump of atan2 at 180.
    const auto off_line = [&] {
        const double d =
            std::atan2(c.g().aim_y, c.g().aim_x) - std::atan2(c.spy.answer.aim.y, c.spy.answer.aim.x);
        return std::abs(d) * 180.0 / std::numbers::pi;
    };
    c.rig->run(1.0 / 240.0);
    // One frame in, nearly the whole swing must still show: with a swing of 4 degrees the shown
    // aim is more than 3.4 off the line and no more than 4.
    EXPECT_GT(off_line(), 0.85 * swing);
    EXPECT_LE(off_line(), swing + 1e-9);
    EXPECT_DOUBLE_EQ(c.g().sx, 612.5);
    c.rig->run(0.52, 1.0 / 240.0);
    // The settled aim is only meaningful while the computer is still aiming, so the test stops
    // here if the shot has already gone.
    ASSERT_EQ(c.g().cpu_step, "aim");
    EXPECT_LT(off_line(), 1e-9) << "settled onto the line after 0.5 s";
    EXPECT_NEAR(c.g().power, 0.73, 1e-12);
    ASSERT_TRUE(c.rig->run(1.0, 1.0 / 240.0, [&] { return c.g().mode() == Mode::SHOT; }));
    EXPECT_NEAR(c.g().aim_x, c.spy.answer.aim.x, 1e-3);
    ASSERT_TRUE(c.rig->run(20.0, 1.0 / 60.0, [&] { return fired.has_value(); }));
    // Compared exactly, unlike the shown aim above: the shot has to use the planner's own numbers
    // and not the animated ones.
    EXPECT_EQ(fired->aim, c.spy.answer.aim);
    EXPECT_EQ(fired->power, c.spy.answer.power);
    EXPECT_EQ(fired->x, 612.5);
    EXPECT_FALSE(fired->precise);
}

TEST(CpuTurn, EffortFollowsLevelSkillRankAndFirstGames) {
    struct Case {
        const char* name;
        const char* level;
        std::int64_t games;
        double adaptive;
        bool staked;
        // Empty means an unranked match.
        std::optional<int> ranked_effort;
        int effort;
    };
    // The rows show which rule wins. Zero games lowers easy and adaptive to 6 but leaves hard at
    // 22, unless the match is staked; a ranked effort of 18 stands even at zero games.
    const std::vector<Case> cases = {
        {"adaptive 0.50", "adaptive", 5, 0.50, false, {}, 8},
        {"adaptive 0.55", "adaptive", 5, 0.55, false, {}, 10},
        {"adaptive 0.60", "adaptive", 5, 0.60, false, {}, 12},
        {"adaptive 0.65", "adaptive", 5, 0.65, false, {}, 13},
        {"adaptive 0.70", "adaptive", 5, 0.70, false, {}, 15},
        {"adaptive 0.72", "adaptive", 5, 0.72, false, {}, 16},
        {"adaptive 0.80", "adaptive", 5, 0.80, false, {}, 18},
        {"adaptive 0.85", "adaptive", 5, 0.85, false, {}, 20},
        {"adaptive 0.90", "adaptive", 5, 0.90, false, {}, 21},
        {"easy", "easy", 5, 0.5, false, {}, 10},
        {"hard", "hard", 5, 0.5, false, {}, 22},
        {"first game, easy", "easy", 0, 0.5, false, {}, 6},
        {"first game, adaptive", "adaptive", 0, 0.72, false, {}, 6},
        {"third game, easy", "easy", 2, 0.5, false, {}, 10},
        {"first game, hard", "hard", 0, 0.5, false, {}, 22},
        {"first game, hard, staked", "hard", 0, 0.5, true, {}, 6},
        {"ranked", "easy", 0, 0.5, false, 18, 18},
        // The venue's staked skill 0.76 outweighs the ranked one and gives 17, above the ranked 9.
        {"ranked and staked", "hard", 5, 0.5, true, 9, 17},
    };
    for (const auto& k : cases) {
        // Each row gets its own rig, so no stake, rank or skill carries over. The fields are set
        // before computer_turn(), since that is when the planner is asked.
        CpuRig c(k.level, k.games);
        c.g().adaptive_skill = k.adaptive;
        if (k.staked) {
            c.g().stake = Bazaar::stake("hongkong");
            c.g().stake_venue = "hongkong";
        }
        if (k.ranked_effort) {
            RankedGame r;
            r.effort = *k.ranked_effort;
            r.skill = 0.6;
            c.g().ranked = r;
        }
        c.computer_turn();
        // The planner runs on a worker, so its job has to be finished before the spy's last
        // request is read.
        c.g()._cpu_wait();
        EXPECT_EQ(c.spy.last().effort, k.effort) << k.name;
        EXPECT_DOUBLE_EQ(c.spy.last().skill, c.g()._skill()) << k.name;
        EXPECT_EQ(c.spy.last().force, c.g().gear.force) << k.name;
        EXPECT_EQ(c.spy.last().turn, c.g().rival) << k.name;
    }
}

TEST(CpuTurn, LeavingOrRestartingWaitsForThePlanner) {
    for (const std::string action : {"home", "leave", "restart", "new"}) {
        const bool restart = action == "restart" || action == "new";
        CpuRig c;
        c.hold_planner();
        c.computer_turn();
        // Released once the planner runs and the main thread is about to leave. The pause gives a leave
        // that does not wait the time to return first; one that waits passes whatever the timing.
        std::atomic<bool> leaving{false};
        std::thread release([&] {
            c.spy.wait_until_asked();
            // Returns at once if the flag is already true, so a notify that comes before this wait
            // is not lost.
            leaving.wait(false);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            c.spy.release();
        });
        leaving.store(true);
        leaving.notify_all();
        if (action == "new")
            c.g()._start_game();
        else
            c.g()._on_action(action);
        // Checked before the join: once the other thread has ended, the plan has been released
        // whether or not the call waited for it.
        EXPECT_EQ(c.spy.finished, 1) << action;
        EXPECT_EQ(c.g().cpu_task, -1) << action;
        // A plan left here could be played in the next match, against a board it was not made for.
        EXPECT_FALSE(c.g().cpu_plan) << action;
        release.join();
        if (restart) {
            EXPECT_EQ(c.g().mode(), Mode::AIM);
            EXPECT_EQ(c.g().s->turn, c.g().seat);
        }
    }
}

TEST(CpuTurn, WaitsForReturningCoinsBeforeItsClockRuns) {
    CpuRig c;
    c.computer_turn();
    c.g().returning[4] = ReturningCoin{{500.0, 500.0}, -1.9};
    // Two separate holds are tested in turn: first another screen is open, then the play screen is
    // back but the coin has not landed.
    c.g().screen_name = "home";
    c.rig->run(1.0);
    EXPECT_EQ(c.g().cpu_t, 0.0);
    c.g().screen_name = "play";
    c.rig->run(1.0);
    EXPECT_EQ(c.g().cpu_t, 0.0) << "the coin is still flying back";
    c.rig->run(2.0);
    EXPECT_TRUE(c.g().returning.empty());
    EXPECT_GT(c.g().cpu_t, 0.0);
}

}  // namespace
}  // namespace game::testing
