// Turn hand-over: announcements, the striker's return to its place, the time-out and the end.
#include <gtest/gtest.h>

#include "fakes.h"
#include "physics/constants.h"
#include "physics/seats.h"

namespace game::testing {
namespace {

// Brings a match to the player's first turn against the computer. The way is set before the game
// starts, because the table and the first announcement depend on it.
struct Started {
    explicit Started(std::string way = "classic") {
        rig.g().way = std::move(way);
        rig.g().start();
        rig.g()._pick_bot();
        rig.g()._start_game();
    }
    Rig rig;
    Game& g() { return rig.g(); }
};

// While no shot has been taken, the toast also explains that every coin counts. Once shots_taken
// is 1, the same change of turn gives the short text.
TEST(Turn, FreestyleFirstTurnsSayWhoShootsWhat) {
    Started a("freestyle");
    EXPECT_EQ(a.rig.hud.toasts.back(), "Your turn · every coin is yours to shoot");

    Started b("freestyle");
    b.g().s->turn = b.g().rival;
    // Forgets which seat was last announced, so that calling _turn again speaks.
    b.g().told_turn = -1;
    b.g()._turn();
    EXPECT_EQ(b.rig.hud.toasts.back(), b.g().their_name() + "'s turn · every coin scores");
    b.g()._cpu_wait();
    b.g().shots_taken = 1;
    b.g().s->turn = b.g().seat;
    b.g()._turn();
    EXPECT_EQ(b.rig.hud.toasts.back(), "Your turn");
}

// The seat on turn also took the last shot, so there is no toast and no sound, and the striker
// goes back to the x stored for that seat in sx_of.
TEST(Turn, KeepingTheTurnSaysNothingAndReturnsToTheShotsPlace) {
    Started a;
    Game& g = a.g();
    const auto toasts = a.rig.hud.toasts.size();
    g.sx_of[g.seat] = 300.0;
    g.shots_taken = 1;
    g.s->last = CarromEngine::LastShot{};
    g.s->last->player = g.seat;
    g._turn();
    EXPECT_EQ(a.rig.hud.toasts.size(), toasts);
    EXPECT_EQ(a.rig.sfx.count("turn"), 0);
    EXPECT_DOUBLE_EQ(g.sx, 300.0);
    EXPECT_EQ(g.mode(), Mode::AIM);
    EXPECT_EQ(g.striker_in, 0.0);

    // A coin now where the striker stood: the nearest legal place instead.
    const CarromEngine::Point p = CarromEngine::striker_at(g.seat, 300.0, *g.s);
    // Coin 5 is put exactly where the striker would stand at x 300, which makes that place illegal
    // and forces a search for another.
    g.s->coins[5].x = p.x;
    g.s->coins[5].y = p.y;
    g._turn();
    EXPECT_NE(g.sx, 300.0);
    EXPECT_TRUE(CarromEngine::place_ok(*g.s, g.seat, g.sx));
}

// The last shot and the last announcement both belong to the rival, so this turn is news to the
// player and must be heard as well as shown.
TEST(Turn, ComingBackAfterTheOpponentPlaysTheTurnSound) {
    Started a;
    Game& g = a.g();
    g.shots_taken = 2;
    g.told_turn = g.rival;
    g.s->last = CarromEngine::LastShot{};
    g.s->last->player = g.rival;
    // An absence that began before this turn must be moved up to the turn's start, or its earlier
    // part would count against the new clock.
    g.away_since = 5;
    g._turn();
    EXPECT_EQ(a.rig.hud.toasts.back(), "Your turn");
    ASSERT_EQ(a.rig.sfx.count("turn"), 1);
    EXPECT_EQ(g.away_since, g.turn_start);
}

// _turn checks the phase first: a finished state goes to OVER and leaves no record running.
TEST(Turn, AFinishedMatchEndsInsteadOfAnotherTurn) {
    Started a;
    Game& g = a.g();
    g.s->phase = "over";
    g.s->winner = 0;
    g._turn();
    EXPECT_EQ(g.mode(), Mode::OVER);
    EXPECT_FALSE(g.record.active);
}

// A free place is returned unchanged and one off the line is clamped to its end, so -50 becomes
// PLAY_X0. With a coin at 450, a wish for 440 ends on its left and one for 460 on its right.
TEST(Turn, ValidPlaceIsTheNearerSideOfABlockingCoin) {
    Started a;
    Game& g = a.g();
    EXPECT_DOUBLE_EQ(g._valid_x(g.seat, 420.0), 420.0);
    EXPECT_DOUBLE_EQ(g._valid_x(g.seat, -50.0), CarromEngine::PLAY_X0);
    const CarromEngine::Point p = CarromEngine::striker_at(g.seat, 450.0, *g.s);
    g.s->coins[3].x = p.x;
    g.s->coins[3].y = p.y;
    const double left = g._valid_x(g.seat, 440.0);
    const double right = g._valid_x(g.seat, 460.0);
    EXPECT_LT(left, 450.0);
    EXPECT_GT(right, 450.0);
    EXPECT_LT(g._valid_x(g.seat, 450.0), 450.0) << "a tie takes the smaller place";
    EXPECT_TRUE(CarromEngine::place_ok(*g.s, g.seat, left));
}

// Two holds are tested in turn, each for longer than a whole turn: first the intro, whose elapsed
// time stays short of 1.7 seconds, then a pull in progress. When the pull is dropped, a tenth of a
// second is enough for the time-out.
TEST(TurnClock, TimeOutPassesTheTurnOnceTheClockRuns) {
    Started a;
    Game& g = a.g();
    a.rig.hud.intro_length = 1.7;
    const double turn_s = g.turn_ms() / 1000.0;
    a.rig.run(turn_s + 1.0);
    EXPECT_EQ(g.mode(), Mode::AIM) << "the intro holds the clock";
    // Any elapsed time past the intro's 1.7 seconds lets the clock start.
    a.rig.hud.intro_elapsed = 9.0;
    g.drag = "pull";
    a.rig.run(turn_s + 0.5);
    EXPECT_EQ(g.mode(), Mode::AIM) << "a pull in progress holds the time-out";
    g.drag.clear();
    a.rig.run(0.1);
    EXPECT_EQ(g.s->turn, g.rival);
    EXPECT_EQ(g.mode(), Mode::CPU_TURN);
    ASSERT_FALSE(a.rig.hud.banners.empty());
    EXPECT_EQ(a.rig.hud.banners.back().title, "Time up");
    EXPECT_EQ(a.rig.hud.banners.back().sub, "");
    EXPECT_DOUBLE_EQ(a.rig.hud.banners.back().hold, 0.8);
    EXPECT_EQ(a.rig.sfx.time_ups, 1);
    // The countdown ticks five times in all, so frames spent on hold add no extra ticks.
    EXPECT_EQ(a.rig.sfx.count("tick"), 5);
}

// All but 6000 ms of the turn is used, then 20000 ms pass while away. Giving those back must leave
// 6000 ms again. clock_left is a fraction of the turn, hence the multiplication by the total.
TEST(TurnClock, TimeAwayIsGivenBack) {
    Started a;
    Game& g = a.g();
    const double total = g.turn_ms();
    a.rig.clock.advance(static_cast<std::int64_t>(total) - 6000);
    g.away_since = a.rig.clock.ticks_ms();
    a.rig.clock.advance(20000);
    g._unpause_clock();
    EXPECT_NEAR(g.clock_left() * total, 6000.0, 1.0);
    EXPECT_EQ(g.away_since, -1);
}

}  // namespace
}  // namespace game::testing
