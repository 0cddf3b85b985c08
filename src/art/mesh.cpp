/*
 * Builds index lists for fans and strips and hands them to the canvas, and computes
 * rounded-rectangle outlines. rrect and rnormals both take their angles from corner_angle in the
 * same order and clamp n alike, which keeps point and normal matched by index.
 */
#include "art/mesh.h"

#include <map>

namespace Shine {

namespace {
std::map<int, std::vector<art::Vec2>>& normals() {
    static std::map<int, std::vector<art::Vec2>> cache;
    return cache;
}

// Corner k sweeps a quarter turn from 180 degrees + 90 k as j runs from 0 to n. One corner's last
// angle equals the next one's first, so the straight sides have the same normal at both ends.
double corner_angle(int k, int j, int n) {
    return art::PI + art::PI / 2 * (k + static_cast<double>(j) / n);
}
}  // namespace

void tris(render::CanvasItem& ci, std::vector<art::Vec2> points, std::vector<art::Color> colours,
          std::vector<std::int32_t> indices) {
    if (indices.empty()) return;
    ci.draw_triangles(std::move(points), std::move(colours), {}, std::move(indices));
}

void fill_convex(render::CanvasItem& ci, std::vector<art::Vec2> points, std::vector<art::Color> colours) {
    const auto n = static_cast<std::int32_t>(points.size());
    if (n < 3 || colours.empty()) return;
    // Only a single shared colour can be judged here; with one per point, a transparent first
    // point may still fade into visible ones.
    if (colours.size() == 1 && colours[0].a <= 0.0f) return;
    std::vector<std::int32_t> idx;
    idx.reserve(static_cast<std::size_t>(3 * (n - 2)));
    for (std::int32_t i = 1; i + 1 < n; ++i) idx.insert(idx.end(), {0, i, i + 1});
    ci.draw_triangles(std::move(points), std::move(colours), {}, std::move(idx));
}

void fill_strip(render::CanvasItem& ci, std::vector<art::Vec2> one, std::vector<art::Vec2> other,
                art::Color colour) {
    const auto n = static_cast<std::int32_t>(std::min(one.size(), other.size()));
    if (n < 2 || colour.a <= 0.0f) return;
    // Both sides are cut to the shorter length, so point i of the second side sits at index n + i.
    // With n = 3 the first quad is 0, 1, 4 and 0, 4, 3.
    one.resize(static_cast<std::size_t>(n));
    one.insert(one.end(), other.begin(), other.begin() + n);
    std::vector<std::int32_t> idx;
    for (std::int32_t i = 0; i + 1 < n; ++i)
        idx.insert(idx.end(), {i, i + 1, n + i + 1, i, n + i + 1, n + i});
    ci.draw_triangles(std::move(one), {colour}, {}, std::move(idx));
}

std::vector<art::Vec2> rrect(Rect2 box, double rad, double d, int n) {
    // corner_angle divides by n, so it must be at least 1.
    n = std::max(n, 1);
    const double x0 = box.pos.x - d, y0 = box.pos.y - d;
    const double x1 = box.pos.x + box.size.x + d, y1 = box.pos.y + box.size.y + d;
    const double r = std::max(rad + d, 0.0);
    const double cx[4] = {x0 + r, x1 - r, x1 - r, x0 + r};
    const double cy[4] = {y0 + r, y0 + r, y1 - r, y1 - r};
    std::vector<art::Vec2> out;
    out.reserve(static_cast<std::size_t>(4 * (n + 1)));
    for (int k = 0; k < 4; ++k)
        for (int j = 0; j <= n; ++j) {
            const double a = corner_angle(k, j, n);
            out.push_back({art::f(cx[k] + r * std::cos(a)), art::f(cy[k] + r * std::sin(a))});
        }
    return out;
}

const std::vector<art::Vec2>& rnormals(int n) {
    n = std::max(n, 1);
    auto& cache = normals();
    auto it = cache.find(n);
    if (it != cache.end()) return it->second;
    std::vector<art::Vec2> v;
    for (int k = 0; k < 4; ++k)
        for (int j = 0; j <= n; ++j) v.push_back(art::dir(corner_angle(k, j, n)));
    // Map nodes do not move when others are added, so the returned reference holds until
    // release_normals.
    return cache.emplace(n, std::move(v)).first->second;
}

void release_normals() {
    normals().clear();
}

}  // namespace Shine
