// Losing and regaining focus, and the turn clock's last ticks.
#include <gtest/gtest.h>

#include <algorithm>

#include "fakes.h"

namespace game::testing {
namespace {

// Tells only that a step was logged at some point since the rig was made, not when or how often.
bool logged(const Game& g, std::string_view step) {
    return std::find(g.lifecycle_log.begin(), g.lifecycle_log.end(), step) != g.lifecycle_log.end();
}

// The limit is strict: 30000 ms away makes no claim, 31000 ms does. Even then the online service
// must be up and no other device may hold the play.
TEST(Lifecycle, TheActivePlayIsClaimedAgainOnlyAfterMoreThan30SecondsAway) {
    struct Case {
        std::int64_t away_ms;
        bool server;
        std::string blocked;
        bool claims;
    };
    const Case cases[] = {
        {31000, true, "", true},        {29000, true, "", false},
        {30000, true, "", false},       {31000, false, "", false},  // the service has not started
        {31000, true, "tablet", false},                             // another device holds the play
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.online.server_up = c.server;
        rig.online.blocked = c.blocked;
        rig.g().start();
        rig.g().focus_lost();
        // Only the clock moves and no frames run, as when the app is in the background.
        rig.clock.advance(c.away_ms);
        rig.g().focus_back();
        EXPECT_EQ(rig.online.claims, c.claims ? 1 : 0) << c.away_ms << " ms, server " << c.server;
    }
}

TEST(Lifecycle, FocusLossCancelsTheTouchAndComingBackGivesTheTimeAwayBack) {
    Rig rig;
    Game& g = rig.g();
    g.start();
    g._start_game();
    rig.hud.intro_elapsed = 99.0;
    rig.run(0.5);
    // A half-made pull, which losing focus must drop so that it doesn't go on when the player
    // returns.
    g.drag = "pull";
    g.aiming = true;
    const std::int64_t start = g.turn_start;
    g.focus_lost();
    EXPECT_TRUE(g.drag.empty());
    EXPECT_FALSE(g.aiming);
    EXPECT_TRUE(logged(g, "remind_plan"));
    const std::int64_t gone_at = g.away_since;
    rig.clock.advance(5000);
    // Focus can be reported lost twice in a row. If the second report replaced the first time, the
    // 5 s between them would be missing from what the player gets back.
    g.focus_lost();
    EXPECT_EQ(g.away_since, gone_at) << "a second loss keeps the first time";

    g.screen_name = "pause";
    // Coming back to the pause screen changes neither the turn's start nor the time of leaving, so
    // the time away is still there to be given back when play resumes.
    g.focus_back();
    EXPECT_EQ(g.turn_start, start) << "the pause screen keeps the clock stopped";
    EXPECT_EQ(g.away_since, gone_at);
    EXPECT_FALSE(logged(g, "sync_soon")) << "no sync during a running match";

    g.screen_name = "play";
    g.focus_back();
    // The turn's start moves forward by the 5000 ms away, so the player has as much time left as
    // before. Afterwards -1 marks that no absence is open.
    EXPECT_EQ(g.turn_start, start + 5000);
    EXPECT_EQ(g.away_since, -1);
}

// The time is counted from the last check, and start-up's own check counts. The first return comes
// after 10 minutes and makes none, the second after 21 minutes makes one, and the third comes only
// 19 minutes after that one.
TEST(Lifecycle, UpdatesAreCheckedOnResumeAtMostEvery20Minutes) {
    Rig rig;
    Game& g = rig.g();
    g.start();
    const std::size_t at_start = rig.updates.checks.size();
    rig.clock.advance(10 * 60 * 1000);
    g.focus_back();
    EXPECT_EQ(rig.updates.checks.size(), at_start) << "start-up made one";
    EXPECT_TRUE(logged(g, "sync_soon")) << "home: a sync on return";
    rig.clock.advance(11 * 60 * 1000);
    g.focus_back();
    EXPECT_EQ(rig.updates.checks.size(), at_start + 1);
    rig.clock.advance(19 * 60 * 1000);
    g.focus_back();
    EXPECT_EQ(rig.updates.checks.size(), at_start + 1);
}

TEST(TurnClock, TheLastFiveSecondsTickOrBeatWhilePullingPrecisely) {
    for (const bool precise : {false, true}) {
        Rig rig;
        Game& g = rig.g();
        g.start();
        g.level = "easy";
        g._start_game();
        rig.hud.intro_elapsed = 99.0;
        g.precise_pull = precise;
        g.drag = "pull";  // holds the time-out, so only the ticks are heard
        // Runs one second past the end of the turn. All five sounds have then been due, and the
        // held pull still keeps the mode at AIM.
        rig.run(g.turn_ms() / 1000.0 + 1.0);
        EXPECT_EQ(rig.sfx.count("tick"), precise ? 0 : 5) << precise;
        EXPECT_EQ(rig.sfx.count("heart"), precise ? 5 : 0) << precise;
        EXPECT_EQ(g.mode(), Mode::AIM);
    }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The runs stop at 11.9 s and 12.9 s, on either side of the 12 s limit. Rest is seen from the
// venue's step count, which stands still until the next input.
TEST(Rest, TheVenueStopsAfter12SecondsWithoutInputAndTheBackdropCalmsBehindAMatch) {
    Rig rig;
    Game& g = rig.g();
    g.start();
    rig.run(11.9);
    const int steps = rig.venue_life.steps;
    EXPECT_GT(steps, 0);
    EXPECT_FALSE(g.still());
    rig.run(1.0);
    EXPECT_TRUE(g.still());
    const int resting = rig.venue_life.steps;
    rig.run(1.0);
    EXPECT_EQ(rig.venue_life.steps, resting) << "resting";
    g.note_input();
    rig.run(0.1);
    EXPECT_GT(rig.venue_life.steps, resting) << "a touch wakes it at once";

    EXPECT_EQ(g.calm, 0.0) << "home is lively";
    g._start_game();
    // Two seconds are enough for calm to go from 0 to 1, where the backdrop's opacity is down to
    // 0.25.
    rig.run(2.0);
    EXPECT_EQ(g.calm, 1.0);
    EXPECT_DOUBLE_EQ(rig.venue_life.opacity, 0.25);
}

}  // namespace
}  // namespace game::testing
