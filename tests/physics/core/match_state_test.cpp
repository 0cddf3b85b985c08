/*
 * Checks how a match state is built, read and copied, and the gear, physics and launch values used
 * with it. create() stores an optional field only when it departs from the default, and the
 * lookups supply the default when it is absent; several also accept a null state. For placing the
 * striker, a seat gives a quarter turn, striker_at turns the baseline point by it, and place_ok
 * tests that point against the coins still on the board.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "physics/carrom_engine.h"
#include "physics/core/fixtures.h"

namespace {

using namespace CarromEngine;
using namespace fixtures;

// Ids of the coins not yet in, in the order the state holds them, so the result can be compared
// with a literal list.
std::vector<int> on_board(const MatchState& s) {
    std::vector<int> ids;
    for (const BoardCoin& c : s.coins) {
        if (!c.in) ids.push_back(c.id);
    }
    return ids;
}

TEST(Create, DefaultsPlayClassicOnIcfWithNoOptionalKeys) {
    const MatchState s = create();
    EXPECT_EQ(s.size, "icf");
    EXPECT_EQ(on_board(s).size(), 19u);
    EXPECT_EQ(s.turn, 0);
    EXPECT_EQ(s.queen, (QueenState{"board", -1}));
    EXPECT_EQ(s.phase, "aim");
    EXPECT_EQ(s.winner, -1);
    EXPECT_EQ(s.n, 0);
    // These optionals must be empty, not filled with default values.
    EXPECT_FALSE(s.last || s.mode || s.per || s.seats || s.rs || s.score || s.target || s.table);
    EXPECT_FALSE(s.exact || s.real || s.air);
    EXPECT_EQ(s.coins, rack(ICF));
}

// An unknown way such as "sideways" plays as classic, and neither is stored, so mode_of has to
// supply the name. "quick" keeps six whites and six blacks, which is why its count per side is 6;
// the ways without a queen leave coin 0 off the board.
TEST(Create, WaysSetTheirCoinsQueenAndCounts) {
    struct Case {
        const char* way;
        std::optional<std::string> stored;
        std::vector<int> board;
        const char* queen;
        int per;
    };
    std::vector<int> all(19), coloured(18);
    for (int i = 0; i < 19; ++i) all[static_cast<std::size_t>(i)] = i;
    // Ids 1 to 18: the rack without the queen, which has id 0.
    for (int i = 0; i < 18; ++i) coloured[static_cast<std::size_t>(i)] = i + 1;
    const Case cases[] = {
        {"classic", std::nullopt, all, "board", 9},
        {"sideways", std::nullopt, all, "board", 9},
        {"queenlast", "queenlast", all, "board", 9},
        {"freestyle", "freestyle", all, "board", 9},
        {"noqueen", "noqueen", coloured, "none", 9},
        {"quick", "quick", {1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18}, "none", 6},
    };
    for (const Case& c : cases) {
        const MatchState s = create(1, c.way, Opts("club4"));
        EXPECT_EQ(s.mode, c.stored) << c.way;
        EXPECT_EQ(mode_of(s), c.stored.value_or("classic")) << c.way;
        EXPECT_EQ(s.size, "club4") << c.way;
        EXPECT_EQ(s.turn, 1) << c.way;
        EXPECT_EQ(on_board(s), c.board) << c.way;
        EXPECT_EQ(s.queen.state, c.queen) << c.way;
        EXPECT_EQ(per_of(s), c.per) << c.way;
        EXPECT_EQ(s.score.has_value(), std::string(c.way) == "freestyle") << c.way;
    }
}

TEST(Create, OptionsSetSizeFlagsSeatsAndTarget) {
    EXPECT_EQ(create(0, "classic", Opts("icf")).size, "icf");
    EXPECT_EQ(create(0, "classic", Opts("club9")).size, "icf");
    EXPECT_EQ(create(0, "classic", Opts("club2")).size, "club2");

    // Asking for real alone also turns exact on, while exact does not turn real on.
    const MatchState real = create(0, "classic", Opts().real());
    EXPECT_TRUE(real.exact && real.real);
    const MatchState exact = create(0, "classic", Opts().exact().air());
    EXPECT_TRUE(exact.exact && exact.air);
    EXPECT_FALSE(exact.real);

    // A target is kept only if it is above zero and the way is freestyle; otherwise the field
    // stays empty.
    EXPECT_FALSE(create(0, "freestyle", Opts().target(0)).target);
    EXPECT_FALSE(create(0, "freestyle", Opts().target(-5)).target);
    EXPECT_EQ(create(0, "freestyle", Opts().target(120)).target, 120);
    EXPECT_FALSE(create(0, "classic", Opts().target(120)).target);

    EXPECT_EQ(create(0, "classic", Opts().seats(4)).seats, 4);
    // Three seats is refused quietly: the field stays empty and the match has the default two.
    EXPECT_FALSE(create(0, "classic", Opts().seats(3)).seats);
}

TEST(Create, AFirstSeatTheMatchLacksStartsAtSeatZero) {
    EXPECT_EQ(create(2).turn, 0);
    EXPECT_EQ(create(-1).turn, 0);
    EXPECT_EQ(create(3, "classic", Opts().seats(4)).turn, 3);
    EXPECT_EQ(create(4, "classic", Opts().seats(4)).turn, 0);
}

TEST(Lookups, GeometryTableAndStrikerRadiusFollowTheState) {
    MatchState s = create(0, "classic", Opts("club3"));
    EXPECT_EQ(geo_of(s).name, "club3");
    EXPECT_EQ(geo_of(nullptr).name, "icf");
    // An unrecognised size falls back to icf rather than failing.
    s.size = "huge";
    EXPECT_EQ(geo_of(s).name, "icf");
    EXPECT_EQ(size_geo("club").PR, 45.1);

    EXPECT_EQ(table_of(s), TABLE);
    EXPECT_EQ(table_of(nullptr), TABLE);
    PhysicsTable t = TABLE;
    t.board.mu = 0.05;
    s.table = t;
    EXPECT_EQ(table_of(s).board.mu, 0.05);

    s.size = "club4";
    EXPECT_EQ(rs_of(s), 35.1);
    // A striker radius of 0 counts as unset, so the size's own 35.1 is used.
    s.rs = 0.0;
    EXPECT_EQ(rs_of(s), 35.1);
    s.rs = 41.418;
    EXPECT_EQ(rs_of(s), 41.418);
}

// Teams alternate round the board, so seats 0 and 2 play white and 1 and 3 black. With two seats,
// seat 1 sits opposite and needs two quarter turns; with four it needs one.
TEST(Seats, TeamsTurnsAndQuarters) {
    const MatchState two = create();
    const MatchState four = create(0, "classic", Opts().seats(4));
    EXPECT_EQ(seats_of(two), 2);
    EXPECT_EQ(seats_of(nullptr), 2);
    EXPECT_EQ(team_of(two, 1), 1);
    EXPECT_EQ(team_of(four, 3), 1);
    EXPECT_EQ(team_of(four, 2), 0);
    EXPECT_EQ(next_of(two, 1), 0);
    EXPECT_EQ(next_of(two, 0), 1);
    EXPECT_EQ(next_of(four, 3), 0);
    EXPECT_EQ(quarter_of(two, 1), 2);
    EXPECT_EQ(quarter_of(four, 1), 1);
    EXPECT_EQ(colour_of(0), 'w');
    EXPECT_EQ(colour_of(1), 'b');
}

// One quarter turn maps (x, y) to (y, 1000 - x), so (1, 2) becomes (2, 999). Two of them map x =
// 300 to 700, which is seat 1's place in a two-seat match. A negative count leaves the point
// alone.
TEST(Seats, StrikerPlacesTurnWithTheSeat) {
    EXPECT_EQ(striker_at(0, 500.0), (Point{500.0, 841.3513513513514}));
    EXPECT_EQ(striker_at(1, 300.0), (Point{700.0, W - BASE_Y}));
    const MatchState four = create(0, "classic", Opts().seats(4));
    EXPECT_EQ(striker_at(1, 300.0, four), (Point{BASE_Y, 700.0}));
    EXPECT_EQ(striker_at(3, 300.0, four), turn_q({300.0, BASE_Y}, 3));
    EXPECT_EQ(turn_q({1.0, 2.0}, 0), (Point{1.0, 2.0}));
    EXPECT_EQ(turn_q({1.0, 2.0}, 1), (Point{2.0, 999.0}));
    EXPECT_EQ(turn_q({1.0, 2.0}, -1), (Point{1.0, 2.0}));
}

TEST(Seats, BaselineClamps) {
    EXPECT_EQ(clamp_x(0.0), BASE_X0);
    EXPECT_EQ(clamp_x(BASE_X0), BASE_X0);
    EXPECT_EQ(clamp_x(900.0), BASE_X1);
    EXPECT_EQ(clamp_x(400.0), 400.0);
    EXPECT_EQ(play_x(BASE_X0), PLAY_X0);
    EXPECT_EQ(play_x(1e9), PLAY_X1);
    EXPECT_EQ(play_x(500.0), 500.0);
}

TEST(Seats, PlaceOkAllowsTouchingButNotOverlap) {
    // Club coins (R 27) and a striker of radius 37: the touching distance is exactly 64.
    MatchState s = create(0, "classic", Opts("club4"));
    for (BoardCoin& c : s.coins) c.in = true;
    s.rs = 37.0;
    // One coin is left in play and put on the baseline, so its distance from the striker is simply
    // the difference in x.
    BoardCoin& c = s.coins[5];
    c.in = false;
    c.y = BASE_Y;
    c.x = 564.0;
    EXPECT_TRUE(place_ok(s, 0, 500.0));
    // One representable step below 564 makes the gap less than 64, which must already count as
    // overlap.
    c.x = std::nextafter(564.0, 0.0);
    EXPECT_FALSE(place_ok(s, 0, 500.0));
    c.in = true;
    EXPECT_TRUE(place_ok(s, 0, 500.0));
    c.in = false;
    // Comparisons with NaN are false, so a plain "closer than the reach" test would call this
    // place free; it must be refused.
    c.x = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(place_ok(s, 0, 500.0));
    // The rack leaves the baselines free.
    EXPECT_TRUE(place_ok(create(0, "classic", Opts("club4")), 1, 500.0));
}

// Writes through the coins, a sunk list, the last turn, the score and the table of the copy, then
// checks the original. A shared container in any of these would show here.
TEST(CopyState, SharesNothing) {
    MatchState s = create(0, "freestyle", Opts("club4"));
    s.table = TABLE;
    s.last = shot(0, 500.0, {0, -1}, 0.5);
    s.last->own = {1};
    MatchState copy = copy_state(s);
    copy.coins[3].x = 1.0;
    copy.sunk[0].push_back(3);
    copy.last->own.push_back(2);
    (*copy.score)[0] = 20;
    copy.table->coin.mass = 6.0;
    EXPECT_EQ(s.coins[3].x, 473.0);
    EXPECT_TRUE(s.sunk[0].empty());
    EXPECT_EQ(s.last->own, std::vector<int>{1});
    EXPECT_EQ((*s.score)[0], 0);
    EXPECT_EQ(s.table->coin.mass, 5.25);
}

// An unknown id gives the ivory striker. A point outside the curve is held to its nearer end, so 1
// reads as 2 does, and NaN gives the low end instead of spreading into the force.
TEST(Gear, UnknownIdsAndOutOfRangePoints) {
    const StrikerGear g = gear("no-such-striker");
    EXPECT_EQ(g.id, "ivory");
    EXPECT_EQ(g.points, (std::array<double, 3>{2.66, 2.48, 2.35}));
    const StrikerGear d = gear("dragon");
    EXPECT_EQ(d.id, "dragon");
    EXPECT_EQ(d.time, 21456);
    EXPECT_EQ(at(FORCE, 2.0), 0.92);
    EXPECT_EQ(at(FORCE, 7.0), 1.1);
    EXPECT_EQ(at(FORCE, 1.0), 0.92);
    EXPECT_EQ(at(FORCE, std::numeric_limits<double>::quiet_NaN()), 0.92);
}

// The side factors multiply the shared coin values: friction 0.06 * 0.5 gives a decel of 397.70,
// and rebound 0.65 * 0.9 gives 0.585. White has no factors and stays empty.
TEST(Physics, ColourSidesOnlyForColoursPresent) {
    PhysicsTable t = TABLE;
    t.coin.side_b = SideFactors{0.5, 0.9};
    const PhysicsParams p = physics(t);
    EXPECT_FALSE(p.side_w);
    ASSERT_TRUE(p.side_b);
    // EXPECT_EQ on doubles is exact and rounding depends on the order of the factors, so
    // regrouping this product may fail the test.
    EXPECT_EQ(p.side_b->decel, 0.06 * 0.5 * 9.81 * 100.0 * CM);
    EXPECT_EQ(p.side_b->spin, (4.0 / 3.0) * p.side_b->decel);
    EXPECT_EQ(p.side_b->e_wall, 0.65 * 0.9);

    // Once given, the striker's own friction, rebound and fall time replace the values it
    // otherwise shares with the coins. The board's drag is added to a coin's.
    t.striker.mu = 0.08;
    t.striker.rebound = 0.5;
    t.hole.fall_s = 0.05;
    t.board.drag = 1e-6;
    const PhysicsParams q = physics(t);
    EXPECT_EQ(q.decel_s, 0.08 * 9.81 * 100.0 * CM);
    EXPECT_EQ(q.e_wall_s, 0.5);
    EXPECT_EQ(q.t_fall_s, 0.05);
    EXPECT_EQ(drag(t, 27.0, false), drag(TABLE, 27.0, false) + 1e-6);
}

// The force must be the same both ways. The root taken on the way back is not exact, hence the
// small tolerance; speeds beyond the launch range are held to power 0 or 1.
TEST(Launch, PowerForInvertsSpeed) {
    for (double p : {0.0, 0.1, 0.5, 0.9, 1.0}) {
        EXPECT_NEAR(power_for(speed(p, 1.05), 1.05), p, 1e-12) << p;
    }
    EXPECT_EQ(power_for(0.0), 0.0);
    EXPECT_EQ(power_for(1e9), 1.0);
}

}  // namespace
