#pragma once
// Sparse boards for the guide's tests: every coin off the board but the few a test places.
#include <initializer_list>

#include "physics/aim/guide.h"
#include "physics/carrom_engine.h"

namespace guidetest {

using namespace CarromEngine;

struct Placed {
    int id;
    double x;
    double y;
};

// "club4" as the game plays it (exact, real rails, air) unless told otherwise.
inline MatchState board(std::initializer_list<Placed> coins, bool real = true, bool air = true,
                        std::string_view size = "club4") {
    MatchOptions o;
    o.size = size;
    o.exact = true;
    o.real = real;
    o.air = air;
    MatchState s = create(0, "classic", o);
    for (BoardCoin& c : s.coins) c.in = true;
    for (const Placed& p : coins) {
        BoardCoin& c = s.coins[static_cast<std::size_t>(p.id)];
        c.x = p.x;
        c.y = p.y;
        c.in = false;
    }
    return s;
}

inline Guide::GuideView view(const MatchState& s, double power, Guide::Help help = Guide::Help::GUIDED) {
    Guide::GuideView v;
    v.reach = Feel::reach(table_of(s), power);
    v.help = help;
    return v;
}

// The striker's radius is the state's unless `rs` is given.
inline Guide::GuideOutput build(const MatchState& s, Point from, Point aim, double power,
                                Guide::Help help = Guide::Help::GUIDED, double rs = 0.0) {
    return Guide::build(s, geo_of(s), rs > 0.0 ? rs : rs_of(s), from.x, from.y, aim.x, aim.y, power,
                        view(s, power, help));
}

}  // namespace guidetest
