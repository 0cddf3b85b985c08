// The step's shortcuts change no bit: the grid never loses an overlapping pair, a board too big for
// the grid steps the same without it, and the bookkeeping follows what callers set between calls.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "fixture.h"

namespace simtest {
namespace {

// splitmix64, so that every standard library draws the same cases.
class Draw {
  public:
    explicit Draw(std::uint64_t seed) : _state(seed) {}
    double between(double lo, double hi) {
        std::uint64_t z = (_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        z ^= z >> 31;
        return lo + (hi - lo) * (static_cast<double>(z >> 11) * 0x1.0p-53);
    }

  private:
    std::uint64_t _state;
};

TEST(Grid, OverlappingDiscsLieInNeighbouringCells) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double max_r;
        double lo, hi;  // where the first centre is drawn
    } cases[] = {
        {"club pieces on the board", 35.1, 0.0, W},
        {"about the grid's ends", 35.1, -80.0, 80.0},
        {"past the far end", 27.0, W - 60.0, W + 200.0},
        {"far off the board", 27.0, 1.0e6, 1.0e6 + 500.0},
        {"tiny bodies, cells held to the most there may be", 0.5, 0.0, W},
    };
    for (const Case& c : cases) {
        const BodyGrid g = BodyGrid::over(W, c.max_r);
        ASSERT_GT(g.cells, 2) << c.name;
        ASSERT_LE(g.cells, BodyGrid::MAX_CELLS) << c.name;
        Draw draw(7);
        int overlapping = 0;
        for (int k = 0; k < 20000; ++k) {
            const double ra = draw.between(0.0, c.max_r);
            const double rc = draw.between(0.0, c.max_r);
            const double xa = draw.between(c.lo, c.hi);
            const double ya = draw.between(c.lo, c.hi);
            const double xc = xa + draw.between(-1.05, 1.05) * (ra + rc);
            const double yc = ya + draw.between(-1.05, 1.05) * (ra + rc);
            if (!overlaps(xc - xa, yc - ya, ra + rc)) continue;
            ++overlapping;
            EXPECT_LE(std::abs(g.cell(xa) - g.cell(xc)), 1) << c.name << ": " << xa << " " << xc;
            EXPECT_LE(std::abs(g.cell(ya) - g.cell(yc)), 1) << c.name << ": " << ya << " " << yc;
        }
        EXPECT_GT(overlapping, 5000) << c.name;
    }
    const BodyGrid g = BodyGrid::over(W, 27.0);
    for (double v : {std::numeric_limits<double>::quiet_NaN(), inf, -inf}) EXPECT_EQ(g.cell(v), -1) << v;
    EXPECT_EQ(g.cell(-1.0e300), 0);
    EXPECT_EQ(g.cell(1.0e300), g.cells - 1);
    EXPECT_EQ(BodyGrid::over(W, inf).cells, 0);
    EXPECT_EQ(BodyGrid::over(W, inf).cell(500.0), -1);
}

// The same shot with 64 more coins parked at rest far from the board: past 64 bodies the pair pass
// tests every pair of a row, so each real body must come out with the same bits.
void expect_same_without_grid(std::vector<BoardCoin> coins, const SimSetup& base, Point start, Point aim,
                              double power, const char* name) {
    const std::size_t real = coins.size();
    std::vector<SimEvent> with_grid;
    std::vector<SimEvent> without;
    SimSetup o = base;
    o.events = &with_grid;
    Sim a = start_sim(coins, start, aim, power, o);
    for (int k = 0; k < 64; ++k) {
        coins.push_back(BoardCoin{static_cast<int>(real) + k, 'w', 20000.0 + 100.0 * k, -30000.0, false});
    }
    o.events = &without;
    Sim b = start_sim(coins, start, aim, power, o);
    run_out(a);
    run_out(b);
    ASSERT_EQ(b.size(), a.size() + 64) << name;
    EXPECT_GT(a.hits, 0) << name;
    EXPECT_EQ(a.steps, b.steps) << name;
    EXPECT_EQ(a.hits, b.hits) << name;
    EXPECT_EQ(a.fell, b.fell) << name;
    EXPECT_EQ(with_grid, without) << name;
    const SimResult ra = a.result();
    const SimResult rb = b.result();
    for (std::size_t i = 0; i < real; ++i) EXPECT_EQ(ra.bodies[i], rb.bodies[i]) << name << ": body " << i;
    EXPECT_EQ(ra.striker, rb.striker) << name;
}

TEST(Grid, BoardsPastSixtyFourBodiesStepTheSameWithoutIt) {
    const MatchState s = game_state();
    expect_same_without_grid(s.coins, _sim_opts(s), striker_at(0, 500.0, s), {0.0, -1.0}, 1.0,
                             "the game's break");
    expect_same_without_grid(s.coins, _sim_opts(s), striker_at(0, 300.0, s), {0.4, -1.0}, 0.6, "a cut");
    MatchOptions plain;
    plain.size = "icf";
    const MatchState p = create(1, "classic", plain);
    expect_same_without_grid(p.coins, _sim_opts(p), striker_at(1, 450.0, p), {0.05, 1.0}, 1.0,
                             "plain icf from the top");

    // Coins strewn over and past the rails, two of them on one centre, and a striker from off the
    // board: the grid's end cells and the rails' first turn.
    std::vector<BoardCoin> strewn;
    Draw draw(11);
    for (int id = 0; id < 19; ++id) {
        strewn.push_back(coin(id, draw.between(-40.0, W + 40.0), draw.between(-40.0, W + 40.0)));
    }
    strewn[4].x = strewn[3].x;
    strewn[4].y = strewn[3].y;
    expect_same_without_grid(strewn, setup(CLUB2, true, true), {-60.0, 480.0}, {1.0, 0.1}, 1.0,
                             "strewn coins");
}

// Bit for bit, NaN included.
bool same_bits(const Sim& a, const Sim& b, int i) {
    for (std::vector<double> Sim::*v : {&Sim::x, &Sim::y, &Sim::vx, &Sim::vy, &Sim::w, &Sim::fall}) {
        if (std::bit_cast<std::uint64_t>((a.*v)[i]) != std::bit_cast<std::uint64_t>((b.*v)[i])) return false;
    }
    return a.gone[i] == b.gone[i];
}

TEST(Grid, ACentreThatIsNotFiniteMeetsEveryMover) {
    // A NaN offset counts as an overlap, so the coin set to NaN spreads to what it meets; the grid,
    // where it has no cell, must let it meet the same bodies as testing every pair does.
    std::vector<BoardCoin> coins = {coin(1, 200.0, 200.0), coin(2, 800.0, 300.0), coin(3, 500.0, 700.0)};
    Sim a = still(coins, setup(CLUB, true, true), {500.0, 900.0});
    for (int k = 0; k < 64; ++k)
        coins.push_back(BoardCoin{10 + k, 'b', 20000.0 + 100.0 * k, -30000.0, false});
    Sim b = still(coins, setup(CLUB, true, true), {500.0, 900.0});
    for (Sim* sim : {&a, &b}) {
        sim->vx[0] = 150.0;
        sim->vy[sim->size() - 1] = -300.0;
        ASSERT_FALSE(sim->advance(1));
        sim->x[1] = std::numeric_limits<double>::quiet_NaN();
        run_out(*sim);
    }
    EXPECT_TRUE(std::isnan(a.x[0]));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(same_bits(a, b, i)) << "body " << i;
    EXPECT_TRUE(same_bits(a, b, a.size() - 1)) << "the striker";
    EXPECT_EQ(a.hits, b.hits);
    EXPECT_EQ(a.steps, b.steps);
}

TEST(Stepping, ValuesSetBetweenCallsOfAdvanceAreTakenUp) {
    const std::vector<BoardCoin> coins = {coin(1, 300.0, 300.0), coin(2, 700.0, 300.0),
                                          coin(3, 500.0, 400.0)};
    Sim sim = still(coins, setup(CLUB, true), {500.0, 600.0});
    const int striker = sim.size() - 1;
    sim.vy[striker] = -400.0;
    ASSERT_FALSE(sim.advance(1));

    // A resting coin set moving, one moved into the striker's path, and the one in its path taken off.
    sim.vx[0] = 200.0;
    sim.x[1] = 500.0;
    sim.y[1] = 500.0;
    sim.gone[2] = 1;
    std::vector<SimEvent> events;
    sim.events = &events;
    ASSERT_FALSE(sim.advance(1));
    EXPECT_GT(sim.x[0], 300.0);
    while (!sim.advance(1)) {
    }
    const std::vector<SimEvent> hits = of_kind(events, SimEvent::Kind::HIT);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().a, 2);
    EXPECT_EQ(hits.front().b, STRIKER_ID);
    for (const SimEvent& e : hits) EXPECT_NE(e.a, 3);
    EXPECT_EQ(sim.x[2], 500.0);
    EXPECT_EQ(sim.y[2], 400.0);
}

}  // namespace
}  // namespace simtest
