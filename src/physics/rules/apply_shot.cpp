// The steps every way of play shares: write the simulation back onto the board, read what fell,
// and hand the shot to its way's rule set.
#include <cmath>

#include "physics/input_check.h"
#include "physics/rounding.h"
#include "physics/rules/rule_sets.h"
#include "physics/seats.h"

namespace CarromEngine {

namespace rules_detail {

bool playable(const MatchState& s) {
    // A state from outside may carry any seat count; only two and four seats have teams 0 and 1.
    const int seats = seats_of(s);
    return s.phase == "aim" && (seats == 2 || seats == 4) && check_seat(s, s.turn).ok();
}

bool queen_pending_by(const MatchState& s, int seat) {
    return s.queen.state == "pending" && s.queen.by == seat;
}

void queen_to_board(MatchState& s) {
    back(s, QUEEN_ID);
    s.queen = {"board", -1};
}

void take_back_last(MatchState& s, int team) {
    std::vector<int>& list = s.sunk[static_cast<std::size_t>(team)];
    const int id = list.back();
    list.pop_back();
    back(s, id);
}

bool board_clear(const MatchState& s) {
    for (const BoardCoin& c : s.coins) {
        if (!c.in) return false;
    }
    return true;
}

void record_last(MatchState& s, ShotFacts& f, const ShotOutcome& out) {
    f.last.own = out.own;
    f.last.opp = out.opp;
    f.last.queen = out.queen;
    f.last.foul = out.foul;
    f.last.notes = out.notes;
    s.last = f.last;
}

void end_or_pass(MatchState& s, const ShotFacts& f, std::optional<int> winner, bool again) {
    if (winner) {
        s.phase = "over";
        s.winner = *winner;
    } else if (!again) {
        s.turn = next_of(s, f.me);
    }
}

namespace {

bool finite_bodies(const MatchState& s, const SimResult& r) {
    for (const SimBody& b : r.bodies) {
        const bool known = b.id >= 0 && static_cast<std::size_t>(b.id) < s.coins.size();
        if (known && !(std::isfinite(b.x) && std::isfinite(b.y))) return false;
    }
    return true;
}

}  // namespace

}  // namespace rules_detail

std::vector<int> _ids_of(std::span<const PocketedPiece> fell, char k) {
    std::vector<int> ids;
    for (const PocketedPiece& p : fell) {
        if (p.k == k) ids.push_back(p.id);
    }
    return ids;
}

std::optional<ShotOutcome> apply_shot(MatchState& s, double x, Point aim, double power, SimResult result) {
    using namespace rules_detail;
    if (!playable(s) || !finite_bodies(s, result)) return std::nullopt;

    ShotFacts f;
    f.me = s.turn;
    f.side = team_of(s, f.me);
    f.mine = colour_of(f.side);
    f.theirs = colour_of(1 - f.side);
    f.last.player = f.me;
    f.last.x = clamp_x(x);
    f.last.aim = aim;
    f.last.power = power;

    // Only a coin that was on the board can have fallen in this shot, and only once; its kind is the
    // board's, whatever the result says.
    std::vector<bool> was_on(s.coins.size());
    for (std::size_t i = 0; i < s.coins.size(); ++i) was_on[i] = !s.coins[i].in;
    std::vector<bool> counted(s.coins.size(), false);
    for (const PocketedPiece& p : result.fell) {
        if (p.id < 0 || static_cast<std::size_t>(p.id) >= s.coins.size()) continue;
        const auto i = static_cast<std::size_t>(p.id);
        if (!was_on[i] || counted[i]) continue;
        counted[i] = true;
        f.fell.push_back({p.id, s.coins[i].k, p.pocket});
    }

    for (const SimBody& b : result.bodies) {
        if (b.id < 0 || static_cast<std::size_t>(b.id) >= s.coins.size()) continue;
        BoardCoin& c = s.coins[static_cast<std::size_t>(b.id)];
        if (c.in) continue;  // off the board before the shot: it was never simulated
        c.x = round3(b.x);
        c.y = round3(b.y);
        c.in = b.in;
    }
    for (const PocketedPiece& p : f.fell) s.coins[static_cast<std::size_t>(p.id)].in = true;
    ++s.n;

    f.foul = result.striker.in;
    f.own = _ids_of(f.fell, f.mine);
    f.opp = _ids_of(f.fell, f.theirs);
    for (const PocketedPiece& p : f.fell) f.queen = f.queen || p.k == 'q';

    ShotOutcome out;
    out.sim = std::move(result);
    out.foul = f.foul;
    out.queen = f.queen;
    const std::string_view way = mode_of(s);
    if (way == "freestyle") {
        freestyle_rules(s, f, out);
    } else if (way == "queenlast") {
        queenlast_rules(s, f, out);
    } else {
        classic_rules(s, f, out);
    }
    return out;
}

}  // namespace CarromEngine
