// The trail's geometry: restoring bounce corners, resampling, rounding and measuring bends.
#include <algorithm>
#include <cmath>

#include "art/trails.h"

namespace Trails {

using art::f;

namespace {

constexpr double TINY = 0.01;   // px, steps shorter than this give no direction
constexpr double FLAT = 10000;  // px, the radius of a straight stretch

double len(Vec2 v) {
    return std::sqrt(double(v.x) * v.x + double(v.y) * v.y);
}
// Positive or negative by which way b turns from a, and 0 when they are parallel.
double cross2(Vec2 a, Vec2 b) {
    return double(a.x) * b.y - double(a.y) * b.x;
}
// Unsigned, from 0 for straight on to pi for a full reversal. A zero vector gives 0, so repeated
// points count as no turn.
double angle_between(Vec2 a, Vec2 b) {
    return std::atan2(std::abs(cross2(a, b)), double(a.x) * b.x + double(a.y) * b.y);
}
// A zero vector stays zero instead of being divided by its length.
Vec2 unit(Vec2 v) {
    const double l = len(v);
    return l > 0 ? Vec2{f(v.x / l), f(v.y / l)} : Vec2{};
}

// Starts at a for t = 0 and ends at b for t = 1; p1 and p2 set the directions at the two ends.
Vec2 bezier(Vec2 a, Vec2 p1, Vec2 p2, Vec2 b, double t) {
    const double s = 1 - t;
    return a * f(s * s * s) + p1 * f(3 * s * s * t) + p2 * f(3 * s * t * t) + b * f(t * t * t);
}

// One pass of Chaikin's corner cutting.
std::vector<WakePoint> chaikin(const std::vector<WakePoint>& in) {
    // Needs at least one point. Both ends stay put and each piece gives points at a quarter and
    // three quarters, so n points become 2n.
    std::vector<WakePoint> out;
    out.reserve(2 * in.size());
    out.push_back(in.front());
    for (std::size_t i = 0; i + 1 < in.size(); ++i) {
        out.push_back(_mix(in[i], in[i + 1], 0.25));
        out.push_back(_mix(in[i], in[i + 1], 0.75));
    }
    out.push_back(in.back());
    return out;
}

// Samples every sp of arc length, 0.3 sp clear of both ends, keeping every corner where it is.
std::vector<WakePoint> resample(std::span<const WakePoint> path, double sp) {
    // Expects at least two points with arc lengths filled in, since the optionals are read without
    // a check.
    const std::size_t n = path.size();
    const double s0 = *path.front().arc, s1 = *path.back().arc;
    std::vector<WakePoint> out{path.front()};
    std::size_t j = 0, corner = 1;
    // Samples sit at whole multiples of sp in arc length, not at distances from the tail, so they
    // hold their places as old points drop off. With sp = 10 and a path from 12 to 50 they fall at
    // 20, 30 and 40.
    for (double k = std::ceil((s0 + 0.3 * sp) / sp); k * sp < s1 - 0.3 * sp; k += 1) {
        const double sv = k * sp;
        while (j + 2 < n && *path[j + 1].arc < sv) ++j;
        // j only moves forward, to the piece that holds sv. The tiny floor avoids dividing by zero
        // where two points share an arc length.
        const double a = *path[j].arc, b = *path[j + 1].arc;
        out.push_back(_mix(path[j], path[j + 1], std::clamp((sv - a) / std::max(b - a, 1e-9), 0.0, 1.0)));
        // Corners from sv up to the next sample are slipped in after this one, which keeps the
        // output in order of arc length.
        for (; corner + 1 < n && *path[corner].arc < sv + sp; ++corner)
            if (path[corner].corner && *path[corner].arc >= sv) out.push_back(path[corner]);
    }
    out.push_back(path.back());
    return out;
}

// Plain samples crowding a corner would kink the rounding.
std::vector<WakePoint> clear_corners(const std::vector<WakePoint>& in, double gap) {
    std::vector<WakePoint> out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        bool crowded = false;
        // Corners and the two ends are kept. With a gap of 3.5 and a corner at 32, the sample at
        // 30 goes and the one at 40 stays.
        if (!in[i].corner && i > 0 && i + 1 < in.size())
            for (std::size_t o : {i - 1, i + 1})
                crowded |= in[o].corner && std::abs(*in[o].arc - *in[i].arc) < gap;
        if (!crowded) out.push_back(in[i]);
    }
    return out;
}

// Each corner becomes a cubic that follows a circular arc tangent to both legs, wider as it ages.
void round_corners(std::vector<WakePoint>& pts, double w0, double now, double life) {
    const double R = 1.9 * w0;
    const std::size_t n = pts.size();
    std::vector<std::size_t> corners;
    // Interior points only, so both neighbours exist when the turn is measured.
    for (std::size_t i = 1; i + 1 < n; ++i)
        if (pts[i].corner) corners.push_back(i);
    for (std::size_t q = 0; q < corners.size(); ++q) {
        const std::size_t i = corners[q];
        const Vec2 c = pts[i].p;
        const double sc = *pts[i].arc;
        const double theta = angle_between(c - pts[i - 1].p, pts[i + 1].p - c);
        const double age = std::clamp((now - pts[i].t) / std::max(life, 0.01), 0.0, 1.0);
        // A circle of radius r touches both legs r * tan(theta / 2) from the corner. For w0 = 10,
        // a fresh right angle gives 19 * 1 = 19, well under the cap of 65. The limit of 2.8 keeps
        // the tangent from blowing up as the path doubles back.
        double t = std::min(R * (1 + 0.8 * age) * std::tan(std::min(theta, 2.8) / 2), w0 * (6.5 + 3 * age));
        const double before = q > 0 ? *pts[corners[q - 1]].arc : *pts.front().arc;
        const double after = q + 1 < corners.size() ? *pts[corners[q + 1]].arc : *pts.back().arc;
        // Going no more than halfway to the next corner or path end keeps neighbouring curves from
        // overlapping.
        t = std::min({t, (sc - before) / 2, (after - sc) / 2});
        if (t <= 0.5) continue;
        // Both ends are read before any point moves, since the loop below shifts the very points
        // that _at interpolates.
        const Vec2 A = _at(pts, sc - t), B = _at(pts, sc + t);
        if (len(A - c) < 0.5 || len(B - c) < 0.5) continue;
        // The usual handle length for a cubic that follows an arc, as a share of the leg: a right
        // angle gives 4/3 * 0.414 / 1 = 0.552. The clamp holds it sensible for extreme angles.
        const double phi = angle_between(c - A, B - c);
        const double h =
            std::clamp(4.0 / 3.0 * std::tan(phi / 4) / std::max(std::tan(phi / 2), 0.001), 0.18, 0.56);
        const Vec2 p1 = A + (c - A) * f(h), p2 = B - (B - c) * f(h);
        // Only positions change. The arc lengths stay as they were, so they serve as the curve
        // parameter here (the corner itself lands at 0.5) and still locate the corners yet to
        // come.
        for (WakePoint& p : pts)
            if (*p.arc > sc - t && *p.arc < sc + t) p.p = bezier(A, p1, p2, B, (*p.arc - (sc - t)) / (2 * t));
    }
}

std::vector<double> radii(const std::vector<WakePoint>& pts) {
    const std::size_t n = pts.size();
    // The ends have no turn to measure and stay straight.
    std::vector<double> r(n, FLAT);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const Vec2 d1 = pts[i].p - pts[i - 1].p, d2 = pts[i + 1].p - pts[i].p;
        const double turn = angle_between(d1, d2);
        // Radius is arc over angle: two steps of 10 with a turn of 0.5 radians give 20. Tiny turns
        // are left straight, which also avoids dividing by zero.
        if (turn > 0.001) r[i] = std::min(FLAT, (len(d1) + len(d2)) / 2 / turn);
    }
    // A bend narrows the ribbon a little ahead of and behind it too.
    std::vector<double> out(n);
    // Takes the least radius within four points either side, raised by 20% per point of distance,
    // so a bend of radius 20 counts as 36 four points away. Indexes past an end reuse the end
    // point.
    for (std::size_t i = 0; i < n; ++i) {
        double best = FLAT * 10;
        for (int o = -4; o <= 4; ++o) {
            const auto k = static_cast<std::size_t>(std::clamp<long>(long(i) + o, 0, long(n) - 1));
            best = std::min(best, r[k] * (1 + 0.2 * std::abs(o)));
        }
        out[i] = best;
    }
    return out;
}

}  // namespace

