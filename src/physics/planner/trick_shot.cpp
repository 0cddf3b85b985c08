// A shot on the trick board: simulated whole on the plain "club" board, marked coins lost to a foul
// come back to the centre, and the board ends once cleared or out of shots.
#include <algorithm>
#include <cmath>

#include "physics/planner/trick.h"
#include "physics/rounding.h"
#include "physics/rules/rules.h"
#include "physics/seats.h"

namespace CarromEngine {

namespace {

constexpr double MIN_POWER = 0.05;

TrickResult refused(const char* why) {
    TrickResult r;
    r.bad = why;
    return r;
}

}  // namespace

std::optional<TrickResult> trick_shot(TrickBoard& t, double x, Point aim, double power,
                                      const TrickOptions& opts) {
    if (t.phase != "aim") return std::nullopt;
    if (!std::isfinite(x) || !std::isfinite(aim.x) || !std::isfinite(aim.y) || !std::isfinite(power))
        return refused("input");
    x = clamp_x(x);
    power = std::clamp(power, MIN_POWER, 1.0);
    MatchState s = _trick_match(t);
    if (!place_ok(s, 0, x)) return refused("place");

    SimSetup setup;
    setup.geo = CLUB;
    setup.rs = CLUB.RS;
    setup.force = 1.0;
    setup.every = opts.every;
    setup.frames = opts.frames;
    setup.events = opts.events;
    TrickResult r;
    r.sim = simulate(s.coins, striker_at(0, x, s), aim, power, setup);

    for (const SimBody& b : r.sim.bodies) {
        if (b.id < 0 || static_cast<std::size_t>(b.id) >= t.coins.size()) continue;
        TrickCoin& c = t.coins[static_cast<std::size_t>(b.id)];
        c.x = round3(b.x);
        c.y = round3(b.y);
        c.in = b.in;
    }
    ++t.shots;
    std::vector<int> marked;
    for (const PocketedPiece& p : r.sim.fell) {
        if (p.id < 0 || static_cast<std::size_t>(p.id) >= t.coins.size()) continue;
        r.fell.push_back(p);
        if (t.coins[static_cast<std::size_t>(p.id)].mark == 1) marked.push_back(p.id);
    }
    r.foul = r.sim.striker.in;
    if (r.foul) {
        // Each comes back onto the first free spot at that moment, in drop order.
        for (int id : marked) {
            s = _trick_match(t);
            const Point spot = centre_spot(s.coins, CLUB);
            TrickCoin& c = t.coins[static_cast<std::size_t>(id)];
            c.x = spot.x;
            c.y = spot.y;
            c.in = false;
        }
        t.log += 'f';
    } else {
        t.log += marked.empty() ? 'm' : 'h';
        r.got = marked;
    }
    r.left = static_cast<int>(std::count_if(t.coins.begin(), t.coins.end(),
                                            [](const TrickCoin& c) { return c.mark == 1 && !c.in; }));
    if (r.left == 0) {
        t.phase = "over";
        t.cleared = true;
    } else if (t.shots >= TRICK_SHOTS) {
        t.phase = "over";
    }
    r.over = t.phase == "over";
    return r;
}

int trick_score(const TrickBoard& t) {
    return t.cleared ? t.shots : TRICK_SHOTS + 1;
}

}  // namespace CarromEngine
