/*
 * Lets a test name just the options or turn fields it cares about, leaving the rest at the
 * engine's defaults.
 */
#pragma once
// Small builders for match options and last turns, so cases read as one line each.
#include <string>
#include <utility>

#include "physics/match_state.h"

namespace fixtures {

struct Opts {
    CarromEngine::MatchOptions o;

    explicit Opts(std::string size = "") { o.size = std::move(size); }
    // The comma operator sets the flag and then yields *this, so calls chain as in
    // Opts("club4").real().air().
    Opts& exact() { return o.exact = true, *this; }
    Opts& real() { return o.real = true, *this; }
    Opts& air() { return o.air = true, *this; }
    Opts& big() { return o.big = true, *this; }
    Opts& seats(int n) { return o.seats = n, *this; }
    Opts& target(std::int64_t t) { return o.target = t, *this; }
    // Implicit on purpose: a finished chain can be passed straight to create().
    operator CarromEngine::MatchOptions() const { return o; }
};

inline CarromEngine::LastShot passed(int player) {
    CarromEngine::LastShot l;
    l.player = player;
    l.pass = true;
    l.notes = {"time"};
    return l;
}

inline CarromEngine::LastShot shot(int player, double x, CarromEngine::Point aim, double power) {
    CarromEngine::LastShot l;
    l.player = player;
    l.x = x;
    l.aim = aim;
    l.power = power;
    return l;
}

}  // namespace fixtures
