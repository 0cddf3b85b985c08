// The guide against the simulation: seeded single-contact shots on sparse boards of each size, each
// aimed to send one coin roughly toward a top pocket. The share of shots where the guide's pocket
// for the coin is where the simulated coin went (or both keep it out) is printed and held above a
// floor a little below the measured share.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "board.h"
#include "physics/sim/sim.h"

namespace guidetest {
namespace {

// A fixed generator (splitmix64), so that every build draws the same shots.
struct Rng {
    std::uint64_t s;

    std::uint64_t next() {
        std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniform(double lo, double hi) {
        return lo + (hi - lo) * static_cast<double>(next() >> 11) * 0x1p-53;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
};

struct Shot {
    MatchState s;
    Point from;
    Point aim;
    double power = 0.0;
    int target = 0;
};

Point unit(Point v) {
    const double l = std::hypot(v.x, v.y);
    return {v.x / l, v.y / l};
}

// One to three coins apart from each other; the first is struck so that it leaves toward a pocket
// with a small error. Nothing when the striker cannot reach that contact cleanly.
std::optional<Shot> draw(Rng& rng, std::string_view size) {
    const BoardGeo& g = size_geo(size);
    const int n = 1 + rng.below(3);
    std::vector<Placed> coins;
    while (static_cast<int>(coins.size()) < n) {
        const Placed c{4 + static_cast<int>(coins.size()), rng.uniform(90.0, 910.0),
                       rng.uniform(90.0, 680.0)};
        bool apart = true;
        for (const Placed& o : coins) apart = apart && std::hypot(o.x - c.x, o.y - c.y) > 2.0 * g.R + 10.0;
        if (apart) coins.push_back(c);
    }
    Shot shot;
    shot.s = board({}, true, true, size);
    for (const Placed& c : coins) {
        BoardCoin& b = shot.s.coins[static_cast<std::size_t>(c.id)];
        b = {c.id, b.k, c.x, c.y, false};
    }
    shot.target = coins[0].id;
    const double bx = rng.uniform(PLAY_X0, PLAY_X1);
    if (!place_ok(shot.s, 0, bx)) return std::nullopt;
    shot.from = striker_at(0, bx, shot.s);

    const auto& pocket = g.POCKETS[static_cast<std::size_t>(rng.below(2))];
    const Point to_pocket = unit({pocket[0] - coins[0].x, pocket[1] - coins[0].y});
    const double err = rng.uniform(-0.3, 0.3);
    const Point dir{to_pocket.x * std::cos(err) - to_pocket.y * std::sin(err),
                    to_pocket.x * std::sin(err) + to_pocket.y * std::cos(err)};
    const Point contact{coins[0].x - dir.x * (g.R + g.RS), coins[0].y - dir.y * (g.R + g.RS)};
    shot.aim = unit({contact.x - shot.from.x, contact.y - shot.from.y});
    if (shot.aim.x * dir.x + shot.aim.y * dir.y < 0.3) return std::nullopt;  // too thin a cut
    shot.power = rng.uniform(0.08, 0.9);
    return shot;
}

// The simulated shot's pocket for the target, -1 when it stayed out; nothing unless the shot had
// exactly one contact between pieces.
std::optional<int> simulated(const Shot& shot) {
    std::vector<SimEvent> events;
    ShotOptions o;
    o.events = &events;
    const SimResult r = simulate(shot.s.coins, shot.from, shot.aim, shot.power, _sim_opts(shot.s, o));
    int hits = 0;
    for (const SimEvent& e : events) hits += e.e == SimEvent::Kind::HIT ? 1 : 0;
    if (hits != 1) return std::nullopt;
    for (const PocketedPiece& p : r.fell) {
        if (p.id == shot.target) return p.pocket;
    }
    return -1;
}

struct Tally {
    int shots = 0;
    int agree = 0;
    int drops = 0;         // the simulated coin dropped
    int predicted = 0;     // the guide said it would
    int promised_out = 0;  // the guide said it would and it did not drop there

    double share() const { return static_cast<double>(agree) / shots; }
};

Tally measure(std::string_view size, std::uint64_t seed) {
    Rng rng{seed};
    Tally n;
    for (int tries = 0; tries < 20000 && n.shots < 400; ++tries) {
        const std::optional<Shot> shot = draw(rng, size);
        if (!shot) continue;
        const Guide::GuideOutput g = build(shot->s, shot->from, shot->aim, shot->power);
        // The guide must see the intended contact, with a sure coin line.
        if (g.segs.size() < 2 || g.segs[1].kind != Guide::SegKind::COIN || g.segs[1].dotted) continue;
        const BoardCoin& c = shot->s.coins[static_cast<std::size_t>(shot->target)];
        if (g.segs[1].a.x != c.x || g.segs[1].a.y != c.y) continue;
        const std::optional<int> sim = simulated(*shot);
        if (!sim) continue;
        const int guess = g.segs[1].pocket;
        ++n.shots;
        n.drops += *sim >= 0 ? 1 : 0;
        n.predicted += guess >= 0 ? 1 : 0;
        n.agree += guess == *sim ? 1 : 0;
        n.promised_out += guess >= 0 && guess != *sim ? 1 : 0;
    }
    std::printf(
        "guide agreement on %s: %d of %d shots (%.3f); %d dropped, %d predicted to drop, %d of those "
        "missed\n",
        std::string(size).c_str(), n.agree, n.shots, n.share(), n.drops, n.predicted, n.promised_out);
    return n;
}

TEST(GuideAgreement, PredictedPocketsMatchTheSimulation) {
    // Floors a little below the measured shares (0.895, 0.927, 0.943, 0.935). On "club4" the misses
    // are banks and fast mouths the guide does not promise; the other sizes also promise a few banks
    // into a corner that the spinning coin then misses.
    const struct {
        const char* size;
        double floor;
        int promised_out_per;  // at most one promise missed in this many shots
    } cases[] = {{"club4", 0.87, 50}, {"club", 0.90, 25}, {"club2", 0.92, 25}, {"club3", 0.91, 25}};
    for (const auto& c : cases) {
        const Tally n = measure(c.size, 20261230);
        ASSERT_GE(n.shots, 300) << c.size;
        // Both kinds of outcome must be well represented for the share to mean anything.
        EXPECT_GE(n.drops, n.shots / 5) << c.size;
        EXPECT_LE(n.drops, n.shots * 4 / 5) << c.size;
        EXPECT_GE(n.share(), c.floor) << c.size;
        // A glowing pocket that the shot then misses is the error a player notices most.
        EXPECT_LE(n.promised_out, n.shots / c.promised_out_per) << c.size;
    }
}

}  // namespace
}  // namespace guidetest
