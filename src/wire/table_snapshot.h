#pragma once
// The server's board as a table's state message carries it: coins as rows [id, -, in, x, y] with
// x and y as HexDouble, then turn, queen, sunk lists, phase, winner, turn count and score.
#include <string>

#include "physics/match_state.h"
#include "wire/match_state_json.h"

namespace wire {

// The BoardHash of a match's coins in id order.
std::string state_hash(const CarromEngine::MatchState& s);

// The BoardHash of a snapshot's rows in their order; refused when a row is malformed.
Read<std::string> snapshot_hash(const Json& g);

// `s` with the snapshot adopted: each row's coin takes its flag and place, coins without a row keep
// theirs, and turn, queen, sunk, phase, winner, n and (when present) score are the snapshot's. The
// result is checked whole, so a snapshot that would leave an index or a number out of range is
// refused and the caller's state stays as it was.
Read<CarromEngine::MatchState> adopt_snapshot(const CarromEngine::MatchState& s, const Json& g);

// The snapshot of a match, as the server sends it (the second value of a row is the coin's kind).
Json snapshot_json(const CarromEngine::MatchState& s);

}  // namespace wire
