/*
 * Builds a ring mesh around a box and draws effects along its outer edge. plate casts a ray at
 * each angle for the inner edge, asks a callable for the outer one, joins the two with rows of
 * triangles and returns the outer points with their normals. The glow, the rim and the anchor
 * lookup work from such an outline alone, pairing points and normals by index.
 */
#include "art/plates.h"

#include <algorithm>
#include <limits>

#include "art/light.h"
#include "art/rays.h"

namespace Shine {

namespace {
// Brings an angle into -pi..pi by taking off whole turns, so 3pi/2 becomes -pi/2.
double wrap_pi(double a) {
    return std::remainder(a, art::TAU);
}
}  // namespace

PlateOutline plate(render::CanvasItem& ci, Rect2 box, double rad, double d_in, const PlateOuter& out,
                   std::span<const double> us, const PlateColour& fn, std::span<const double> extra, int n) {
    std::vector<double> angles;
    // Starts at -pi and stops one step short of pi, which is the same direction: n = 4 gives -pi,
    // -pi/2, 0 and pi/2.
    for (int k = 0; k < n; ++k) angles.push_back(art::TAU * k / n - art::PI);
    for (double a : extra) angles.push_back(wrap_pi(a));
    // Neighbours in the list must be neighbours around the ring, for both the normals and the
    // triangles.
    std::sort(angles.begin(), angles.end());
    const int m = static_cast<int>(angles.size());
    const art::Vec2 centre = box.pos + box.size * 0.5f;
    std::vector<art::Vec2> inner, outer;
    for (double a : angles) {
        const art::Vec2 d = art::dir(a);
        const double ri = ray_rrect(box, rad, d_in, d);
        // Keeps the ring from folding over: with a box 100 wide and ri = 50, an out of 52 becomes
        // 54.
        const double ro = std::max(out(a), ri + 0.04 * box.size.x);
        inner.push_back(centre + d * art::f(ri));
        outer.push_back(centre + d * art::f(ro));
    }
    std::vector<art::Vec2> normals;
    for (int i = 0; i < m; ++i) {
        // The chord between the two neighbours stands in for the tangent; its perpendicular may
        // point either way, so it is flipped to face away from the centre.
        const art::Vec2 e = outer[(i + 1) % m] - outer[(i + m - 1) % m];
        art::Vec2 nrm = art::Vec2{e.y, -e.x}.normalized();
        if (render::dot(nrm, outer[i] - centre) < 0) nrm = -nrm;
        normals.push_back(nrm);
    }
    std::vector<art::Vec2> pts;
    std::vector<art::Color> cols;
    for (int row = 0; row < static_cast<int>(us.size()); ++row)
        for (int i = 0; i < m; ++i) {
            pts.push_back(art::lerp(inner[i], outer[i], us[row]));
            cols.push_back(fn(us[row], normals[i], angles[i], row));
        }
    std::vector<std::int32_t> idx;
    for (int row = 0; row + 1 < static_cast<int>(us.size()); ++row)
        for (int i = 0; i < m; ++i) {
            // The modulo closes the ring. With m = 120, row 0 and i = 119 the two triangles are
            // 119, 239, 120 and 119, 120, 0.
            const int a = row * m + i, b = row * m + (i + 1) % m;
            idx.insert(idx.end(), {a, a + m, b + m, a, b + m, b});
        }
    if (!us.empty() && m > 0) {
        // The edge line copies the last row before tris takes the arrays by move.
        const std::size_t last = (us.size() - 1) * static_cast<std::size_t>(m);
        std::vector<art::Vec2> line(pts.begin() + last, pts.end());
        std::vector<art::Color> lc(cols.begin() + last, cols.end());
        line.push_back(line.front());
        lc.push_back(lc.front());
        tris(ci, std::move(pts), std::move(cols), std::move(idx));
        ci.draw_polyline_colors(std::move(line), std::move(lc), 1.0f, true);
    }
    return {std::move(outer), std::move(normals)};
}

void outline_glow(render::CanvasItem& ci, const PlateOutline& outline, double g, art::Color colour,
                  const OutlineFactor& k) {
    const int m = static_cast<int>(std::min(outline.points.size(), outline.normals.size()));
    if (m < 2) return;
    std::vector<art::Vec2> pts;
    std::vector<art::Color> cols;
    for (int i = 0; i < m; ++i) {
        const double a = k ? k(i, m) : 1.0;
        const art::Vec2 p = outline.points[i], nrm = outline.normals[i];
        // Three vertices per point, at 0, 0.35 g and g along the normal, with factors 1, 0.4 and
        // 0, so the glow drops quickly near the edge and then fades out.
        pts.insert(pts.end(), {p, p + nrm * art::f(0.35 * g), p + nrm * art::f(g)});
        cols.insert(cols.end(),
                    {art::alpha(colour, a), art::alpha(colour, 0.4 * a), art::at_alpha(colour, 0)});
    }
    std::vector<std::int32_t> idx;
    for (int i = 0; i < m; ++i) {
        const int a = 3 * i, b = 3 * ((i + 1) % m);
        for (int s = 0; s < 2; ++s)
            idx.insert(idx.end(), {a + s, a + s + 1, b + s + 1, a + s, b + s + 1, b + s});
    }
    tris(ci, std::move(pts), std::move(cols), std::move(idx));
}

void outline_rim(render::CanvasItem& ci, const PlateOutline& outline, double w, art::Color colour,
                 double inset) {
    const std::size_t m = std::min(outline.points.size(), outline.normals.size());
    if (m < 2) return;
    std::vector<art::Vec2> pts;
    std::vector<art::Color> cols;
    for (std::size_t i = 0; i < m; ++i) {
        const art::Vec2 nrm = outline.normals[i];
        pts.push_back(outline.points[i] - nrm * art::f(inset));
        cols.push_back(lit(colour, 0.6 * render::dot(nrm, LIGHT)));
    }
    pts.push_back(pts.front());
    cols.push_back(cols.front());
    ci.draw_polyline_colors(std::move(pts), std::move(cols), art::f(w), true);
}

std::pair<art::Vec2, art::Vec2> on_outline(const PlateOutline& outline, art::Vec2 c, double ang) {
    const std::size_t m = std::min(outline.points.size(), outline.normals.size());
    std::size_t best = 0;
    double best_d = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < m; ++i) {
        // Wrapping the difference makes angles on both sides of pi count as close: 3.1 against
        // -3.1 differs by about 0.08, not 6.2.
        const double d = std::fabs(wrap_pi(art::angle_of(outline.points[i] - c) - ang));
        if (d < best_d) {
            best_d = d;
            best = i;
        }
    }
    if (m == 0) return {};
    return {outline.points[best], outline.normals[best]};
}

}  // namespace Shine
