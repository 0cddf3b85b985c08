#include "physics/planner/golden/plans.h"

#include <cstdint>
#include <utility>

#include "physics/planner/cpu_match.h"
#include "physics/planner/planner.h"
#include "physics/planner/trick.h"
#include "support/fnv64.h"

namespace golden {

namespace {

using namespace CarromEngine;

// Feeds the whole hash and the current part's at once, so the whole stays the committed value.
class Hashes {
  public:
    template <class T>
    void add(T v) {
        _all.add(v);
        _part.add(v);
    }

    void end_part(std::string name) {
        _parts.push_back({std::move(name), _part.hex()});
        _part = Fnv64{};
    }

    Plans done() const { return {_parts, _all.hex()}; }

  private:
    Fnv64 _all;
    Fnv64 _part;
    std::vector<PlanPart> _parts;
};

void add_plan(Hashes& h, const MatchState& s, std::int64_t seed, const CpuLevel& level) {
    Mulberry32 rnd = seeded(seed);
    const std::optional<CpuPlan> p = plan(s, rnd, level.effort, level.skill);
    // A missing plan changes the hash, so the committed value catches it.
    if (!p) {
        h.add(std::uint64_t{0xdeadULL});
        return;
    }
    for (double v : {p->x, p->aim.x, p->aim.y, p->power}) h.add(v);
    h.add(rnd.state());
}

// The board is rounded after every shot, so the last shot's inputs and the longest shot's time,
// which are not, carry the bits that a rounded board would hide.
void add_match(Hashes& h, const CpuMatch& m) {
    const MatchState& s = m.state;
    h.add(s.n);
    h.add(static_cast<std::int64_t>(s.winner));
    for (const BoardCoin& c : s.coins) {
        h.add(c.x);
        h.add(c.y);
        h.add(static_cast<std::int64_t>(c.in));
    }
    if (s.last) {
        for (double v : {s.last->x, s.last->aim.x, s.last->aim.y, s.last->power}) h.add(v);
    }
    h.add(m.longest_shot);
    h.add(m.moved);
    h.add(m.finished);
}

}  // namespace

Plans plans() {
    Hashes h;
    // The opening rack of every way, at every level.
    for (const char* way : {"classic", "noqueen", "queenlast", "freestyle", "quick"}) {
        for (const CpuLevel& level : CPU_LEVELS) {
            add_plan(h, game_match(way, 0), 11, level);
            h.end_part(std::string("opening ") + way + " " + std::string(level.id));
        }
    }
    // A plain board without real rails or air, and the big striker from the top seat.
    MatchOptions plain;
    plain.size = "icf";
    add_plan(h, create(1, "classic", plain), 12, CPU_LEVELS[2]);
    h.end_part("plain icf");
    MatchOptions big;
    big.size = "club4";
    big.big = big.real = big.air = true;
    add_plan(h, create(1, "freestyle", big), 13, CPU_LEVELS[1]);
    h.end_part("big striker");
    // Short matches of the computer against itself: every plan feeds the next board.
    for (std::int64_t seed = 1; seed <= 3; ++seed) {
        CpuMatchSetup setup;
        setup.way = seed == 2 ? "queenlast" : "classic";
        setup.seats = {CPU_LEVELS[0], CPU_LEVELS[2]};
        setup.first = static_cast<int>(seed % 2);
        setup.seed = seed;
        setup.max_turns = 8;
        add_match(h, cpu_match(setup));
        h.end_part("match seed " + std::to_string(seed));
    }
    for (std::int64_t day = TRICK_FIRST; day < TRICK_FIRST + 20; ++day) {
        for (const TrickCoin& c : trick_board(day).coins) {
            h.add(c.x);
            h.add(c.y);
            h.add(static_cast<std::int64_t>(c.mark));
        }
        h.end_part("trick day " + std::to_string(day));
    }
    return h.done();
}

std::string plan_lines(const Plans& p) {
    std::string out;
    for (const PlanPart& part : p.parts) out += part.hash + " " + part.name + "\n";
    return out;
}

}  // namespace golden
