// What the trail painters build on: ribbons along the smoothed path, its normals and narrowing, the
// stable emission points, and the head's direction and fade.
#include <algorithm>
#include <cmath>

#include "art/light.h"
#include "art/mesh.h"
#include "art/trails.h"

namespace Trails {

using art::f;

namespace {

double len(Vec2 v) {
    return std::sqrt(double(v.x) * v.x + double(v.y) * v.y);
}

}  // namespace

// The half-width is held to 1.1 times the radius but not below 60% of itself: w = 10 on a radius
// of 8 gives 8.8, on a radius of 5 it gives 6. Strength 0 leaves 35% of that. The early return
// also avoids dividing by a zero width.
double _pinch(const Smooth& seg, std::size_t i, double w) {
    if (w <= 0 || i >= seg.size()) return w;
    const SmoothPoint& p = seg[i];
    return w * std::clamp(p.radius * 1.1 / w, 0.6, 1.0) * (0.35 + 0.65 * _strength(p));
}

// A quarter turn of the chord between the two neighbours, or of the single piece at an end. Points
// that coincide give a fixed direction instead of a division by zero.
Vec2 _normal(const Smooth& seg, std::size_t i) {
    if (seg.empty()) return {0, -1};
    const std::size_t a = i > 0 ? i - 1 : 0, b = std::min(i + 1, seg.size() - 1);
    const Vec2 chord = seg[b].p - seg[a].p;
    const double l = len(chord);
    if (l < 0.001) return {0, -1};
    return {f(-chord.y / l), f(chord.x / l)};
}

void _ribbon(render::CanvasItem& ci, const Smooth& seg, double now, double life, double hw,
             const RibbonColour& colour, bool soft, const RibbonWidth& width) {
    const std::size_t n = seg.size();
    if (n < 2) return;
    // Vertices across the strip: two edges, plus a centre line when the edges are to fade.
    const std::size_t lanes = soft ? 3 : 2;
    std::vector<Vec2> pts;
    std::vector<Color> cols;
    pts.reserve(n * lanes);
    cols.reserve(n * lanes);
    bool young = false;
    for (std::size_t i = 0; i < n; ++i) {
        const SmoothPoint& sp = seg[i];
        // Held to 0..1, so colour functions may take powers of 1 - u. A point past its life stays
        // at 1 and is still part of the mesh.
        const double u = std::clamp((now - sp.t) / std::max(life, 1e-6), 0.0, 1.0);
        young |= u < 1;
        const double w = _pinch(seg, i, hw * (1 - 0.75 * u) * (width ? width(i) : 1.0));
        const Color c = art::alpha(colour(i, u), _strength(sp));
        const Vec2 side = _normal(seg, i) * f(w);
        pts.push_back(sp.p + side);
        // A soft strip is clear at both edges and carries the colour on its centre line; a hard
        // one has it at the edges.
        cols.push_back(soft ? art::at_alpha(c, 0) : c);
        if (soft) {
            pts.push_back(sp.p);
            cols.push_back(c);
        }
        pts.push_back(sp.p - side);
        cols.push_back(soft ? art::at_alpha(c, 0) : c);
    }
    // Once all points have outlived the life given, nothing is drawn.
    if (!young) return;
    std::vector<std::int32_t> idx;
    idx.reserve((n - 1) * (lanes - 1) * 6);
    for (std::size_t i = 0; i + 1 < n; ++i)
        for (std::size_t l = 0; l + 1 < lanes; ++l) {
            // Vertex numbers run across the strip first, then along it. For a soft strip, i = 0
            // and l = 1 give a = 1 and b = 4, so the triangles are 1, 2, 4 and 4, 2, 5.
            const auto a = std::int32_t(i * lanes + l), b = std::int32_t((i + 1) * lanes + l);
            idx.insert(idx.end(), {a, a + 1, b, b, a + 1, b + 1});
        }
    Shine::tris(ci, std::move(pts), std::move(cols), std::move(idx));
}

std::vector<Emission> _emit(std::span<const WakePoint> path, double gap) {
    gap = std::max(gap, 2.0);
    std::vector<Emission> out;
    // From the head backwards: when the cap cuts, it cuts the oldest particles, not those behind the
    // striker.
    for (std::size_t i = path.size(); i-- > 1 && out.size() < MAX_EMIT;) {
        const WakePoint &a = path[i - 1], &b = path[i];
        const Vec2 step = b.p - a.p;
        const double l = len(step);
        if (l < 0.5) continue;
        const Vec2 d{f(step.x / l), f(step.y / l)};
        // A step of 25 with a gap of 10 gets 3 slots, at 0, 1/3 and 2/3. The newer end is left out
        // because it opens the next step, so no place is used twice.
        const auto m = static_cast<int>(std::ceil(l / gap));
        // Quarter steps of the sequence number, with eight keys set aside for each: seq 12.25
        // gives 392, and its slot 2 gives 394.
        const std::int64_t base = std::llround(b.seq * 4) * 8;
        for (int j = m - 1; j >= 0 && out.size() < MAX_EMIT; --j) {
            const double u = double(j) / m;
            const std::int64_t key = base + j;
            // Weak stretches are thinned by a hash of the key, so the same particle passes or
            // fails from frame to frame as long as the strength holds.
            if (Shine::h(double(key), 11) > art::lerp(_strength(a), _strength(b), u)) continue;
            out.push_back({art::lerp(a.p, b.p, u), art::lerp(a.t, b.t, u), d, art::normal_of(d), key,
                           art::lerp(a.arc.value_or(0.0), b.arc.value_or(0.0), u)});
        }
    }
    // Back to oldest first, so newer particles are painted later.
    std::reverse(out.begin(), out.end());
    return out;
}

std::vector<Emission> _emit_on(std::span<const WakePoint> path, const Smooth& seg, double gap) {
    std::vector<Emission> out = _emit(path, gap);
    if (seg.size() < 2 || path.empty()) return out;
    // Lengths along the smoothed path, which differ from the raw ones because corners are cut. Raw
    // places are scaled to match: on a path of 100 smoothed to 90, s = 50 goes to 45.
    std::vector<double> run(seg.size(), 0.0);
    for (std::size_t i = 1; i < seg.size(); ++i) run[i] = run[i - 1] + len(seg[i].p - seg[i - 1].p);
    const double s0 = path.front().arc.value_or(0.0);
    const double whole = path.back().arc.value_or(0.0) - s0;
    // A wake that has hardly moved keeps its lengths rather than divide by nearly nothing.
    const double scale = whole < 0.01 ? 1.0 : run.back() / whole;
    for (Emission& e : out) {
        const double s = std::clamp((e.s - s0) * scale, 0.0, run.back());
        // Starting at the second entry keeps k at 1 or more, so k - 1 is valid; the cap on k
        // covers a search that reaches the end.
        const auto it = std::lower_bound(run.begin() + 1, run.end(), s);
        const std::size_t k = std::min<std::size_t>(std::size_t(it - run.begin()), seg.size() - 1);
        const double piece = run[k] - run[k - 1];
        e.p = art::lerp(seg[k - 1].p, seg[k].p, piece > 0 ? (s - run[k - 1]) / piece : 0.0);
        // On a piece too short to give a direction, the particle keeps the one from the raw path.
        if (piece > 0.01) {
            const Vec2 step = seg[k].p - seg[k - 1].p;
            e.d = {f(step.x / piece), f(step.y / piece)};
            e.n = art::normal_of(e.d);
        }
    }
    return out;
}

// Walks back from the newest point to the first step longer than half a pixel, so a striker at
// rest keeps facing the way it last moved.
Vec2 _head_dir(std::span<const WakePoint> points) {
    for (std::size_t i = points.size(); i-- > 1;) {
        const Vec2 step = points[i].p - points[i - 1].p;
        const double l = len(step);
        if (l > 0.5) return {f(step.x / l), f(step.y / l)};
    }
    return {0, -1};
}

// Full while the newest point is fresh: at 0.05 s old it gives 0.75, from 0.2 s on 0. An empty
// wake gives 0, which head_of relies on.
double _head_halo(std::span<const WakePoint> points, double now) {
    if (points.empty()) return 0;
    return 1 - std::clamp((now - points.back().t) / 0.2, 0.0, 1.0);
}

}  // namespace Trails
