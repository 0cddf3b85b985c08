// The jewels of the kit: the faceted gem, the cabochon, the orbel bead and the crown.
#include <array>

#include "art/disc.h"
#include "art/light.h"
#include "art/mesh.h"
#include "art/shapes.h"
#include "art/spark.h"

namespace Shine {

using art::alpha;
using art::f;

namespace {

constexpr Color BLACK{0, 0, 0, 1};
const Color RUBY = art::hex("#C8243A");

void disc(render::CanvasItem& ci, Vec2 c, double r, Color colour) {
    if (colour.a > 0.0f) Disc::draw(ci, c, f(r), colour);
}

// The point x, y away from p in units of r, negative y being up, so highlights keep their place at
// every size.
Vec2 off(Vec2 p, double r, double x, double y) {
    return p + Vec2{f(x * r), f(y * r)};
}

}  // namespace

// Layers a shadow, a dark base, one mesh of facets, a rim, a highlight and an optional spark. The
// mesh has an inner octagon at 0.52 r and an outer one at 0.94 r turned by half a step; 16
// triangles join them and a fan fills the middle.
void gem(render::CanvasItem& ci, Vec2 p, double r, Color colour, double glint) {
    const Color dark{0.25f * colour.r, 0.22f * colour.g, 0.3f * colour.b, colour.a};
    disc(ci, p, 1.06 * r, alpha(BLACK, 0.35 * colour.a));
    disc(ci, p, r, dark);
    std::array<Vec2, 8> inner;
    for (int i = 0; i < 8; ++i) inner[i] = p + art::dir(art::TAU * i / 8) * f(0.52 * r);
    std::vector<Vec2> pts;
    std::vector<Color> cols;
    std::vector<std::int32_t> idx;
    // Every facet gets three vertices of its own, even where corners coincide: shared ones would
    // blend neighbouring colours and lose the hard edges.
    auto flat = [&](Vec2 a, Vec2 b, Vec2 c, Color col) {
        const auto base = static_cast<std::int32_t>(pts.size());
        pts.insert(pts.end(), {a, b, c});
        cols.insert(cols.end(), {col, col, col});
        idx.insert(idx.end(), {base, base + 1, base + 2});
    };
    for (int i = 0; i < 8; ++i) {
        const double a0 = art::TAU * (i - 0.5) / 8;
        const Vec2 o0 = p + art::dir(a0) * f(0.94 * r), o1 = p + art::dir(a0 + art::TAU / 8) * f(0.94 * r);
        // The inner facets take the opposite sign to the outer ones. At i = 5 (225 degrees, up and
        // left) facing is about 0.99, so the outer facet is lightened by 0.42 and the inner one
        // darkened by 0.35.
        const double facing = render::dot(art::dir(art::TAU * i / 8), LIGHT);
        flat(o0, o1, inner[i], lit(colour, 0.55 * facing + (i % 2 == 0 ? 0.08 : -0.12)));
        flat(o1, inner[(i + 1) % 8], inner[i], lit(colour, -0.3 * facing - 0.05));
    }
    // The fan's indices count from here, after the facets' 48 vertices. Its triangles share
    // corners, so the shade runs smoothly across the middle, between 0.10 and 0.54 toward white.
    const auto table = static_cast<std::int32_t>(pts.size());
    for (int i = 0; i < 8; ++i) {
        pts.push_back(inner[i]);
        cols.push_back(lit(colour, 0.32 + 0.22 * render::dot(art::dir(art::TAU * i / 8), LIGHT)));
    }
    for (int i = 1; i <= 6; ++i) idx.insert(idx.end(), {table, table + i, table + i + 1});
    tris(ci, std::move(pts), std::move(cols), std::move(idx));
    art::circle(ci, p, 0.97 * r, alpha(lit(colour, 0.5), 0.6), std::max(0.8, 0.08 * r), 20);
    disc(ci, off(p, r, -0.28, -0.32), 0.17 * r, alpha(art::WHITE, 0.85 * colour.a));
    if (glint > 0.02)
        spark(ci, off(p, r, -0.22, -0.26), r * (1.2 + 1.8 * glint), alpha(art::WHITE, glint * colour.a));
}

// Each smaller disc is shifted further up and left, toward the light, yet stays within the base:
// the second reaches 0.13 r + 0.8 r = 0.93 r from p.
void cabochon(render::CanvasItem& ci, Vec2 p, double r, Color colour) {
    disc(ci, p, 1.05 * r, alpha(BLACK, 0.35 * colour.a));
    disc(ci, p, r, lit(colour, -0.55));
    disc(ci, off(p, r, -0.08, -0.1), 0.8 * r, colour);
    disc(ci, off(p, r, -0.18, -0.22), 0.42 * r, alpha(lit(colour, 0.45), 0.8));
    disc(ci, off(p, r, -0.3, -0.36), 0.16 * r, alpha(art::WHITE, 0.9 * colour.a));
}

// The opacity comes from a alone; the tint's own alpha is ignored, since at_alpha replaces it.
void orbel(render::CanvasItem& ci, Vec2 p, double r, Color tint, double a) {
    const Color deep{0.62f * tint.r, 0.62f * tint.g, 0.62f * tint.b, 1};
    disc(ci, p, 1.08 * r, alpha(BLACK, 0.28 * a));
    disc(ci, p, r, art::at_alpha(deep, a));
    disc(ci, off(p, r, -0.1, -0.1), 0.84 * r, art::at_alpha(tint, a));
    disc(ci, off(p, r, 0.28, 0.3), 0.34 * r, art::rgb(1.0, 0.82, 0.9, 0.4 * a));
    disc(ci, off(p, r, -0.32, -0.36), 0.26 * r, alpha(art::WHITE, 0.95 * a));
}

void crown(render::CanvasItem& ci, Vec2 bm, double s, Color gold, std::span<const Color> stones, double,
           double glint) {
    // Crown coordinates: bm is the middle of the base line, x runs from -1 to 1 in units of s, and
    // negative y is up.
    auto at = [&](double x, double y) { return bm + Vec2{f(x * s), f(y * s)}; };
    static constexpr std::array<double, 9> XS = {-1, -0.75, -0.5, -0.25, 0, 0.25, 0.5, 0.75, 1};
    // Even entries are the five tips and odd ones the dips between them; the shading and the beads
    // below rely on that alternation.
    static constexpr std::array<double, 9> YS = {-0.95, -0.5, -1.15, -0.55, -1.42, -0.55, -1.15, -0.5, -0.95};
    std::vector<Vec2> body{at(-1, 0)};
    std::vector<Color> cols{lit(gold, -0.35)};
    for (int i = 0; i < 9; ++i) {
        body.push_back(at(XS[i], YS[i]));
        cols.push_back(lit(gold, i % 2 == 0 ? 0.35 : -0.1));
    }
    body.push_back(at(1, 0));
    cols.push_back(lit(gold, -0.45));
    // Copied before body is moved into the polygon call, with the first point repeated to close
    // the line.
    std::vector<Vec2> outline = body;
    outline.push_back(body.front());
    ci.draw_polygon(std::move(body), std::move(cols));
    ci.draw_polyline(std::move(outline), alpha(lit(gold, -0.6), 0.9), f(std::max(1.0, 0.06 * s)), true);
    ci.draw_colored_polygon({at(-1, 0), at(-1, -0.3), at(1, -0.3), at(1, 0)}, lit(gold, -0.25));
    ci.draw_line(at(-1, -0.3), at(1, -0.3), alpha(lit(gold, 0.6), 0.9), f(std::max(1.0, 0.05 * s)));
    const std::size_t n = stones.size();
    const std::array<double, 3> band_x = {-0.6, 0, 0.6};
    // The band starts at the second stone and wraps round, leaving stones[0] to the large gem:
    // four stones give 1, 2, 3 on the band, two give 1, 0, 1. Testing n first avoids a modulo by
    // zero when there are none.
    for (std::size_t i = 0; i < 3; ++i)
        cabochon(ci, at(band_x[i], -0.15), 0.11 * s, n ? stones[(i + 1) % n] : RUBY);
    for (int i = 0; i < 9; i += 2) orbel(ci, at(XS[i], YS[i]), (i == 4 ? 0.13 : 0.1) * s);
    gem(ci, at(0, -0.72), 0.2 * s, n ? stones[0] : RUBY, glint);
}

}  // namespace Shine
