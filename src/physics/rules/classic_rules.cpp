// "classic", "noqueen" and "quick": each team pockets its own colour; the queen must be covered.
#include "physics/rules/rule_sets.h"
#include "physics/seats.h"

namespace CarromEngine::rules_detail {

namespace {

// The shooter's own coins from this shot were never added to sunk, so they only need to return to
// the board. The penalty below therefore takes a coin from an earlier shot. Opposing coins stay
// pocketed, as classic_rules has already credited them.
void foul_shot(MatchState& s, const ShotFacts& f, ShotOutcome& out) {
    for (int id : f.own) back(s, id);
    if (f.queen) {
        back(s, QUEEN_ID);  // she was on the board, so her state is still "board"
        note(out, ShotNote::QUEEN_BACK);
    }
    if (queen_pending_by(s, f.me)) {
        queen_to_board(s);
        note(out, ShotNote::QUEEN_BACK);
    }
    if (!s.sunk[static_cast<std::size_t>(f.side)].empty()) {
        take_back_last(s, f.side);
        note(out, ShotNote::PENALTY);
    }
    note(out, ShotNote::FOUL);
}

bool fair_shot(MatchState& s, const ShotFacts& f, ShotOutcome& out) {
    std::vector<int>& mine = s.sunk[static_cast<std::size_t>(f.side)];
    mine.insert(mine.end(), f.own.begin(), f.own.end());
    const bool covers = !f.own.empty();
    // A queen left pending by an earlier shot is settled now, one way or the other: an own coin
    // wins her, anything else sends her back.
    if (queen_pending_by(s, f.me)) {
        if (covers) {
            s.queen = {"won", f.me};
            note(out, ShotNote::QUEEN_COVERED);
        } else {
            queen_to_board(s);
            note(out, ShotNote::QUEEN_BACK);
        }
    }
    // An own coin in the same shot covers her at once, whichever of the two dropped first.
    if (f.queen) {
        if (covers) {
            s.queen = {"won", f.me};
            note(out, ShotNote::QUEEN_COVERED);
        } else {
            s.queen = {"pending", f.me};
            note(out, ShotNote::QUEEN_PENDING);
        }
    }
    return covers || f.queen;
}

}  // namespace

void classic_rules(MatchState& s, ShotFacts& f, ShotOutcome& out) {
    // Credited before the foul is looked at, so the other team keeps its coins either way.
    std::vector<int>& theirs = s.sunk[static_cast<std::size_t>(1 - f.side)];
    theirs.insert(theirs.end(), f.opp.begin(), f.opp.end());

    bool again = false;
    if (f.foul) {
        foul_shot(s, f, out);
    } else {
        again = fair_shot(s, f, out);
    }

    // A team's ninth coin counts only once the queen is won, by either side.
    const std::string_view way = mode_of(s);
    // This must follow the foul and fair steps, which may have just won the queen. With her still
    // on the board or pending, a list of nine drops back to eight, and a shooter whose own coin
    // returned loses the extra shot.
    if (way != "noqueen" && way != "quick") {
        for (int team = 0; team < 2; ++team) {
            if (s.sunk[static_cast<std::size_t>(team)].size() == 9 && s.queen.state != "won") {
                take_back_last(s, team);
                note(out, ShotNote::LAST_BACK);
                if (team == f.side) again = false;
            }
        }
    }

    std::optional<int> winner;
    const auto per = static_cast<std::size_t>(per_of(s));
    for (int team = 0; team < 2; ++team) {
        if (s.sunk[static_cast<std::size_t>(team)].size() != per) continue;
        // If both teams are complete after one shot, the shooter's team wins, whichever index it
        // has.
        if (!winner || team == f.side) winner = team;
    }

    out.own = f.own;
    out.opp = f.opp;
    out.again = again;
    // Copies the outcome into the match's last shot, so own, opp and the notes must be filled in
    // by now.
    record_last(s, f, out);
    end_or_pass(s, f, winner, again);
    out.won = s.phase == "over";
}

}  // namespace CarromEngine::rules_detail
