#pragma once
// Where each seat's striker stands, and whether it may stand there.
#include "physics/match_state.h"

namespace CarromEngine {

// p turned k quarter turns about the board's centre; each turn maps (x, y) to (y, W - x). The turns
// are applied one by one (k = 4 need not give back the same bits); k <= 0 gives p.
Point turn_q(Point p, int k);

// The board position of the seat's striker at baseline position x; without a state the seat counts
// as one of two.
Point striker_at(int seat, double x, const MatchState* s = nullptr);
Point striker_at(int seat, double x, const MatchState& s);

double clamp_x(double x);  // to BASE_X0..BASE_X1
double play_x(double x);   // to PLAY_X0..PLAY_X1

// Whether the seat's striker at baseline position x overlaps no coin on the board; touching is
// allowed.
bool place_ok(const MatchState& s, int seat, double x);

}  // namespace CarromEngine
