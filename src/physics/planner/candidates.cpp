// The planner's list: which coins the seat on turn may aim at, and the ghost-ball shot at each of
// them into each pocket from each striker spot, ranked by geometry alone.
#include <algorithm>
#include <cmath>

#include "physics/physics_table.h"
#include "physics/planner/planner.h"
#include "physics/seats.h"

namespace CarromEngine {

namespace {

constexpr double MIN_CUT = 0.2;       // thinner cuts (beyond about 78 degrees) are never tried
constexpr double WAY_SCALE = 1500.0;  // board units of travel that cost as much as half a cut
constexpr double QUEEN_BONUS = 0.3;
constexpr double FALLBACK_X = 500.0;
constexpr double FALLBACK_WAY = 400.0;

bool on_board(const MatchState& s, int id) {
    return !s.coins[static_cast<std::size_t>(id)].in;
}

std::vector<int> of_kind(const MatchState& s, char k, bool with_queen) {
    std::vector<int> ids;
    for (const BoardCoin& c : s.coins) {
        if (c.in) continue;
        if (c.k == k || (with_queen && c.id == QUEEN_ID)) ids.push_back(c.id);
    }
    return ids;
}

}  // namespace

std::vector<int> _targets(const MatchState& s) {
    const int me = s.turn;
    const int side = team_of(s, me);
    const char mine = colour_of(side);
    const std::size_t credited = s.sunk[static_cast<std::size_t>(side)].size();
    const bool cover = s.queen.state == "pending" && s.queen.by == me;
    const bool need_q = credited >= 8 && s.queen.state != "won" && !cover;
    const std::string_view way = mode_of(s);

    if (way == "freestyle") {
        std::vector<int> ids;
        for (const BoardCoin& c : s.coins) {
            if (!c.in && !(cover && c.id == QUEEN_ID)) ids.push_back(c.id);
        }
        return ids;
    }
    if (way == "noqueen" || way == "quick") return of_kind(s, mine, false);
    if (way == "queenlast") {
        if (credited >= 9) return of_kind(s, 'q', false);
        return of_kind(s, mine, false);
    }
    if (cover) return of_kind(s, mine, false);
    if (need_q && on_board(s, QUEEN_ID)) return {QUEEN_ID};
    return of_kind(s, mine, credited >= 1);
}

std::vector<PlanCandidate> _candidates(const MatchState& s) {
    const int me = s.turn;
    const BoardGeo& g = geo_of(s);
    const double R = g.R;
    const double rs = rs_of(s);
    const double reach = R + rs;
    const PhysicsParams p = physics(table_of(s));
    const std::vector<int> targets = _targets(s);

    struct Listed {
        PlanCandidate c;
        int order;
    };
    std::vector<Listed> listed;
    for (int i = 0; i < PLAN_SPOTS; ++i) {
        const double x = PLAY_X0 + (PLAY_X1 - PLAY_X0) * i / 8.0;
        if (!place_ok(s, me, x)) continue;
        const Point st = striker_at(me, x, s);
        for (int id : targets) {
            const BoardCoin& c = s.coins[static_cast<std::size_t>(id)];
            for (int k = 0; k < 4; ++k) {
                const double tx = g.POCKETS[k][0] - c.x;
                const double ty = g.POCKETS[k][1] - c.y;
                const double tl = std::sqrt(tx * tx + ty * ty);
                if (tl < 1.0) continue;
                Point n{tx / tl, ty / tl};
                if (s.real) n = _throw_aim(c.x, c.y, n.x, n.y, st.x, st.y, reach, p.mu_sc, p.e_sc);
                // The ghost: where the striker's centre must be at contact.
                const double ax = c.x - n.x * reach - st.x;
                const double ay = c.y - n.y * reach - st.y;
                const double al = std::sqrt(ax * ax + ay * ay);
                if (al < 1.0) continue;
                const double cut = (ax / al) * (tx / tl) + (ay / al) * (ty / tl);
                if (cut < MIN_CUT) continue;
                double score = cut * 2.0 - (al + tl) / WAY_SCALE;
                if (c.k == 'q') score += QUEEN_BONUS;
                const int order = static_cast<int>(listed.size());
                listed.push_back({{x, {ax / al, ay / al}, score, al, tl, cut, c.k, c.id, k}, order});
            }
        }
    }
    // Equal scores keep their listing order, so a plan never depends on the sort's implementation.
    std::sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) {
        if (a.c.score != b.c.score) return a.c.score > b.c.score;
        return a.order < b.order;
    });
    std::vector<PlanCandidate> out;
    out.reserve(listed.size());
    for (const Listed& l : listed) out.push_back(l.c);
    if (out.empty()) {
        // No cut qualifies: a plain shot from the middle of the baseline straight at the nearest
        // target, so that a coin no cut can reach still gets moved; at the board's centre when there
        // is no target at all.
        const Point st = striker_at(me, FALLBACK_X, s);
        Point goal{500.0, 500.0};
        int goal_id = -1;
        double nearest = 0.0;
        for (int id : targets) {
            const BoardCoin& c = s.coins[static_cast<std::size_t>(id)];
            const double d2 = (c.x - st.x) * (c.x - st.x) + (c.y - st.y) * (c.y - st.y);
            if (goal_id < 0 || d2 < nearest) {
                goal = {c.x, c.y};
                goal_id = id;
                nearest = d2;
            }
        }
        const double ax = goal.x - st.x;
        const double ay = goal.y - st.y;
        double al = std::sqrt(ax * ax + ay * ay);
        if (al == 0.0) al = 1.0;
        const char kind = goal_id < 0 ? 0 : s.coins[static_cast<std::size_t>(goal_id)].k;
        out.push_back(
            {FALLBACK_X, {ax / al, ay / al}, 0.0, FALLBACK_WAY, FALLBACK_WAY, 1.0, kind, goal_id, -1});
    }
    return out;
}

}  // namespace CarromEngine
