// Every printed value of the engine's foundation, compared bit for bit: the server's twin computes
// the same expressions, and a regrouping or a folded constant would break agreement with it.
#include <gtest/gtest.h>

#include "physics/carrom_engine.h"
#include "physics/core/fixtures.h"
#include "wire/hex_double.h"

namespace {

using namespace CarromEngine;
using namespace fixtures;

// One expectation: `got` comes from the engine's constant or call, `want` is a literal or a short
// expression over other constants.
struct Golden {
    const char* name;
    double got;
    double want;
};

// Compares the hex text of both doubles, so a difference in the last bit fails and the message
// shows both patterns. EXPECT_EQ does not stop the test, so one run lists each value that moved.
void expect_bits(std::initializer_list<Golden> cases) {
    for (const Golden& c : cases) EXPECT_EQ(wire::hx(c.got), wire::hx(c.want)) << c.name << " = " << c.got;
}

// CM equals 1000 / 74, and the speeds are round multiples of it: VMIN is 20 * CM = 270.27, VMAX is
// 420 * CM = 5675.68 and G_DIP is 981 * CM. The playable line is the baseline cut by 20 at both
// ends, so 203.92 becomes 223.92 and 796.08 becomes 776.08.
TEST(Golden, BoardSpaceAndPocketConstants) {
    expect_bits({
        {"CM", CM, 13.513513513513514},
        {"W", W, 1000.0},
        {"VMIN", VMIN, 270.27027027027026},
        {"VMAX", VMAX, 5675.675675675676},
        {"DT", DT, 0.004166666666666667},
        {"MAX_T", MAX_T, 18.0},
        {"BASE_Y", BASE_Y, 841.3513513513514},
        {"BASE_X0", BASE_X0, 203.91891891891893},
        {"BASE_X1", BASE_X1, 796.081081081081},
        {"PLAY_X0", PLAY_X0, 223.91891891891893},
        {"PLAY_X1", PLAY_X1, 776.081081081081},
        {"G_DIP", G_DIP, 13256.756756756757},
        {"JUMP4_LO", JUMP4_LO, 2702.702702702703},
        {"JUMP4_HI", JUMP4_HI, 5675.675675675676},
        {"JUMP_LO", JUMP_LO, 4054.054054054054},
        {"JUMP_HI", JUMP_HI, 8783.783783783783},
        {"DIP_IN", DIP_IN, 2.5},
        {"DIP_IN_S", DIP_IN_S, 4.0},
        {"TIP_IN", TIP_IN, 0.5},
        {"TIP_MIN", TIP_MIN, 0.3},
        {"RATTLE", RATTLE, 0.55},
        {"RATTLE_IN", RATTLE_IN, 0.6},
        {"BIG", BIG, 1.18},
    });
}

// A far pocket lies at W - PR, as 1000 - 45.1 = 954.9 on the club board, and a near one at PR
// itself. The big striker is the club4 radius times BIG: 35.1 * 1.18 = 41.418.
TEST(Golden, Geometries) {
    expect_bits({
        {"ICF.R", ICF.R, 21.486486486486488},
        {"ICF.RS", ICF.RS, 27.905405405405407},
        {"ICF.PR", ICF.PR, 30.06756756756757},
        {"ICF far pocket", ICF.POCKETS[2][0], 969.9324324324324},
        {"CLUB.R", CLUB.R, 27.0},
        {"CLUB.RS", CLUB.RS, 35.1},
        {"CLUB.PR", CLUB.PR, 45.1},
        {"CLUB near pocket", CLUB.POCKETS[0][1], 45.1},
        {"CLUB2.PR", CLUB2.PR, 43.2},
        {"CLUB3.PR", CLUB3.PR, 43.2},
        {"CLUB4.PR", CLUB4.PR, 43.2},
        {"CLUB far pocket", CLUB.POCKETS[1][0], 954.9},
        {"CLUB4 far pocket", CLUB4.POCKETS[3][1], 956.8},
        {"big striker", create(0, "classic", Opts("club4").big()).rs.value_or(0.0), 41.418},
    });
}

// decel is 0.06 * 981 * CM = 795.41 and spin is 4/3 of it. On this table the striker's friction,
// wall rebound and fall time equal the coins' own.
TEST(Golden, PhysicsParamsOfTheDefaultTable) {
    const PhysicsParams p = physics();
    expect_bits({
        {"decel", p.decel, 795.4054054054054},
        {"spin", p.spin, 1060.5405405405404},
        {"decel_s", p.decel_s, 795.4054054054054},
        {"spin_s", p.spin_s, 1060.5405405405404},
        {"mass_s", p.mass_s, 2.857142857142857},
        {"e_wall", p.e_wall, 0.65},
        {"e_side", p.e_side, 0.94},
        {"mu_rail", p.mu_rail, 0.1},
        {"e_hole", p.e_hole, 0.15},
        {"e_hole_side", p.e_hole_side, 0.6},
        {"t_fall", p.t_fall, 0.03},
        {"e_cc", p.e_cc, 0.86},
        {"e_sc", p.e_sc, 0.82},
        {"mu_cc", p.mu_cc, 0.017},
        {"mu_sc", p.mu_sc, 0.017},
        {"e_soft", p.e_soft, 0.08},
        {"v_soft", p.v_soft, 4054.054054054054},
        {"e_wall_s", p.e_wall_s, 0.65},
        {"t_fall_s", p.t_fall_s, 0.03},
        {"in_s", p.in_s, 0.0},
        {"coin drag", drag(TABLE, 27.0, false), 1.8925056e-05},
        {"striker drag", drag(TABLE, 35.1, true), 7.534537919999998e-06},
        {"top", top(TABLE), VMAX},
        {"soft", soft(TABLE), VMIN},
    });
    // With no colour sides in the table the optionals stay empty, rather than holding the plain
    // coin values.
    EXPECT_FALSE(p.side_w.has_value());
    EXPECT_FALSE(p.side_b.has_value());
}

TEST(Golden, FlickSectionSetsTheLaunchRange) {
    PhysicsTable t = TABLE;
    t.flick = FlickSection{180.0, 13.5};
    expect_bits({{"top", top(t), 180.0 * CM}, {"soft", soft(t), 13.5 * CM}});
}

// Speed grows with power to the 1.5, hence 0.25 * 0.5 in one row, and power is held to 0..1. Force
// scales the top speed but not the floor: at power 0.6 ivory gives 270.27 + (0.9728 * 5675.68 -
// 270.27) * 0.4648, about 2711, where scaling the whole speed would give about 2707.
TEST(Golden, GearCurvesAndLaunchSpeed) {
    const StrikerGear g = gear("ivory");
    expect_bits({
        {"ivory force", g.force, 0.9728},
        {"ivory aim", g.aim, 0.896},
        {"TIME at 3", at(TIME, 3.0), 18000.0},
        {"FORCE at 5", at(FORCE, 5.0), 1.1},
        {"speed(0)", speed(0.0), VMIN},
        {"speed(1)", speed(1.0), VMAX},
        {"speed(1, 1.1)", speed(1.0, 1.1), 1.1 * VMAX},
        {"speed(-1)", speed(-1.0), VMIN},
        {"speed(2)", speed(2.0), VMAX},
        {"speed(0.25)", speed(0.25), VMIN + (VMAX - VMIN) * 0.25 * 0.5},
        // Pinned bits: grouping the power's factors first gives a different last bit here.
        {"speed(0.6)", speed(0.6), *wire::f64("40a5bcf38cdb5185")},
        {"speed(0.6, ivory)", speed(0.6, 0.9728), *wire::f64("40a52d74461c961b")},
    });
    EXPECT_EQ(g.time, 14100);
    EXPECT_EQ(points_of('w'), 20);
    EXPECT_EQ(points_of('b'), 10);
    EXPECT_EQ(points_of('q'), 50);
    EXPECT_EQ(TARGET, 160);
    EXPECT_EQ(g.id, "ivory");
}

// js_round sends halves towards positive infinity, so -2.5 gives -2 where std::round gives -3.
// Seat 1's baseline is seat 0's turned half round: 1000 - 841.35 = 158.65.
TEST(Golden, Roundings) {
    expect_bits({
        {"js_round(2.5)", js_round(2.5), 3.0},
        {"js_round(-2.5)", js_round(-2.5), -2.0},
        {"js_round(-2.6)", js_round(-2.6), -3.0},
        {"round3(1.2345)", round3(1.2345), 1.235},
        {"round3(BASE_Y)", round3(841.3513513513514), 841.351},
        {"seat 1 baseline", striker_at(1, 300.0).y, 158.64864864864865},
        {"seat 0 baseline", striker_at(0, 500.0).y, 841.3513513513514},
    });
}

// The queen is in the centre, with rings of six and twelve on a hexagonal grid spaced one coin
// diameter, 2 * 27 = 54. Grid rows lie 54 * sin 60 = 46.7654 apart and places are rounded to three
// decimals, so the second row is at 500 + 93.5307, stored as 593.531.
TEST(Golden, Club4Rack) {
    struct Row {
        int id;
        char k;
        double x, y;
    };
    const Row rows[] = {
        {0, 'q', 500.0, 500.0},    {1, 'w', 554.0, 500.0},    {2, 'b', 527.0, 546.765},
        {3, 'w', 473.0, 546.765},  {4, 'b', 446.0, 500.0},    {5, 'w', 473.0, 453.235},
        {6, 'b', 527.0, 453.235},  {7, 'w', 608.0, 500.0},    {8, 'w', 581.0, 546.765},
        {9, 'b', 554.0, 593.531},  {10, 'b', 500.0, 593.531}, {11, 'w', 446.0, 593.531},
        {12, 'w', 419.0, 546.765}, {13, 'b', 392.0, 500.0},   {14, 'b', 419.0, 453.235},
        {15, 'w', 446.0, 406.469}, {16, 'w', 500.0, 406.469}, {17, 'b', 554.0, 406.469},
        {18, 'b', 581.0, 453.235},
    };
    const std::vector<BoardCoin> coins = rack(CLUB4);
    // Ends the test on a wrong count, because the loop below indexes the coins by id.
    ASSERT_EQ(coins.size(), std::size(rows));
    for (const Row& r : rows) {
        // A coin's id is also its index in the vector; the golden corpus relies on this when it
        // writes results back.
        const BoardCoin& c = coins[static_cast<std::size_t>(r.id)];
        EXPECT_EQ(c.id, r.id);
        EXPECT_EQ(c.k, r.k) << r.id;
        EXPECT_EQ(wire::hx(c.x), wire::hx(r.x)) << r.id;
        EXPECT_EQ(wire::hx(c.y), wire::hx(r.y)) << r.id;
        EXPECT_FALSE(c.in);
    }
}

}  // namespace
