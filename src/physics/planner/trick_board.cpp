// Laying out the day's trick board from the day's number, and the clear-shot test that every marked
// coin must pass.
#include <cmath>

#include "physics/planner/planner.h"
#include "physics/planner/seeded.h"
#include "physics/planner/trick.h"
#include "physics/rounding.h"
#include "physics/seats.h"

namespace CarromEngine {

namespace {

constexpr std::int64_t DAY_MS = 86400000;
// The day times SEED_STEP plus SEED_OFFSET seeds the generator: day 20774 gives 20774 * 7919 + 13
// = 164509319. Changing either number changes the boards of days already played.
constexpr std::int64_t SEED_STEP = 7919;
constexpr std::int64_t SEED_OFFSET = 13;
// ATTEMPTS counts whole layouts, TRIES the random places tried for one coin before its layout is
// given up.
constexpr int ATTEMPTS = 40;
constexpr int TRIES = 200;
// Coins stay between 130 and 870 across and 130 and 750 down, clear of the bottom baseline.
constexpr double SPAN_X0 = 130.0;
constexpr double SPAN_X = 740.0;
constexpr double SPAN_Y0 = 130.0;
constexpr double SPAN_Y = 620.0;
constexpr double POCKET_GAP2 = 16.0;  // squared pocket radii a coin keeps from every pocket centre
constexpr double COIN_GAP2 = 6.76;    // squared coin radii (2.6 squared) between coins
// The least cosine between the striker's path and the coin's path to the pocket; 0.45 allows a cut
// of about 63 degrees.
constexpr double MIN_CUT = 0.45;

// Compares squared distances, so no root is needed, and a place exactly at a limit passes. Two
// coins touch at 4 squared radii, so COIN_GAP2 leaves 0.6 of a radius between their edges.
bool place_clear(const std::vector<TrickCoin>& coins, double x, double y) {
    const BoardGeo& g = CLUB;
    for (const auto& p : g.POCKETS) {
        const double dx = x - p[0];
        const double dy = y - p[1];
        if (dx * dx + dy * dy < POCKET_GAP2 * g.PR * g.PR) return false;
    }
    for (const TrickCoin& c : coins) {
        const double dx = x - c.x;
        const double dy = y - c.y;
        if (dx * dx + dy * dy < COIN_GAP2 * g.R * g.R) return false;
    }
    return true;
}

}  // namespace

std::int64_t trick_day(std::int64_t ms, const UnixClock& clock) {
    if (ms < 0) ms = clock.now_ms();
    // Floor division, so that a clock before the epoch still counts whole days down.
    std::int64_t day = ms / DAY_MS;
    // Division truncates towards zero: -1 ms gives day 0 with remainder -1, and this step makes it
    // day -1. Only a clock reading gets here negative, as a negative argument was replaced above.
    if (ms % DAY_MS < 0) --day;
    return day;
}

double near2(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax;
    const double dy = by - ay;
    const double l2 = dx * dx + dy * dy;
    // s is how far along the segment the nearest point lies, 0 at a and 1 at b. For a = (0, 0), b
    // = (10, 0) and p = (13, 4) it is 1.3, cut to 1, and the result is 9 + 16 = 25. A segment of
    // no length keeps s at 0 and measures to a, which avoids dividing by zero.
    double s = l2 != 0.0 ? ((px - ax) * dx + (py - ay) * dy) / l2 : 0.0;
    s = s < 0.0 ? 0.0 : s > 1.0 ? 1.0 : s;
    const double qx = ax + dx * s - px;
    const double qy = ay + dy * s - py;
    return qx * qx + qy * qy;
}

MatchState _trick_match(const TrickBoard& t) {
    MatchState s;
    s.size = t.size;
    s.coins.reserve(t.coins.size());
    // The coins keep their order, so an id still indexes both lists.
    for (const TrickCoin& c : t.coins) s.coins.push_back({c.id, c.k, c.x, c.y, c.in});
    return s;
}

bool _clear_shot(const TrickBoard& t, int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= t.coins.size()) return false;
    const BoardGeo& g = CLUB;
    const double R = g.R;
    const double reach = R + g.RS;
    const TrickCoin& c = t.coins[static_cast<std::size_t>(id)];
    const MatchState s = _trick_match(t);
    // True when each other coin still on the board stays more than the square root of gap2 from
    // the segment. The coin being shot at is skipped, since the striker is meant to touch it. A
    // gap exactly at the limit counts as blocked.
    auto others_farther = [&](double ax, double ay, double bx, double by, double gap2) {
        for (const TrickCoin& o : t.coins) {
            if (o.in || o.id == c.id) continue;
            if (!(near2(o.x, o.y, ax, ay, bx, by) > gap2)) return false;
        }
        return true;
    };
    for (const auto& pocket : g.POCKETS) {
        const double tx = pocket[0] - c.x;
        const double ty = pocket[1] - c.y;
        const double tl = std::sqrt(tx * tx + ty * ty);
        if (tl < 1.0) continue;
        // The rolling coin touches another when their centres are 2R apart, hence 4R² for the
        // squared gap.
        if (!others_farther(c.x, c.y, pocket[0], pocket[1], 4.0 * R * R)) continue;
        // The ghost lies on the line from the pocket through the coin, one reach behind the coin,
        // where the striker's centre is at contact.
        const double gx = c.x - tx / tl * reach;
        const double gy = c.y - ty / tl * reach;
        for (int i = 0; i < PLAN_SPOTS; ++i) {
            const double x = PLAY_X0 + (PLAY_X1 - PLAY_X0) * i / 8.0;
            const double ax = gx - x;
            const double ay = gy - BASE_Y;
            const double al = std::sqrt(ax * ax + ay * ay);
            if (al < 1.0) continue;
            // Both vectors have length 1, so this sum is the cosine of the cut: 1 is a straight
            // shot, and a negative value would need the striker to hit from the pocket's side.
            if ((ax / al) * (tx / tl) + (ay / al) * (ty / tl) < MIN_CUT) continue;
            if (!place_ok(s, 0, x)) continue;
            // The moving body is now the striker, so the gap is R + RS instead of 2R.
            if (others_farther(x, BASE_Y, gx, gy, reach * reach)) return true;
        }
    }
    return false;
}

