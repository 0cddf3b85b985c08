// What the HUD reads: the way, counts, whose turn, the cards' lines and the haptic switch.
#include <gtest/gtest.h>

#include "content/pieces/coin_sets.h"
#include "fakes.h"

namespace game::testing {
namespace {

// Neither start nor _start_game is called, so the HUD may ask these before any match exists. Both
// active_side and clock_left answer -1 when nobody is on turn.
TEST(Queries, WithoutAMatchStateEverythingHasItsRestingValue) {
    Rig rig;
    const Game& g = rig.g();
    EXPECT_EQ(g.per(), 9);
    EXPECT_EQ(g.active_side(), -1);
    EXPECT_EQ(g.my_team(), 0);
    EXPECT_EQ(g.score_of(0), 0);
    EXPECT_DOUBLE_EQ(g.their_slider_x(), 540.0);
    EXPECT_EQ(g.my_colour(), 'w');
    EXPECT_EQ(g.their_name(), "Rafi");
    EXPECT_DOUBLE_EQ(g.clock_left(), -1.0);
}

// The count follows the way: nine coins in classic, six in quick. In freestyle the coins belong to
// no side, so the lines give no number to go.
TEST(Queries, CardLinesNameTheSetTheTitleAndTheCount) {
    struct Case {
        const char* way;
        const char* level;
        std::string mine;
        std::string theirs;
    };
    // Read from the coin set itself, so a new display name doesn't break the test.
    const std::string classic(Pieces::coin_set("classic").name);
    const std::vector<Case> cases = {
        {"classic", "adaptive", classic + " · 9 to go", "Black · Sharp hand · 9 to go"},
        {"quick", "hard", classic + " · 6 to go", "Black · Master · 6 to go"},
        {"freestyle", "easy", "Every coin scores", "Every coin · Club player"},
    };
    for (const auto& c : cases) {
        Rig rig;
        Game& g = rig.g();
        g.way = c.way;
        g.level = c.level;
        // The way and level are set first, because start lays out the table.
        g.start();
        EXPECT_EQ(g.side_note(0), c.mine) << c.way;
        EXPECT_EQ(g.side_note(1), c.theirs) << c.way;
    }
}

TEST(Queries, AnUnknownWayPlaysClassic) {
    Rig rig;
    rig.g().way = "snooker";
    EXPECT_EQ(rig.g().play_way(), "classic");
    EXPECT_FALSE(rig.g().is_freestyle());
}

TEST(Queries, TurnsAndClocksFollowTheMode) {
    Rig rig;
    Game& g = rig.g();
    g.start();
    g._pick_bot();
    g._start_game();
    EXPECT_EQ(g.active_side(), 0);
    EXPECT_DOUBLE_EQ(g.clock_left(), 1.0);
    EXPECT_TRUE(g.your_aim());
    EXPECT_EQ(g.seat_name(g.seat), "You");
    EXPECT_EQ(g.seat_name(g.rival), g.bot.name);
    // No player sits at this seat, so a general name stands in.
    EXPECT_EQ(g.seat_name(3), "A player");
    // The turn is changed by hand, so _turn must run for the mode and clock to follow it.
    g.s->turn = g.rival;
    g._turn();
    EXPECT_FALSE(g.your_aim());
    EXPECT_EQ(g.active_side(), 1);
    // cpu_t counts seconds, so turn_ms / 4000 is a quarter of the turn and 0.75 of the clock is
    // left.
    g.cpu_t = g.turn_ms() / 4000.0;
    EXPECT_DOUBLE_EQ(g.clock_left(), 0.75);
}

// Haptics are on by default: the 12 gets through, and the 30 is dropped after the switch.
TEST(Queries, BuzzOnlyWithHaptics) {
    Rig rig;
    rig.g().buzz(12);
    rig.g().haptics = false;
    rig.g().buzz(30);
    EXPECT_EQ(rig.vibrator.taps, std::vector<int>{12});
}

}  // namespace
}  // namespace game::testing
