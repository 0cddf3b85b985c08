// "freestyle": every coin is anyone's and scores points for the shooter's team; the match ends at the
// target or when the board is clear.
#include <algorithm>

#include "physics/constants.h"
#include "physics/rules/rule_sets.h"

namespace CarromEngine::rules_detail {

namespace {

constexpr std::int64_t FOUL_POINTS = 10;

}  // namespace

void freestyle_rules(MatchState& s, ShotFacts& f, ShotOutcome& out) {
    std::vector<int> coins;
    for (const PocketedPiece& p : f.fell) {
        if (p.k != 'q') coins.push_back(p.id);
    }
    // A match without a score starts at 0 to 0; the reference below needs the array to exist.
    if (!s.score) s.score = std::array<std::int64_t, 2>{0, 0};
    std::int64_t& score = (*s.score)[static_cast<std::size_t>(f.side)];

    std::int64_t points = 0;
    bool again = false;
    if (f.foul) {
        // All that fell returns, of either colour and the queen too, in drop order, since each
        // coin placed can change the next free spot.
        for (const PocketedPiece& p : f.fell) back(s, p.id);
        if (queen_pending_by(s, f.me)) {
            queen_to_board(s);
            note(out, ShotNote::QUEEN_BACK);
        }
        // The score stops at zero: 25 becomes 15, but 6 becomes 0.
        score = std::max<std::int64_t>(0, score - FOUL_POINTS);
        note(out, ShotNote::FOUL);
        note(out, ShotNote::PENALTY_POINTS);
    } else {
        std::vector<int>& mine = s.sunk[static_cast<std::size_t>(f.side)];
        // Coins of both colours go to the shooter's team, so sunk records here who pocketed a
        // coin, not whose colour it is.
        for (const PocketedPiece& p : f.fell) {
            if (p.k == 'q') continue;
            mine.push_back(p.id);
            points += points_of(p.k);
        }
        const bool covers = !coins.empty();
        if (queen_pending_by(s, f.me)) {
            if (covers) {
                s.queen = {"won", f.me};
                points += POINTS_Q;
                note(out, ShotNote::QUEEN_COVERED);
            } else {
                queen_to_board(s);
                note(out, ShotNote::QUEEN_BACK);
            }
        }
        if (f.queen) {
            // A queen that falls as the last piece needs no cover, since no coin is left to cover
            // her with. The fallen coins are already marked as in, so board_clear sees the board
            // after the shot.
            if (covers || board_clear(s)) {
                s.queen = {"won", f.me};
                points += POINTS_Q;
                note(out, ShotNote::QUEEN_COVERED);
            } else {
                s.queen = {"pending", f.me};
                note(out, ShotNote::QUEEN_PENDING);
            }
        }
        score += points;
        if (points > 0) note(out, ShotNote::POINTS);
        // Any piece earns another shot, even the queen alone while she waits for cover.
        again = !f.fell.empty();
    }

    // Read after the returns above, so a foul or an uncovered queen that puts pieces back keeps
    // the match going.
    const bool clear = board_clear(s);
    out.own = coins;
    out.points = points;
    // record_last does not copy the points from out, so they must be set in f.last before it runs.
    f.last.points = points;
    record_last(s, f, out);

    std::optional<int> winner;
    const std::int64_t target = s.target.value_or(TARGET);
    if (score >= target || clear) {
        const std::int64_t other = (*s.score)[static_cast<std::size_t>(1 - f.side)];
        // A cleared board can end the match with the other team ahead, and then that team wins; a
        // tie goes to the shooter.
        winner = score >= other ? f.side : 1 - f.side;
    }
    end_or_pass(s, f, winner, again);
    out.won = s.phase == "over";
    out.again = again && !out.won;
}

}  // namespace CarromEngine::rules_detail