TrickBoard trick_board(std::int64_t day) {
    // Unsigned, so that any day wraps instead of overflowing; the generator keeps the low 32 bits.
    const auto seed = static_cast<std::uint64_t>(day) * static_cast<std::uint64_t>(SEED_STEP) +
                      static_cast<std::uint64_t>(SEED_OFFSET);
    Mulberry32 rnd = seeded(static_cast<std::int64_t>(seed & 4294967295U));
    TrickBoard t;
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        // Each attempt starts with an empty board, but the generator runs on, so a new attempt
        // draws new places. The number and order of draws decide the board: adding, dropping or
        // swapping one changes it.
        t = TrickBoard{};
        t.day = day;
        // A draw in [0, 1) gives 0, 1 or 2 here, so there are 3 to 5 plain coins and 6 to 8 in
        // all.
        const int plain = 3 + static_cast<int>(std::floor(rnd() * 3.0));
        const int total = TRICK_MARKED + plain;
        bool placed_all = true;
        for (int n = 0; n < total && placed_all; ++n) {
            placed_all = false;
            for (int tries = 0; tries < TRIES; ++tries) {
                const double x = round3(SPAN_X0 + rnd() * SPAN_X);
                const double y = round3(SPAN_Y0 + rnd() * SPAN_Y);
                if (!place_clear(t.coins, x, y)) continue;
                // The marked coins are laid first and so hold ids 0 to 2, which the clear-shot
                // loop below relies on.
                const bool marked = n < TRICK_MARKED;
                t.coins.push_back({n, marked ? 'w' : 'b', marked ? 1 : 0, x, y, false});
                placed_all = true;
                break;
            }
        }
        if (!placed_all) continue;
        bool clear = true;
        // Tested only once the layout is complete, because a plain coin laid later can block a
        // marked one.
        for (int id = 0; id < TRICK_MARKED && clear; ++id) clear = _clear_shot(t, id);
        if (clear) return t;
    }
    return t;
}

}  // namespace CarromEngine