// A point without a strength counts as full strength.
double _strength(const WakePoint& p) {
    return std::clamp(p.strength.value_or(1.0), 0.0, 1.0);
}
double _strength(const SmoothPoint& p) {
    return std::clamp(p.strength, 0.0, 1.0);
}

// A missing arc length counts as 0 and a missing strength as 1. The corner flag is not carried
// over, so a caller that wants a corner has to set it.
WakePoint _mix(const WakePoint& a, const WakePoint& b, double u) {
    WakePoint m;
    m.t = art::lerp(a.t, b.t, u);
    m.p = art::lerp(a.p, b.p, u);
    m.seq = art::lerp(a.seq, b.seq, u);
    m.arc = art::lerp(a.arc.value_or(0.0), b.arc.value_or(0.0), u);
    m.strength = art::lerp(a.strength.value_or(1.0), b.strength.value_or(1.0), u);
    return m;
}

// Expects arc lengths that do not decrease. A value before the start gives the first point, one
// past the end the last, and no points give the zero vector.
Vec2 _at(std::span<const WakePoint> points, double s) {
    if (points.empty()) return {};
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double b = points[i].arc.value_or(0.0);
        if (b < s) continue;
        const double a = points[i - 1].arc.value_or(0.0);
        return art::lerp(points[i - 1].p, points[i].p,
                         std::clamp((s - a) / std::max(b - a, 0.0001), 0.0, 1.0));
    }
    return points.back().p;
}

