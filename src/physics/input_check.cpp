/*
 * Checks states and shots field by field and returns at the first problem, with a message that
 * names the place. Small checks for a number, a point, a seat and a coin are combined into those
 * for the last shot, the table and the whole state. Each outer check puts its own label before the
 * inner message. Nothing is changed or repaired. Order matters in the state check: sizes, seats
 * and ids are checked before later steps index with them.
 */
#include "physics/input_check.h"

#include <cmath>
#include <initializer_list>

#include "physics/constants.h"

namespace CarromEngine {

namespace {

// Messages nest: a bad id 25 in a sunk list reads "sunk coin 25 is not a coin of the match".
Check fail(std::string_view what, std::string_view problem) {
    return Check{std::string(what) + " " + std::string(problem)};
}

bool one_of(std::string_view v, std::initializer_list<std::string_view> words) {
    for (std::string_view w : words) {
        if (v == w) return true;
    }
    return false;
}

// An empty list passes; otherwise the first bad id ends the check.
Check check_ids(const MatchState& s, const std::vector<int>& ids, std::string_view what) {
    for (int id : ids) {
        if (Check c = check_coin(s, id); !c) return fail(what, c.why);
    }
    return {};
}

Check check_non_negative(std::initializer_list<double> values, std::string_view what) {
    for (double v : values) {
        // The finite test is needed for NaN, which is not below 0 and would pass the comparison
        // alone.
        if (!std::isfinite(v) || v < 0.0) return fail(what, "holds a negative or non-finite value");
    }
    return {};
}

Check check_table(const PhysicsTable& t) {
    // An absent optional value stands in as 0, which passes, so only values that are present can
    // fail.
    const double none = 0.0;
    Check c = check_non_negative({t.board.mu,
                                  t.board.g,
                                  t.board.drag.value_or(none),
                                  t.frame.e,
                                  t.frame.keep,
                                  t.frame.grip,
                                  t.hole.e,
                                  t.hole.keep,
                                  t.hole.fall,
                                  t.hole.fall_s.value_or(none),
                                  t.hole.inset_s.value_or(none),
                                  t.coin.thick,
                                  t.coin.e,
                                  t.coin.grip,
                                  t.striker.thick,
                                  t.striker.e,
                                  t.striker.grip,
                                  t.striker.mu.value_or(none),
                                  t.striker.rebound.value_or(none),
                                  t.impact.soft,
                                  t.impact.at,
                                  t.air.rho,
                                  t.air.cd},
                                 "table");
    if (!c) return c;
    for (const auto& side : {t.coin.side_w, t.coin.side_b}) {
        // The result is assigned inside the condition, so c still holds the message when it is
        // returned.
        if (side && !(c = check_non_negative({side->mu, side->e}, "table coin side"))) return c;
    }
    // Masses divide the striker's weight and the air drag.
    if (!(std::isfinite(t.coin.mass) && t.coin.mass > 0.0) ||
        !(std::isfinite(t.striker.mass) && t.striker.mass > 0.0)) {
        return fail("table", "masses must be finite and above 0");
    }
    if (t.flick) {
        for (const auto& v : {t.flick->top, t.flick->soft}) {
            // A flick speed may be absent, but a present one must be above 0; unlike the table
            // values above, 0 is refused.
            if (v && !(std::isfinite(*v) && *v > 0.0)) return fail("table flick", "speeds must be above 0");
        }
    }
    return {};
}

Check check_last(const MatchState& s, const LastShot& l) {
    if (Check c = check_seat(s, l.player); !c) return fail("last", c.why);
    // For a pass the place, aim and power are not looked at, so whatever they hold is accepted.
    // The coin lists and notes are still checked.
    if (!l.pass) {
        if (Check c = check_real(l.x, 0.0, W, "last x"); !c) return c;
        if (!std::isfinite(l.aim.x) || !std::isfinite(l.aim.y)) return fail("last aim", "is not finite");
        if (Check c = check_real(l.power, 0.0, 1.0, "last power"); !c) return c;
    }
    if (Check c = check_ids(s, l.own, "last own"); !c) return c;
    if (Check c = check_ids(s, l.opp, "last opp"); !c) return c;
    for (const std::string& note : l.notes) {
        if (!one_of(note, {"foul", "penalty", "penalty-points", "queen-back", "queen-pending",
                           "queen-covered", "last-back", "queen-last", "queen-early", "points", "time"})) {
            return fail("last notes", "hold an unknown note \"" + note + "\"");
        }
    }
    return {};
}

}  // namespace

// Must agree with the order in which rack() lays out the coins, since check_state compares each
// coin with it. The inner ring alternates: 1, 3, 5 white and 2, 4, 6 black. The outer ring goes in
// pairs: 7 and 8 white, 9 and 10 black, and so on to 18, which makes nine of each colour.
char rack_kind(int id) {
    if (id == QUEEN_ID) return 'q';
    if (id <= 6) return (id - 1) % 2 == 0 ? 'w' : 'b';
    return (id - 7) % 4 < 2 ? 'w' : 'b';
}

Check check_real(double v, double lo, double hi, std::string_view what) {
    // NaN is neither below lo nor above hi, so without this line it would pass the range test.
    // Both ends of the range are allowed.
    if (!std::isfinite(v)) return fail(what, "is not finite");
    if (v < lo || v > hi) return fail(what, "is out of range");
    return {};
}

Check check_point(Point p, std::string_view what) {
    if (Check c = check_real(p.x, 0.0, W, what); !c) return c;
    return check_real(p.y, 0.0, W, what);
}

Check check_seat(const MatchState& s, int seat) {
    // The bound comes from seats_of, so seat 2 passes in a match of four and fails in one of two.
    if (seat < 0 || seat >= seats_of(s))
        return fail("seat " + std::to_string(seat), "is not a seat of the match");
    return {};
}

Check check_coin(const MatchState& s, int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= s.coins.size()) {
        return fail("coin " + std::to_string(id), "is not a coin of the match");
    }
    return {};
}

