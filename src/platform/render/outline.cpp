/*
 * Produces outline points and cuts polygons into triangle indices. rounded_rect_into writes a
 * rounded rectangle's points, and triangulate_into clips a polygon's ears one by one, appending
 * three indices per cut. EarMemo stands in front of the clipper and replays the stored indices of
 * outlines it has met before. The _into functions fill the caller's vectors; triangulate and
 * rounded_rect wrap them and return new ones.
 */
#include "platform/render/outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace render {

namespace {
bool finite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}
bool all_finite(const std::vector<Vec2>& pts) {
    return std::all_of(pts.begin(), pts.end(), finite);
}

constexpr float PI = std::numbers::pi_v<float>;
constexpr int DETAIL_TABLED = 32;

// The corner arcs' directions for each detail up to DETAIL_TABLED, computed once: style boxes
// ask for a handful of outlines each, and the sines and cosines were most of their cost.
const std::vector<Vec2>& corner_directions(int detail) {
    static const auto tables = [] {
        std::vector<std::vector<Vec2>> t(DETAIL_TABLED + 1);
        for (int d = 1; d <= DETAIL_TABLED; ++d)
            for (int k = 0; k < 4; ++k) {
                // Each arc is a quarter turn from PI onwards: corner 0 goes from pointing left to
                // pointing up, as y grows downwards. Both ends are included, so detail d gives 4 *
                // (d + 1) directions.
                const float a0 = PI + float(k) * PI * 0.5f;
                for (int s = 0; s <= d; ++s) {
                    const float a = a0 + PI * 0.5f * float(s) / float(d);
                    t[size_t(d)].push_back({std::cos(a), std::sin(a)});
                }
            }
        return t;
    }();
    // detail must lie in 1..DETAIL_TABLED; entry 0 is empty.
    return tables[size_t(detail)];
}

}  // namespace

bool triangulate_into(const std::vector<Vec2>& pts, std::vector<uint32_t>& ring, std::vector<uint32_t>& out) {
    const size_t n = pts.size();
    // NaN must be caught here, since a NaN area would get past the comparison below. Both early
    // returns leave out untouched.
    if (n < 3 || !all_finite(pts)) return false;
    double area = 0;
    // The shoelace sum, twice the signed area; its sign is the winding, which lets the tests below
    // serve both directions.
    for (size_t i = 0; i < n; ++i) area += double(cross(pts[i], pts[(i + 1) % n]));
    if (std::fabs(area) < 1e-9) return false;
    const float sign = area > 0 ? 1.0f : -1.0f;

    ring.resize(n);
    for (uint32_t i = 0; i < n; ++i) ring[i] = i;
    auto convex = [&](Vec2 a, Vec2 b, Vec2 c) { return cross(b - a, c - b) * sign > 0; };
    auto inside = [&](Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
        return cross(b - a, p - a) * sign >= 0 && cross(c - b, p - b) * sign >= 0 &&
               cross(a - c, p - c) * sign >= 0;
    };
    // Corners tried since the last cut. Each cut drops one point, so n points end as n - 2
    // triangles: 6 points make 4.
    size_t guard = 0;
    size_t i = 0;
    while (ring.size() > 3) {
        const size_t m = ring.size();
        const uint32_t ia = ring[(i + m - 1) % m], ib = ring[i % m], ic = ring[(i + 1) % m];
        bool ear = convex(pts[ia], pts[ib], pts[ic]);
        for (size_t k = 0; ear && k < m; ++k) {
            const uint32_t q = ring[k];
            if (q == ia || q == ib || q == ic) continue;
            // A point that repeats one of the ear's corners would count as inside and block the
            // cut.
            if (pts[q] == pts[ia] || pts[q] == pts[ib] || pts[q] == pts[ic]) continue;
            if (inside(pts[q], pts[ia], pts[ib], pts[ic])) ear = false;
        }
        // After a full lap without an ear (collinear or self-touching input), cut anyway.
        if (ear || guard >= m) {
            out.insert(out.end(), {ia, ib, ic});
            ring.erase(ring.begin() + long(i % m));
            guard = 0;
            // After the erase i already names the following point, unless the last one was
            // removed.
            if (i >= ring.size()) i = 0;
        } else {
            i = (i + 1) % m;
            ++guard;
        }
    }
    out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return true;
}

void rounded_rect_into(Rect2 r, float radius, int detail, std::vector<Vec2>& out) {
    // A 100 by 40 rectangle with radius 30 gets 20, which turns its short sides into half circles.
    const float rad = std::clamp(radius, 0.0f, std::min(r.size.x, r.size.y) * 0.5f);
    detail = std::max(detail, 1);
    out.clear();
    const Vec2 centres[4] = {{r.pos.x + rad, r.pos.y + rad},
                             {r.end().x - rad, r.pos.y + rad},
                             {r.end().x - rad, r.end().y - rad},
                             {r.pos.x + rad, r.end().y - rad}};
    if (detail <= DETAIL_TABLED) {
        const std::vector<Vec2>& dir = corner_directions(detail);
        out.resize(dir.size());
        const size_t per = size_t(detail) + 1;
        for (size_t i = 0; i < dir.size(); ++i) {
            // With detail 4, per is 5, so i = 7 belongs to centre 1, the top right.
            const Vec2 c = centres[i / per];
            out[i] = {c.x + dir[i].x * rad, c.y + dir[i].y * rad};
        }
        return;
    }
    out.reserve(size_t(4 * (detail + 1)));
    for (int k = 0; k < 4; ++k) {
        const float a0 = PI + float(k) * PI * 0.5f;
        for (int s = 0; s <= detail; ++s) {
            const float a = a0 + PI * 0.5f * float(s) / float(detail);
            out.push_back({centres[k].x + std::cos(a) * rad, centres[k].y + std::sin(a) * rad});
        }
    }
}

bool EarMemo::triangulate(const std::vector<Vec2>& pts, std::vector<uint32_t>& ring,
                          std::vector<uint32_t>& out) {
    if (pts.size() < POINTS_MIN) return triangulate_into(pts, ring, out);
    // The key views the points' own bytes, so a lookup copies nothing; a string is built only for
    // a new entry.
    const std::string_view key(reinterpret_cast<const char*>(pts.data()), pts.size() * sizeof(Vec2));
    auto it = _entries.find(key);
    if (it == _entries.end()) {
        std::vector<uint32_t> idx;
        // A failure leaves idx empty and is stored as well, so the same degenerate outline returns
        // false again without another attempt.
        triangulate_into(pts, ring, idx);
        const size_t bytes = key.size() + idx.size() * sizeof(uint32_t);
        // At either limit the whole table is emptied, then the new entry goes in whatever its
        // size.
        if (_entries.size() >= COUNT_MAX || _bytes + bytes > BYTES_MAX) {
            _entries.clear();
            _bytes = 0;
        }
        _bytes += bytes;
        it = _entries.emplace(std::string(key), std::move(idx)).first;
    }
    out.insert(out.end(), it->second.begin(), it->second.end());
    return !it->second.empty();
}

std::vector<uint32_t> triangulate(const std::vector<Vec2>& pts) {
    std::vector<uint32_t> ring, out;
    triangulate_into(pts, ring, out);
    return out;
}

std::vector<Vec2> rounded_rect(Rect2 r, float radius, int detail) {
    std::vector<Vec2> out;
    rounded_rect_into(r, radius, detail, out);
    return out;
}

}  // namespace render