std::vector<WakePoint> _true_path(std::span<const WakePoint> points) {
    const std::size_t n = points.size();
    std::vector<WakePoint> pts(points.begin(), points.end());
    double run = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0) run += len(pts[i].p - pts[i - 1].p);
        // Lengths already present are kept; the running sum fills in only the missing ones.
        if (!pts[i].arc) pts[i].arc = run;
        pts[i].strength = _strength(pts[i]);
        pts[i].corner = false;
    }
    auto turning = [&](std::size_t i) {
        if (i == 0 || i + 1 >= n) return false;
        const Vec2 in = pts[i].p - pts[i - 1].p, out = pts[i + 1].p - pts[i].p;
        if (len(in) <= TINY || len(out) <= TINY) return false;
        // The cosine limit means a turn of more than about 5.7 degrees.
        return (double(in.x) * out.x + double(in.y) * out.y) / (len(in) * len(out)) < 0.995;
    };
    std::vector<WakePoint> out;
    out.reserve(n + 4);
    for (std::size_t i = 0; i < n;) {
        if (!turning(i)) {
            out.push_back(pts[i++]);
            continue;
        }
        // Neighbouring turning points, a to b, are treated as one bounce whose tip fell between
        // samples. The last point does not count as turning, so b + 1 is a valid index.
        const std::size_t a = i;
        std::size_t b = a;
        while (turning(b + 1)) ++b;
        i = b + 1;
        const Vec2 step_in = pts[a].p - pts[a - 1].p, step_out = pts[b + 1].p - pts[b].p;
        const Vec2 din = unit(step_in), dout = unit(step_out);
        // The sine of the angle between the legs. Near 0 they are almost parallel and their
        // crossing would be unreliable.
        const double cr = cross2(din, dout);
        if (len(step_in) > TINY && len(step_out) > TINY && std::abs(cr) > 0.1) {
            const Vec2 D = pts[b].p - pts[a].p;
            // Finds where the incoming leg carried on meets the outgoing leg carried back. With a
            // at (0, 0) heading (1, 0) and b at (3, 4) heading (0, 1), ta = 3 and tb = -4, so the
            // corner is (3, 0).
            const double ta = cross2(D, dout) / cr, tb = cross2(D, din) / cr;
            const double reach = std::max(1.6 * len(D), 2.0);
            // The crossing must lie ahead of a, behind b and not far off: for points 5 apart the
            // reach is 8.
            if (ta > 0 && tb < 0 && ta < reach && -tb < reach) {
                const Vec2 c = pts[a].p + din * f(ta);
                const double da = len(c - pts[a].p), db = len(pts[b].p - c);
                // Time, sequence number and arc length are split by distance, here 3 / 7 of the
                // way, so the new point keeps its order between a and b. Its position is then
                // replaced by the crossing.
                WakePoint corner = _mix(pts[a], pts[b], da / std::max(da + db, 0.001));
                corner.p = c;
                corner.corner = true;
                out.push_back(pts[a]);
                out.push_back(corner);
                if (b != a) out.push_back(pts[b]);
                continue;
            }
        }
        // With no usable crossing, as for a single turning point, the existing point with the
        // largest turn becomes the corner; the first wins a tie.
        std::size_t sharpest = a;
        double most = -1;
        for (std::size_t k = a; k <= b; ++k) {
            const double turn = angle_between(pts[k].p - pts[k - 1].p, pts[k + 1].p - pts[k].p);
            if (turn > most) most = turn, sharpest = k;
        }
        for (std::size_t k = a; k <= b; ++k) {
            out.push_back(pts[k]);
            out.back().corner = k == sharpest;
        }
    }
    return out;
}

Smooth _smooth(std::span<const WakePoint> path, double w0, double now, double life) {
    Smooth out;
    auto to_smooth = [](const WakePoint& p, double radius) {
        return SmoothPoint{p.t, p.p, p.seq, radius, _strength(p)};
    };
    // Resampling needs two points, so shorter paths pass through as straight.
    if (path.size() < 2) {
        for (const WakePoint& p : path) out.push_back(to_smooth(p, FLAT));
        return out;
    }
    const double s0 = path.front().arc.value_or(0.0), s1 = path.back().arc.value_or(0.0);
    // About 120 intervals at most, whatever the wake's length.
    const double sp = std::max({0.55 * w0, 4.0, (s1 - s0) / 120});
    // A copy with the arc lengths filled in, because the helpers read them unchecked.
    std::vector<WakePoint> filled(path.begin(), path.end());
    for (WakePoint& p : filled) p.arc = p.arc.value_or(0.0);
    // The order matters: crowding samples go before the rounding, corners are cut after it, and
    // the radii are measured on the final points so that r[i] belongs to pts[i].
    std::vector<WakePoint> pts = clear_corners(resample(filled, sp), 0.35 * sp);
    round_corners(pts, w0, now, life);
    pts = chaikin(pts);
    const std::vector<double> r = radii(pts);
    out.reserve(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) out.push_back(to_smooth(pts[i], r[i]));
    return out;
}

}  // namespace Trails
