// A turn given up when its time ran out: only a pending queen and the turn move.
#include "physics/rules/rule_sets.h"

namespace CarromEngine {

std::optional<PassResult> pass_turn(MatchState& s) {
    using namespace rules_detail;
    if (!playable(s)) return std::nullopt;
    PassResult out;
    out.notes.emplace_back(ShotNote::TIME);
    if (queen_pending_by(s, s.turn)) {
        queen_to_board(s);
        out.notes.emplace_back(ShotNote::QUEEN_BACK);
    }
    ++s.n;
    LastShot last;
    last.player = s.turn;
    last.notes = out.notes;
    last.pass = true;
    s.last = last;
    s.turn = next_of(s, s.turn);
    return out;
}

}  // namespace CarromEngine