Check check_shot(const MatchState& s, double x, Point aim, double power) {
    if (Check c = check_real(x, 0.0, W, "x"); !c) return c;
    if (!std::isfinite(aim.x) || !std::isfinite(aim.y)) return fail("aim", "is not finite");
    // The direction is normalised by its length: a zero length, or a square that overflows, has none.
    const double len2 = aim.x * aim.x + aim.y * aim.y;
    // A tiny aim can fail as well: 1e-200 squared underflows to 0, just as 1e200 squared overflows
    // to infinity.
    if (!(len2 > 0.0) || !std::isfinite(len2)) return fail("aim", "has no usable direction");
    if (Check c = check_real(power, 0.0, 1.0, "power"); !c) return c;
    return check_seat(s, s.turn);
}

// A new rule that indexes by seat or coin id belongs after the check of that seat or id.
Check check_state(const MatchState& s) {
    if (!known_size(s.size)) return fail("size \"" + s.size + "\"", "is not a board size");
    if (s.mode && !known_mode(*s.mode)) return fail("mode \"" + *s.mode + "\"", "is not a way of play");
    // Two seats are expressed by leaving the field out, so a stored 2 is refused.
    if (s.seats && *s.seats != 4) return fail("seats", "must be 4 when present");
    if (s.coins.size() != static_cast<std::size_t>(COIN_COUNT)) return fail("coins", "must be 19");
    for (std::size_t i = 0; i < s.coins.size(); ++i) {
        const BoardCoin& c = s.coins[i];
        const std::string what = "coin " + std::to_string(i);
        // Makes the id equal to the index, which lets the code below and create() reach a coin as
        // coins[id].
        if (c.id != static_cast<int>(i)) return fail(what, "is out of id order");
        if (c.k != rack_kind(c.id)) return fail(what, "has the wrong kind");
        if (Check ok = check_point({c.x, c.y}, what); !ok) return ok;
    }
    if (Check c = check_seat(s, s.turn); !c) return fail("turn", c.why);
    if (!one_of(s.queen.state, {"board", "pending", "won", "none"})) return fail("queen state", "is unknown");
    // -1 stands for no seat, as create() sets it when there is no queen.
    if (s.queen.by != -1) {
        if (Check c = check_seat(s, s.queen.by); !c) return fail("queen by", c.why);
    }
    // One list of marks serves both sides, so a coin credited to both is caught as well as one
    // listed twice by the same side.
    std::vector<bool> credited(s.coins.size(), false);
    for (const std::vector<int>& side : s.sunk) {
        // Has to pass before the loop below, which uses the ids as indices.
        if (Check c = check_ids(s, side, "sunk"); !c) return c;
        for (int id : side) {
            const auto i = static_cast<std::size_t>(id);
            if (credited[i]) return fail("sunk", "credits coin " + std::to_string(id) + " twice");
            // The reverse is allowed: "quick" starts with coins that are in but credited to
            // nobody.
            if (!s.coins[i].in)
                return fail("sunk", "credits coin " + std::to_string(id) + " while it is on the board");
            credited[i] = true;
        }
    }
    if (!one_of(s.phase, {"aim", "over"})) return fail("phase", "is unknown");
    if (s.winner < -1 || s.winner > 1) return fail("winner", "is not a team");
    if (s.n < 0) return fail("n", "is negative");
    if (s.last) {
        if (Check c = check_last(s, *s.last); !c) return c;
    }
    if (s.rs) {
        // 0 is accepted here because rs_of reads it as the board's own striker radius.
        if (Check c = check_real(*s.rs, 0.0, W / 2.0, "rs"); !c) return c;
    }
    if (s.per && (*s.per < 1 || *s.per > 9)) return fail("per", "is out of range");
    if (s.score && ((*s.score)[0] < 0 || (*s.score)[1] < 0)) return fail("score", "is negative");
    if (s.target && *s.target <= 0) return fail("target", "must be above 0");
    if (s.glide && *s.glide < 0) return fail("glide", "is negative");
    if (s.table) return check_table(*s.table);
    return {};
}

}  // namespace CarromEngine
