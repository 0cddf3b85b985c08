#pragma once
// Checks for numbers and indices that arrive from outside (a relayed shot, a finger, a file, a
// server snapshot) before they reach a board or index an array.
#include <string>
#include <string_view>

#include "physics/match_state.h"

namespace CarromEngine {

// The outcome of a check: `why` says what is wrong, and is empty when nothing is.
struct Check {
    std::string why;

    bool ok() const { return why.empty(); }
    explicit operator bool() const { return ok(); }
};

// v is finite and within lo..hi.
Check check_real(double v, double lo, double hi, std::string_view what);

// p is finite and on the playing surface, 0..W on both axes.
Check check_point(Point p, std::string_view what);

// seat is one of the match's seats.
Check check_seat(const MatchState& s, int seat);

// id indexes one of the match's coins.
Check check_coin(const MatchState& s, int id);

// A shot of the seat on turn: x a finite place on the board (the shot clamps it to the baseline),
// aim a finite direction of non-zero length, power within 0..1, and a turn the match has.
Check check_shot(const MatchState& s, double x, Point aim, double power);

// Everything the engine relies on when it reads a state: a known size and way, the nineteen coins
// in id order with their fixed kinds and finite places on the board, seats, teams and coin ids in
// range, no coin credited twice or credited while on the board, and sane physics.
Check check_state(const MatchState& s);

// Kind of the rack's coin `id` (0 to 18).
char rack_kind(int id);

}  // namespace CarromEngine
