#pragma once
// Where a seat's striker may stand on its baseline.
#include "physics/match_state.h"

namespace table_view {

// The nearest place on the seat's baseline, clamped to its playable part, where its striker touches
// no coin; the clamped place itself when no place clear of the coins is found.
double valid_x(const CarromEngine::MatchState& s, int seat, double x);

}  // namespace table_view
