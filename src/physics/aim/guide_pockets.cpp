/*
 * Predicts where a body moving in a straight line ends up, without running the simulation. For
 * each of the four pockets the code finds how far along the line the pocket lies and how far off
 * it, then compares the distances at which the body enters, leaves, stops and reaches the rail.
 * The first pocket that settles the matter ends the call. If none does and the rail is within
 * reach, the path is rebuilt from the rail and the same function calls itself with one bounce
 * fewer. One variant weighs time over the hole against a fall time, the other integrates the dip
 * step by step.
 */
#include "physics/aim/guide_pockets.h"

#include <algorithm>
#include <cmath>

#include "physics/constants.h"

namespace Guide {

namespace CE = CarromEngine;

namespace {

struct Approach {
    double along = 0.0;  // distance along the path to the pocket centre's foot
    double side = 0.0;   // the pocket centre's distance from the line
};

// The dot product gives the foot and the cross product the offset, true distances only while
// path.d is a unit vector. From (500, 500) along (1, 0), a pocket at (955, 45) gives along 455 and
// side 455; a pocket behind the body gives a negative along.
Approach approach(const Path& path, const std::array<double, 2>& pocket) {
    const Point rel{pocket[0] - path.o.x, pocket[1] - path.o.y};
    return {dot(rel, path.d), std::abs(rel.x * path.d.y - rel.y * path.d.x)};
}

double length(Point v) {
    return std::sqrt(dot(v, v));
}

double distance(Point p, const std::array<double, 2>& q) {
    return length({p.x - q[0], p.y - q[1]});
}

double sq(double v) {
    return v * v;
}

// The path after it meets the rail w along it, when the rail sends it on faster than a stop.
bool bounced(const Path& path, const RayHit& wall, const RailBounce& rails, Path& out) {
    const double vw = _speed_after(path.v, wall.t, path.m);
    const Point vel = _bounce(path.d, vw, wall.side, rails);
    const double sp = length(vel);
    // Written as a negation so that a NaN speed also counts as a stop; out is left untouched then.
    if (!(sp > REBOUND_MIN)) return false;
    out = path;
    out.o = along(path.o, path.d, wall.t);
    // Dividing by the speed keeps d a unit vector, which approach() relies on after the bounce.
    out.d = {vel.x / sp, vel.y / sp};
    out.v = sp;
    return true;
}

// Marks only answers that name a pocket, so a bounce that finds none still equals a default
// PocketFate.
PocketFate banked(PocketFate f) {
    f.banked = f.pocket >= 0;
    return f;
}

}  // namespace

PocketModel model_of(std::string_view size) {
    PocketModel m;
    m.dip = size == "club4";
    m.tip = size == "club3";
    m.rattle = size == "club2" || m.tip;
    return m;
}

std::string_view fate_name(Fate f) {
    switch (f) {
        case Fate::IN:
            return "in";
        case Fate::RATTLE:
            return "rattle";
        case Fate::SKIM:
            return "skim";
        case Fate::NONE:
            break;
    }
    return "none";
}

// Averages the rate at the midpoints of TIP_POINTS equal parts of the chord, u running from -1 to
// 1 across it. With rr 43.2, side 0 and r 27, the two outermost points lie 37.8 out and give 5.4 /
// 13.5 = 0.4, the other six are clamped to 1, and the mean is 0.85.
double _tip_rate(const PocketModel& model, double rr, double side, double r) {
    if (!model.tip) return 1.0;
    double sum = 0.0;
    for (int k = 0; k < TIP_POINTS; ++k) {
        const double u = (k + 0.5) / TIP_POINTS * 2.0 - 1.0;
        const double dist = std::sqrt(side * side + u * u * (rr * rr - side * side));
        sum += std::clamp((rr - dist) / (r * CE::TIP_IN), CE::TIP_MIN, 1.0);
    }
    return sum / TIP_POINTS;
}

PocketFate _fate(const BoardGeo& geo, const PocketModel& model, const Path& path, const PlainHole& hole,
                 double look, const RailBounce* rails, int bounces) {
    const double travel = _travel(path.v, path.m);
    const RayHit wall = _hit_wall(path.o, path.d, path.r);
    const double w = wall.t;
    const double rr = hole.rr;
    // The catch circle may be wider than the capture circle, so a pocket is dropped here only when
    // the line misses both.
    const double wide = std::max(rr, hole.catch_r);
    for (int k = 0; k < 4; ++k) {
        const Approach a = approach(path, geo.POCKETS[k]);
        if (a.along <= 0.0 || a.side >= wide) continue;
        if (a.side < hole.catch_r && w <= travel) {
            const double hc = std::sqrt(sq(hole.catch_r) - sq(a.side));
            // The rail is met between the points where the line enters and leaves the catch
            // circle.
            if (w >= a.along - hc && w <= a.along + hc) {
                const double vw = _speed_after(path.v, w, path.m);
                if (hole.catch_r == rr || rails == nullptr) {
                    if (model.tip) {
                        // jq grows from 0 at JUMP_LO to 1 at JUMP_HI, and dip is the share of the
                        // fall time already spent before the rail. With jq 0.5 and no dip the
                        // product is 0.5, above JUMP_OUT, so the piece jumps out; with dip 0.5 it
                        // is 0.5 * 0.75² = 0.28 and the piece drops.
                        const double jq = (vw - CE::JUMP_LO) / (CE::JUMP_HI - CE::JUMP_LO);
                        const double dip = std::max(0.0, w - (a.along - hc)) / std::max(1.0, vw) / hole.fall *
                                           _tip_rate(model, rr, a.side, path.r);
                        if (jq > 0.0 && std::min(1.0, jq) * sq(1.0 - std::min(1.0, dip * dip)) > JUMP_OUT) {
                            return {k, Fate::SKIM};
                        }
                    }
                    return {k, Fate::IN};
                }
                // It strikes the rail inside the mouth and leaves on the hole's dead bounce.
                const CE::PhysicsParams& p = *rails->p;
                const double across = wall.side ? path.d.x : path.d.y;
                const double run = wall.side ? path.d.y : path.d.x;
                // Only the part of the velocity across the rail changes sign; the part along it is
                // just scaled down.
                const double out_n = -across * vw * p.e_hole;
                const double out_t = run * vw * p.e_hole_side;
                const double out = std::sqrt(out_n * out_n + out_t * out_t);
                if (out < REBOUND_MIN) return {k, Fate::IN};
                Path back = path;
                back.o = along(path.o, path.d, w);
                back.d = wall.side ? Point{out_n / out, out_t / out} : Point{out_t / out, out_n / out};
                back.v = out;
                // Equal radii, null rails and no bounces left keep this nested call from
                // rebounding again, so the recursion stops one level down.
                const PocketFate f = _fate(geo, model, back, {rr, rr, hole.fall}, REBOUND_LOOK, nullptr, 0);
                if (f.pocket == k) return f;
                return {k, Fate::SKIM};
            }
        }
        if (a.side >= rr) continue;
        const double half = std::sqrt(rr * rr - a.side * a.side);
        // A body that starts inside the circle enters at 0, not at a point behind it.
        const double enter = std::max(0.0, a.along - half);
        if (enter > std::min(travel, look) || w < enter) continue;
        const double leave = a.along + half;
        if (travel <= leave) return {k, Fate::IN};
        const double mean = (_speed_after(path.v, enter, path.m) + _speed_after(path.v, leave, path.m)) / 2.0;
        // f is the share of the fall time spent over the hole. A chord of 80 at a mean speed of
        // 400 takes 0.2 s; with a fall of 0.25 s that is f = 0.8, and f² = 0.64 reaches RATTLE_IN.
        const double f =
            (leave - enter) / std::max(1.0, mean) / hole.fall * _tip_rate(model, rr, a.side, path.r);
        if (f >= 1.0) return {k, Fate::IN};
        if (model.rattle && f * f >= CE::RATTLE_IN) return {k, Fate::RATTLE};
        return {k, Fate::SKIM};
    }
    Path next;
    // bounced() is tested last because it fills next. The look distance shrinks by the stretch
    // already covered, so it limits the whole path and not each leg.
    if (bounces > 0 && rails != nullptr && w <= std::min(travel, look) && bounced(path, wall, *rails, next)) {
        return banked(_fate(geo, model, next, hole, look - w, rails, bounces - 1));
    }
    return {};
}

PocketFate _fate4(const BoardGeo& geo, const Path& path, const DipHole& hole, double look,
                  const RailBounce* rails, int bounces) {
    const double travel = _travel(path.v, path.m);
    const RayHit wall = _hit_wall(path.o, path.d, path.r);
    const double w = wall.t;
    const double pr = hole.pr;
    const double r = path.r;
    for (int k = 0; k < 4; ++k) {
        const std::array<double, 2>& h = geo.POCKETS[k];
        const Approach a = approach(path, h);
        // Unlike in _fate, a pocket whose centre is just behind stays in play, as the body may
        // still be over its edge.
        if (a.along + pr <= 0.0 || a.side >= pr) continue;
        const double half = std::sqrt(pr * pr - a.side * a.side);
        const double enter = std::max(0.0, a.along - half);
        if (enter > std::min(travel, look) || w < enter) continue;
        const double leave = a.along + half;
        const double stop = std::min({leave, travel, w});

        // The same tipping force as the simulation's dip, over the stretch the body spends over the hole.
        double s = enter;
        double z = 0.0;
        double vz = 0.0;
        while (s < stop) {
            // Each pass is one time step of DT, turned into distance by the current speed. The
            // floor of DIP_MIN_SPEED moves s on by at least 0.25 units unless stop is nearer, so
            // the loop ends even for a body almost at rest.
            s = std::min(stop, s + std::max(DIP_MIN_SPEED, _speed_after(path.v, s, path.m)) * CE::DT);
            const double dd = distance(along(path.o, path.d, s), h);
            double acc = CE::G_DIP;
            if (dd > pr - r) {
                // ta is the signed distance from the body's centre to the chord where the two rims
                // cross. It turns negative once dd passes sqrt(pr² - r²), about 33.7 for pr 43.2
                // and r 27, and from there the force lifts the body back.
                const double ta = (pr * pr - r * r - dd * dd) / (2.0 * std::max(dd, 0.001));
                const double tf = ta * ta / (r * r / 4.0 + ta * ta);
                acc = ta > 0.0 ? CE::G_DIP * tf : -CE::G_DIP * tf;
            }
            vz += acc * CE::DT;
            z += vz * CE::DT;
            // The board carries the body, so it cannot rise above the surface or keep an upward
            // speed.
            if (z <= 0.0) z = vz = 0.0;
            if (z >= hole.dip) return {k, Fate::IN};
        }

        if (travel <= std::min(w, leave)) {
            // It comes to rest here: only a rest well inside the unsupported circle is promised.
            if (distance(along(path.o, path.d, travel), h) < hole.tr - SURE) return {k, Fate::IN};
            return {};
        }
        if (w <= leave) {
            // Not dipped at all when it meets the rail: leave the pocket loop and try the bounce
            // below.
            if (z <= 0.0) break;
            const double vw = _speed_after(path.v, w, path.m);
            const double jq = std::min(1.0, (vw - CE::JUMP4_LO) / (CE::JUMP4_HI - CE::JUMP4_LO));
            // With half the dip reached, dr is 0.25 and the factor 0.75² = 0.5625, so jq must
            // exceed about 0.62 to jump out.
            const double dr = std::min(1.0, sq(z / hole.dip));
            if (jq > 0.0 && sq(1.0 - dr) * jq > JUMP_OUT) return {k, Fate::SKIM};
            return {k, Fate::IN};
        }
        // Past the far rim, z of about 0.775 of the full dip or more counts as a rattle. With no
        // dip left the next pocket is tried.
        if (z > 0.0) return {k, sq(z / hole.dip) >= CE::RATTLE_IN ? Fate::RATTLE : Fate::SKIM};
    }
    Path next;
    if (bounces > 0 && rails != nullptr && w <= std::min(travel, look) && bounced(path, wall, *rails, next)) {
        return banked(_fate4(geo, next, hole, look - w, rails, bounces - 1));
    }
    return {};
}

}  // namespace Guide
