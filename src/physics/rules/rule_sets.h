#pragma once
// Shared by the three rule sets; not part of the engine's interface.
#include <optional>
#include <string_view>
#include <vector>

#include "physics/rules/rules.h"

namespace CarromEngine::rules_detail {

// What a shot did, read from its simulation once the coins have been written back.
struct ShotFacts {
    int me = 0;                       // the seat on turn
    int side = 0;                     // its team
    char mine = 'w';                  // the team's colour
    char theirs = 'b';                // the other team's colour
    std::vector<PocketedPiece> fell;  // coins only, in drop order
    bool foul = false;
    std::vector<int> own;
    std::vector<int> opp;
    bool queen = false;
    LastShot last;  // player, x, aim and power; the rule set fills in the rest
};

void classic_rules(MatchState& s, ShotFacts& f, ShotOutcome& out);
void queenlast_rules(MatchState& s, ShotFacts& f, ShotOutcome& out);
void freestyle_rules(MatchState& s, ShotFacts& f, ShotOutcome& out);

// Shared steps.
bool playable(const MatchState& s);  // in phase "aim", with a turn of two or four seats
inline void note(ShotOutcome& out, std::string_view word) {
    out.notes.emplace_back(word);
}
bool queen_pending_by(const MatchState& s, int seat);
void queen_to_board(MatchState& s);            // back to the centre, {"board", -1}
void take_back_last(MatchState& s, int team);  // the team's last credited coin returns
bool board_clear(const MatchState& s);
// Records `last` from the facts and the outcome's lists and notes.
void record_last(MatchState& s, ShotFacts& f, const ShotOutcome& out);
// Ends the match for `winner`, or else passes the turn when the shooter does not play again.
void end_or_pass(MatchState& s, const ShotFacts& f, std::optional<int> winner, bool again);

}  // namespace CarromEngine::rules_detail
