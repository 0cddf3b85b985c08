/*
 * Plays seeded chains of shots through the simulation and hashes the outcome of each one bit by
 * bit. A chain takes its set-up from the variant list, starts from a fresh rack and feeds the
 * coins left by one shot into the next. A single generator runs through all the chains, so adding,
 * dropping or reordering one draw changes every shot after it. The order in which values enter the
 * hash is equally part of the committed result.
 */
#include "physics/golden/corpus.h"

#include <cmath>
#include <cstdint>
#include <iterator>

#include "physics/carrom_engine.h"
#include "physics/sim/sim.h"
#include "support/fnv64.h"

namespace golden {

namespace {

using namespace CarromEngine;

// splitmix64: the same sequence from every standard library.
class Seeded {
  public:
    explicit Seeded(std::uint64_t seed) : _state(seed) {}

    std::uint64_t next() {
        // Unsigned addition wraps modulo 2^64 by definition, so the sequence does not depend on
        // the platform.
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

void add_body(Fnv64& h, const SimBody& b) {
    h.add(b.id);
    h.add(static_cast<int>(b.k));
    for (double v : {b.x, b.y, b.vx, b.vy, b.r, b.m, b.fall, b.w}) h.add(v);
    h.add(b.in);
}

// Through what the game and the server's twin read (the events, the result, the steps run), so that
// the simulation's inner layout may change while its bits may not.
std::string hash_shot(const Sim& sim, const std::vector<SimEvent>& events, bool nudged) {
    Fnv64 h;
    h.add(sim.steps);
    // The count goes in before the items, so values cannot pass from one list to the next without
    // changing the hash.
    h.add(static_cast<std::int64_t>(events.size()));
    for (const SimEvent& e : events) {
        h.add(static_cast<int>(e.e));
        for (double v : {e.t, e.x, e.y, e.v, e.vx, e.vy, e.cx, e.cy, e.power}) h.add(v);
        h.add(e.a);
        h.add(e.b);
        h.add(e.p);
        h.add(e.moving);
        h.add(e.rattle);
    }
    SimResult r = sim.result();
    // Changes the copied result and not the simulation, so the next shot starts from the same
    // coins either way.
    if (nudged) r.striker.x = std::nextafter(r.striker.x, HUGE_VAL);
    h.add(static_cast<std::int64_t>(r.bodies.size()));
    for (const SimBody& b : r.bodies) add_body(h, b);
    add_body(h, r.striker);
    h.add(static_cast<std::int64_t>(r.fell.size()));
    for (const PocketedPiece& p : r.fell) {
        h.add(p.id);
        h.add(static_cast<int>(p.k));
        h.add(p.pocket);
    }
    h.add(r.hits);
    h.add(r.time);
    return h.hex();
}

// A turn table of the kind the kit gives: every optional field set, coin sides on both colours.
PhysicsTable kit_table() {
    PhysicsTable t = TABLE;
    t.board.mu = 0.03;
    t.board.drag = 0.00005;
    t.frame.e = 0.7;
    t.coin.e = 0.774;
    t.coin.side_w = SideFactors{1.2, 0.97};
    t.coin.side_b = SideFactors{0.9, 1.03};
    t.striker.mass = 9.0;
    t.striker.e = 0.697;
    t.striker.mu = 0.04;
    t.striker.rebound = 0.8;
    t.hole.inset_s = 1.0;
    t.hole.fall_s = 0.1;
    t.flick = FlickSection{194.4, 13.5};
    return t;
}

// Position in the list matters as well as content: a chain picks its row by its number modulo 12
// and its first seat by its number modulo 2, so moving a row can change who begins.
struct Variant {
    const char* name;
    const char* size;
    bool exact, real, air;
    bool big = false;
    int seats = 2;
    bool kit = false;  // the kit's table and a striker gear's force
};

// The game's set-up most often, and every pocket model, flag, striker, seat count and table besides.
constexpr Variant VARIANTS[] = {
    {"club4 real air", "club4", true, true, true},
    {"club4 real air", "club4", true, true, true},
    {"club4 real air", "club4", true, true, true},
    {"club4 exact", "club4", true, false, false},
    {"icf", "icf", false, false, false},
    {"club exact air", "club", true, false, true},
    {"club2 real", "club2", true, true, false},
    {"club3 real air", "club3", true, true, true},
    {"club4 real air big", "club4", true, true, true, true},
    {"club4 real air kit", "club4", true, true, true, false, 2, true},
    {"club4 real air four seats", "club4", true, true, true, false, 4},
    {"icf real big kit", "icf", true, true, false, true, 2, true},
};

// 48 chains over 12 rows play each row four times, for at most 48 * 8 = 384 shots.
constexpr int CHAINS = 48;
constexpr int SHOTS_PER_CHAIN = 8;
constexpr double KIT_FORCE = 1.06;

}  // namespace

std::vector<CorpusShot> corpus_shots(int nudged) {
    Seeded rng(0x5eed0c0ffee2026ULL);
    std::vector<CorpusShot> out;
    for (int chain = 0; chain < CHAINS; ++chain) {
        const Variant& v = VARIANTS[chain % std::size(VARIANTS)];
        MatchOptions mo;
        mo.size = v.size;
        mo.exact = v.exact;
        mo.real = v.real;
        mo.air = v.air;
        mo.big = v.big;
        mo.seats = v.seats;
        MatchState s = create(chain % 2, "classic", mo);
        if (v.kit) s.table = kit_table();
        for (int shot = 0; shot < SHOTS_PER_CHAIN; ++shot) {
            // These pointers stay valid through the shot, because the coins are only written after
            // it and the vector is not resized.
            std::vector<const BoardCoin*> left;
            for (const BoardCoin& c : s.coins) {
                if (!c.in) left.push_back(&c);
            }
            if (left.empty()) break;
            double x = play_x(rng.between(PLAY_X0, PLAY_X1));
            // Bounded to eight redraws; if none is free, the last x is used. Redraws use up the
            // generator, so a change in what place_ok accepts shifts all later draws.
            for (int tries = 0; tries < 8 && !place_ok(s, s.turn, x); ++tries) {
                x = rng.between(PLAY_X0, PLAY_X1);
            }
            const Point start = striker_at(s.turn, x, s);
            const BoardCoin& target = *left[rng.next() % left.size()];
            // Braces fix left-to-right evaluation, so the x offset is drawn before the y offset.
            // Arguments in parentheses to a function would have no such fixed order, and compilers
            // could disagree on the shot.
            const Point aim{target.x + rng.between(-30.0, 30.0) - start.x,
                            target.y + rng.between(-30.0, 30.0) - start.y};
            const double power = rng.between(0.15, 1.0);

            // Declared before the simulation that writes into it, so it outlives it.
            std::vector<SimEvent> events;
            ShotOptions so;
            so.events = &events;
            if (v.kit) so.force = KIT_FORCE;
            Sim sim = start_sim(s.coins, start, aim, power, _sim_opts(s, so));
            while (!sim.advance(100000)) {
            }
            // The size before this push is the shot's index over the whole corpus. The default of
            // -1 matches no shot.
            out.push_back(
                {chain, shot, v.name, hash_shot(sim, events, static_cast<int>(out.size()) == nudged)});

            for (const SimBody& b : sim.result().bodies) {
                // A negative id has no coin to write back to, and would be out of range as an
                // index.
                if (b.id < 0) continue;
                BoardCoin& c = s.coins[static_cast<std::size_t>(b.id)];
                // The next shot starts from places rounded to three decimals, not from the
                // simulation's full values.
                c.x = round3(b.x);
                c.y = round3(b.y);
                c.in = b.in;
            }
            // No rules are applied here: the turn passes on even after a coin is pocketed.
            s.turn = next_of(s, s.turn);
        }
    }
    return out;
}

std::string corpus_hash(const std::vector<CorpusShot>& shots) {
    Fnv64 h;
    for (const CorpusShot& s : shots) h.add_text(s.hash);
    return h.hex();
}

std::string corpus_lines(const std::vector<CorpusShot>& shots) {
    std::string out;
    for (const CorpusShot& s : shots) {
        // The variant goes last because its name contains spaces.
        out += std::to_string(s.chain) + " " + std::to_string(s.shot) + " " + s.hash + " " + s.variant + "\n";
    }
    return out;
}

}  // namespace golden
