#pragma once
// Small boards for the simulation's tests: a few coins placed by hand, velocities set directly.
#include <cmath>
#include <vector>

#include "physics/carrom_engine.h"
#include "physics/sim/sim.h"

namespace simtest {

using namespace CarromEngine;

// The game's own set-up: "club4" with exact collisions, real rails and air.
inline MatchState game_state() {
    MatchOptions o;
    o.size = "club4";
    o.exact = o.real = o.air = true;
    return create(0, "classic", o);
}

inline SimSetup setup(const BoardGeo& geo, bool exact = false, bool real = false) {
    SimSetup o;
    o.geo = geo;
    o.exact = exact;
    o.real = real;
    o.rattle = geo.name == "club2";
    o.v3 = geo.name == "club3";
    o.v4 = geo.name == "club4";
    return o;
}

// A simulation of `coins` with the striker resting at `striker`; tests then set velocities by hand.
inline Sim still(const std::vector<BoardCoin>& coins, const SimSetup& o, Point striker = {500.0, 900.0}) {
    return start_sim(coins, striker, {0.0, 0.0}, 0.0, o);
}

inline BoardCoin coin(int id, double x, double y) {
    return BoardCoin{id, rack_kind(id), x, y, false};
}

// A point d units from pocket 0's centre, out along the diagonal toward the board's centre.
inline Point off_pocket0(const BoardGeo& g, double d) {
    const double s = d / std::sqrt(2.0);
    return {g.POCKETS[0][0] + s, g.POCKETS[0][1] + s};
}

inline std::vector<SimEvent> of_kind(const std::vector<SimEvent>& events, SimEvent::Kind kind) {
    std::vector<SimEvent> out;
    for (const SimEvent& e : events) {
        if (e.e == kind) out.push_back(e);
    }
    return out;
}

inline void run_out(Sim& sim) {
    while (!sim.advance(100000)) {
    }
}

}  // namespace simtest
