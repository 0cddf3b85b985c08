/*
 * Works out position, size, opacity and shade for the coins and the striker from a TurnPose and
 * hands them to the sink. place_pieces walks the coins and ends by calling place_striker, which
 * can also be called alone. Nothing here keeps time: the pose brings the progress of each
 * animation. What carries over from one frame to the next is the sink's slid_at, which decides
 * when the sliding striker feeds its trail.
 */
#include "table_view/place_pieces.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "physics/aim/feel.h"
#include "physics/seats.h"

namespace table_view {

namespace {
constexpr double HOP = 120.0;  // board units a returning coin rises at mid-flight

PlaceArgs args(double scale_by, double alpha, double shade) {
    PlaceArgs a;
    a.scale_by = scale_by;
    a.alpha = alpha;
    a.shade = shade;
    return a;
}
}  // namespace

// Gives 0 at a = 0 and 1 at a = 1, but rises to about 1.1 near a = 0.58, so callers must accept
// values above 1.
double back_out(double a) {
    const double u = a - 1;
    return 1 + (OVERSHOOT + 1) * u * u * u + OVERSHOOT * u * u;
}

void place_pieces(PieceSink& ps, const PieceFrame& f, const TurnPose& pose) {
    if (!f.s || f.sim) return;
    for (const CarromEngine::BoardCoin& c : f.s->coins) {
        if (pose.sinking.count(c.id)) continue;
        if (auto r = pose.returning.find(c.id); r != pose.returning.end()) {
            const double u = std::clamp(r->second.t, 0.0, 1.0);
            // Smoothstep, slow at both ends: at t = 0.5 the coin is halfway, 120 units up and 1.45
            // times its size. Below 0 it waits at its start with opacity 0.
            const double e = u * u * (3 - 2 * u);
            const double lift = std::sin(std::numbers::pi * e);
            const double x = r->second.from.x + (c.x - r->second.from.x) * e;
            const double y = r->second.from.y + (c.y - r->second.from.y) * e - HOP * lift;
            ps.set_piece(f, c.id, x, y, args(1 + 0.45 * lift, r->second.t < 0 ? 0.0 : 1.0, -1));
            continue;
        }
        auto ap = pose.appearing.find(c.id);
        const double a = ap == pose.appearing.end() ? 1.0 : ap->second;
        // Opacity is full from a = 0.625 while the size still settles from 0.55 to 1; a coin with
        // in set stays invisible.
        ps.set_piece(f, c.id, c.x, c.y,
                     args(0.55 + 0.45 * back_out(a), c.in ? 0.0 : std::min(1.0, 1.6 * a), a));
    }
    place_striker(ps, f, pose);
}

void place_striker(PieceSink& ps, const PieceFrame& f, const TurnPose& pose) {
    if (!f.s) return;
    const bool turn_mode = pose.aim_mode || pose.cpu_turn;
    CarromEngine::Point st = CarromEngine::striker_at(pose.seat, pose.aim.sx, *f.s);
    // The striker is drawn back against the aim in proportion to power; aim.sx keeps its place on
    // the baseline.
    if (pose.aim.aiming && turn_mode) {
        const double back = pose.aim.power * Feel::PULL.draw;
        st = {st.x - pose.aim.aim_x * back, st.y - pose.aim.aim_y * back};
    }
    if (turn_mode && pose.striker_in < 1) {
        const double u = pose.striker_in;
        if (pose.ret_from) {
            // Cubic ease-out: at u = 0.5 the striker has covered 0.875 of the way.
            const double e = 1 - (1 - u) * (1 - u) * (1 - u);
            const double lift = std::sin(std::numbers::pi * u);
            ps.set_piece(f, -1, pose.ret_from->x + (st.x - pose.ret_from->x) * e,
                         pose.ret_from->y + (st.y - pose.ret_from->y) * e,
                         args(1 + 0.07 * lift, 1, 1 - 0.35 * lift));
        } else {
            ps.set_piece(f, -1, st.x, st.y, args(1.12 - 0.12 * back_out(u), std::min(1.0, 2 * u), u));
        }
    } else {
        ps.set_piece(f, -1, st.x, st.y);
        if (turn_mode && !pose.aim.aiming && !f.replaying && !f.sim) {
            const render::Vec2 p = f.xf.bp(st.x, st.y);
            // slid_at moves on even when no trail is added, so the half-unit test measures one
            // frame's step, not the whole slide.
            if (!ps.slid_at || (p - *ps.slid_at).length() > 0.5f) ps.wake.add(p, true, f.xf.k, f.trail_life);
            ps.slid_at = p;
        }
    }
    ps.dim_striker(pose.aim_mode && !CarromEngine::place_ok(*f.s, pose.seat, pose.aim.sx));
}

}  // namespace table_view
