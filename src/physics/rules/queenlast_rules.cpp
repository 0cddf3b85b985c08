// "queenlast": nine coins alone do not win; the match ends when a team pockets the queen after all
// nine of its own. The queen is never pending.
#include "physics/rules/rule_sets.h"

namespace CarromEngine::rules_detail {

void queenlast_rules(MatchState& s, ShotFacts& f, ShotOutcome& out) {
    std::vector<int>& mine = s.sunk[static_cast<std::size_t>(f.side)];
    std::vector<int>& theirs = s.sunk[static_cast<std::size_t>(1 - f.side)];
    theirs.insert(theirs.end(), f.opp.begin(), f.opp.end());

    bool again = false;
    std::optional<int> winner;
    if (f.foul) {
        for (int id : f.own) back(s, id);
        if (f.queen) {
            back(s, QUEEN_ID);
            note(out, ShotNote::QUEEN_BACK);
        }
        if (!mine.empty()) {
            take_back_last(s, f.side);
            note(out, ShotNote::PENALTY);
        }
        note(out, ShotNote::FOUL);
    } else {
        mine.insert(mine.end(), f.own.begin(), f.own.end());
        if (f.queen) {
            if (mine.size() == 9) {
                s.queen = {"won", f.me};
                winner = f.side;
                note(out, ShotNote::QUEEN_LAST);
            } else {
                back(s, QUEEN_ID);
                note(out, ShotNote::QUEEN_EARLY);
            }
        }
        again = !f.own.empty() && !f.queen;
    }

    out.own = f.own;
    out.opp = f.opp;
    record_last(s, f, out);
    end_or_pass(s, f, winner, again);
    out.won = s.phase == "over";
    out.again = again && !out.won;
}

}  // namespace CarromEngine::rules_detail
