/*
 * Builds a shaded rim as a mesh: outlines of a rounded box at several offsets are stacked as rows
 * and joined by triangles, with a colour per vertex. The general builder asks a callback for the
 * colours; the lit band supplies one that shades by the light and can add a sheen, and the metal
 * rows are a ready profile to pass to it.
 */
#include "art/bands.h"

#include "art/light.h"

namespace Shine {

namespace {
art::Color scaled(art::Color c, double k) {
    return {art::f(c.r * k), art::f(c.g * k), art::f(c.b * k), c.a};
}
}  // namespace

void band_fn(render::CanvasItem& ci, Rect2 box, double rad, double d0, double d1, std::span<const double> us,
             const BandColour& fn, int n, bool aa) {
    if (us.empty()) return;
    // The normals and the outlines must come from the same n, since normal[i] is paired with
    // ring[i] in each row.
    const std::vector<art::Vec2>& normal = rnormals(n);
    const int m = static_cast<int>(normal.size());
    const art::Vec2 centre = box.pos + box.size * 0.5f;
    std::vector<art::Vec2> pts;
    std::vector<art::Color> cols;
    for (int row = 0; row < static_cast<int>(us.size()); ++row) {
        const std::vector<art::Vec2> ring = rrect(box, rad, art::lerp(d0, d1, us[row]), n);
        for (int i = 0; i < m; ++i) {
            pts.push_back(ring[i]);
            cols.push_back(fn(normal[i], art::angle_of(ring[i] - centre), row));
        }
    }
    std::vector<std::int32_t> idx;
    for (int row = 0; row + 1 < static_cast<int>(us.size()); ++row)
        for (int i = 0; i < m; ++i) {
            // Vertex i of a row is at row * m + i; the modulo joins the last point to the first
            // and closes the band. A single row gives no triangles, just its edge line.
            const int a = row * m + i, b = row * m + (i + 1) % m;
            idx.insert(idx.end(), {a, a + m, b + m, a, b + m, b});
        }
    // The edge lines are taken before the mesh gives its points away.
    std::vector<std::pair<std::vector<art::Vec2>, std::vector<art::Color>>> edges;
    if (aa) {
        const int last = static_cast<int>(us.size()) - 1;
        for (int row : {0, last}) {
            // With one row the first and last are the same, so the second turn stops before
            // drawing that line twice.
            if (row == last && last == 0 && !edges.empty()) break;
            std::vector<art::Vec2> line(pts.begin() + row * m, pts.begin() + (row + 1) * m);
            std::vector<art::Color> lc(cols.begin() + row * m, cols.begin() + (row + 1) * m);
            // The first point is repeated to close the line.
            line.push_back(line.front());
            lc.push_back(lc.front());
            edges.emplace_back(std::move(line), std::move(lc));
        }
    }
    tris(ci, std::move(pts), std::move(cols), std::move(idx));
    for (auto& [line, lc] : edges) ci.draw_polyline_colors(std::move(line), std::move(lc), 1.0f, true);
}

void band(render::CanvasItem& ci, Rect2 box, double rad, double d0, double d1, std::span<const BandRow> rows,
          std::optional<double> sheen, art::Color sheen_col, int n) {
    std::vector<double> us;
    for (const BandRow& r : rows) us.push_back(r.u);
    const bool shine = sheen && sheen_col.a > 0.0f;
    band_fn(
        ci, box, rad, d0, d1, us,
        [&](art::Vec2 normal, double angle, int row) {
            const BandRow& r = rows[static_cast<std::size_t>(row)];
            // A negative strength turns the shading round, so that row is shaded as if it faced
            // away from the light.
            art::Color c = lit(r.colour, render::dot(normal, LIGHT) * r.strength);
            if (shine) {
                // The difference is wrapped to -PI to PI, so the sheen carries across the seam:
                // 3.1 and -3.1 are about 0.08 apart, not 6.2.
                const double delta = std::remainder(angle - *sheen, art::TAU);
                const double g = std::exp(-delta * delta / 0.1) * sheen_col.a;
                // The sheen's alpha has already gone into g as its peak weight, so the colour
                // itself is mixed in opaque.
                c = art::toward(c, art::at_alpha(sheen_col, 1.0), g);
            }
            return c;
        },
        n);
}

// The strength changes sign between 0.22 and 0.5, so where one slope of the rim is lit the other
// is shaded, which reads as a raised bevel.
std::vector<BandRow> metal_rows(art::Color base) {
    return {{0.0, scaled(base, 0.65), -0.7},
            {0.22, art::toward(base, art::WHITE, 0.3), -0.45},
            {0.5, base, 0.35},
            {0.78, art::toward(base, art::WHITE, 0.18), 0.55},
            {1.0, scaled(base, 0.55), 0.6}};
}

}  // namespace Shine
