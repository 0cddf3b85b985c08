// A corpus of seeded shots, from the rack and from the boards that earlier shots left, hashed over
// every bit the simulation reports. Every compiler and optimisation level must give the committed
// value: the server's twin and every client replay the same shots.
#include "support/fnv64.h"
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "physics/carrom_engine.h"
#include "physics/sim/sim.h"

namespace {

using namespace CarromEngine;

// splitmix64: the same sequence from every standard library.
class Seeded {
  public:
    explicit Seeded(std::uint64_t seed) : _state(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1), 53 bits.
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

    double between(double lo, double hi) { return lo + (hi - lo) * unit(); }

  private:
    std::uint64_t _state;
};

void hash_shot(Fnv64& h, const Sim& sim, const std::vector<SimEvent>& events) {
    h.add(sim.steps);
    h.add(sim.hits);
    for (int i = 0; i < sim.size(); ++i) {
        h.add(sim.ids[i]);
        for (double v : {sim.x[i], sim.y[i], sim.vx[i], sim.vy[i], sim.w[i], sim.fall[i], sim.dz[i]})
            h.add(v);
        h.add(sim.gone[i] != 0);
        h.add(sim.hole[i]);
    }
    for (const PocketedPiece& p : sim.fell) {
        h.add(p.id);
        h.add(p.pocket);
    }
    h.add(static_cast<std::int64_t>(events.size()));
    for (const SimEvent& e : events) {
        h.add(static_cast<int>(e.e));
        for (double v : {e.t, e.x, e.y, e.v, e.vx, e.vy, e.cx, e.cy}) h.add(v);
        h.add(e.a);
        h.add(e.b);
        h.add(e.p);
        h.add(e.moving);
        h.add(e.rattle);
    }
}

struct Variant {
    const char* size;
    bool exact, real, air;
};

// The game's set-up most often, and every pocket model and flag besides.
constexpr Variant VARIANTS[] = {
    {"club4", true, true, true},   {"club4", true, true, true},  {"club4", true, true, true},
    {"club4", true, false, false}, {"icf", false, false, false}, {"club", true, false, true},
    {"club2", true, true, false},  {"club3", true, true, true},
};

constexpr int CHAINS = 40;
constexpr int SHOTS_PER_CHAIN = 8;

std::string corpus_hash() {
    Seeded rng(0x5eed0c0ffee2026ULL);
    Fnv64 h;
    for (int chain = 0; chain < CHAINS; ++chain) {
        const Variant& v = VARIANTS[chain % std::size(VARIANTS)];
        MatchOptions mo;
        mo.size = v.size;
        mo.exact = v.exact;
        mo.real = v.real;
        mo.air = v.air;
        MatchState s = create(chain % 2, "classic", mo);
        for (int shot = 0; shot < SHOTS_PER_CHAIN; ++shot) {
            std::vector<const BoardCoin*> left;
            for (const BoardCoin& c : s.coins) {
                if (!c.in) left.push_back(&c);
            }
            if (left.empty()) break;
            double x = play_x(rng.between(PLAY_X0, PLAY_X1));
            for (int tries = 0; tries < 8 && !place_ok(s, s.turn, x); ++tries) {
                x = rng.between(PLAY_X0, PLAY_X1);
            }
            const Point start = striker_at(s.turn, x, s);
            const BoardCoin& target = *left[rng.next() % left.size()];
            const Point aim{target.x + rng.between(-30.0, 30.0) - start.x,
                            target.y + rng.between(-30.0, 30.0) - start.y};
            const double power = rng.between(0.15, 1.0);

            std::vector<SimEvent> events;
            ShotOptions so;
            so.events = &events;
            Sim sim = start_sim(s.coins, start, aim, power, _sim_opts(s, so));
            while (!sim.advance(100000)) {
            }
            hash_shot(h, sim, events);

            for (const SimBody& b : sim.result().bodies) {
                if (b.id < 0) continue;
                BoardCoin& c = s.coins[static_cast<std::size_t>(b.id)];
                c.x = round3(b.x);
                c.y = round3(b.y);
                c.in = b.in;
            }
            s.turn = next_of(s, s.turn);
        }
    }
    return h.hex();
}

TEST(GoldenCorpus, HashMatchesTheCommittedValue) {
    std::ifstream in(CARROM_SOURCE_DIR "/tests/physics/golden/corpus_hash.txt");
    std::string want;
    in >> want;
    EXPECT_EQ(corpus_hash(), want) << "the committed corpus hash is in tests/physics/golden/corpus_hash.txt";
}

}  // namespace
