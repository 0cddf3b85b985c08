// The kit's drawn figures: stars, leaves, flames, feathers and ovals.
#include "art/disc.h"
#include "art/light.h"
#include "art/mesh.h"
#include "art/shapes.h"

namespace Shine {

using art::alpha;
using art::f;

// A fan of triangles around the centre, point 0. The rim has 2n + 1 points because the first tip
// is repeated at the end, so the last triangle needs no wrap-around: n = 5 gives 12 points and 10
// triangles, the last being 0, 10, 11.
void star(render::CanvasItem& ci, Vec2 c, double ro, double ri, int n, double rot, Color colour, Color edge) {
    if (n < 1) return;
    std::vector<Vec2> pts{c};
    std::vector<Color> cols{lit(colour, 0.35)};
    for (int i = 0; i <= 2 * n; ++i) {
        const Vec2 d = art::dir(rot - art::PI / 2 + art::PI * i / n);
        const bool tip = i % 2 == 0;
        pts.push_back(c + d * f(tip ? ro : ri));
        // Points facing LIGHT are brightened, and the inner corners are set 0.15 darker than tips
        // would be, which gives the flat star some relief.
        cols.push_back(lit(colour, 0.3 * render::dot(d, LIGHT) - (tip ? 0.0 : 0.15)));
    }
    // Copied before pts is moved into tris.
    std::vector<Vec2> rim(pts.begin() + 1, pts.end());
    std::vector<std::int32_t> idx;
    for (int i = 0; i < 2 * n; ++i) idx.insert(idx.end(), {0, i + 1, i + 2});
    tris(ci, std::move(pts), std::move(cols), std::move(idx));
    if (edge.a > 0.0f) ci.draw_polyline(std::move(rim), edge, 1.0f, true);
}

// l is the full length and p the middle, not the stem.
void leaf(render::CanvasItem& ci, Vec2 p, Vec2 d, double l, double w, Color colour, Color rib) {
    const Vec2 n = art::normal_of(d);
    // The outline's bulge is the same for every leaf; trails draw hundreds a frame.
    static const auto BULGE = [] {
        std::array<double, 9> b{};
        for (int j = 0; j <= 8; ++j) b[j] = std::sin(art::PI * (j / 8.0));
        return b;
    }();
    std::vector<Vec2> pts;
    std::vector<Color> cols;
    pts.reserve(16);
    cols.reserve(16);
    for (int j = 0; j <= 8; ++j) {
        const double u = j / 8.0;
        pts.push_back(p + d * f(l * (u - 0.5)) + n * f(w / 2 * BULGE[j]));
        cols.push_back(lit(colour, 0.25 * (u - 0.3)));
    }
    // Back along the other side without the two tips, which the first side already holds: 9 + 7 =
    // 16 points. This side is shaded darker at every u, so the leaf looks folded along its rib.
    for (int j = 7; j >= 1; --j) {
        const double u = j / 8.0;
        pts.push_back(p + d * f(l * (u - 0.5)) - n * f(w / 2 * BULGE[j]));
        cols.push_back(lit(colour, -0.2 + 0.2 * u));
    }
    fill_convex(ci, std::move(pts), std::move(cols));
    if (rib.a > 0.0f) ci.draw_line(p - d * f(0.42 * l), p + d * f(0.42 * l), rib, f(std::max(0.8, 0.12 * w)));
}

void flame(render::CanvasItem& ci, Vec2 base, Vec2 d, double l, double w, Color outer, Color inner,
           double wob) {
    // Drops flames too small to see, and a d too short to give a direction.
    if (l < 0.6 || w < 0.3 || render::dot(d, d) < 0.0001f) return;
    const Vec2 n = art::normal_of(d);
    struct Layer {
        double length, width;
        Color colour;
    };
    // The tongue's profile along its spine is the same for every flame; trails draw hundreds a frame.
    static const auto PROFILE = [] {
        std::array<std::array<double, 2>, 8> p{};
        for (int j = 0; j < 8; ++j) {
            const double u = j / 7.0;
            p[j] = {std::pow(1.0 - u, 0.85), std::sqrt(std::clamp(5 * u + 0.15, 0.0, 1.0))};
        }
        return p;
    }();
    // Outer first, so the shorter, narrower inner tongue lies on top.
    for (const Layer& layer : {Layer{l, w, outer}, Layer{0.58 * l, 0.52 * w, inner}}) {
        std::vector<Vec2> pts;
        std::vector<Color> cols;
        pts.reserve(16);
        cols.reserve(16);
        for (int j = 0; j < 8; ++j) {
            const double u = j / 7.0;
            // The bend grows with the square of u: the root stays at base, while the tip moves
            // sideways by 0.28 wob of the layer's length.
            const Vec2 spine = base + d * f(layer.length * u) + n * f(wob * layer.length * 0.28 * u * u);
            // The profile opens at about 0.39 of the half width, is widest at the second pair,
            // about 0.82, and closes to 0 at the tip.
            const double half = layer.width / 2 * PROFILE[j][0] * PROFILE[j][1];
            const Color c = alpha(layer.colour, 1.0 - 0.55 * u * u);
            pts.insert(pts.end(), {spine + n * f(half), spine - n * f(half)});
            cols.insert(cols.end(), {c, c});
        }
        std::vector<std::int32_t> idx;
        idx.reserve(42);
        for (int j = 0; j < 7; ++j) {
            const int a = 2 * j;
            idx.insert(idx.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
        }
        tris(ci, std::move(pts), std::move(cols), std::move(idx));
    }
}

// a is the half axis along d and b the one across it.
void _oval(render::CanvasItem& ci, Vec2 c, Vec2 d, double a, double b, Color colour) {
    if (colour.a <= 0.0f) return;
    const Vec2 n = art::normal_of(d);
    std::vector<Vec2> pts;
    for (int j = 0; j < 14; ++j) {
        const double u = art::TAU * j / 14;
        pts.push_back(c + d * f(std::cos(u) * a) + n * f(std::sin(u) * b));
    }
    fill_convex(ci, std::move(pts), {colour});
}

void feather(render::CanvasItem& ci, Vec2 root, Vec2 d, double l, double w, Color vane, Color shaft,
             double eye, double t) {
    // The vane runs from 0.075 l to 1.025 l, which leaves a short bare quill at the root.
    leaf(ci, root + d * f(0.55 * l), d, 0.95 * l, w, vane);
    ci.draw_line(root, root + d * f(0.98 * l), shaft, f(std::max(0.8, 0.1 * w)));
    if (eye <= 0.0) return;
    const Vec2 e = root + d * f(0.8 * l), n = art::normal_of(d);
    // The shimmer's phase depends on root.x, so feathers side by side do not change colour in
    // unison.
    const double sh = 0.5 + 0.5 * std::sin(2 * t + 0.05 * root.x);
    const double k = w * eye;
    // The ovals go from largest to smallest, each covering the middle of the last; another order
    // would hide the inner ones.
    _oval(ci, e, d, 0.62 * k, 0.5 * k, art::toward(art::hex("#2E6B3A"), art::hex("#3BAA6E"), 0.4 * sh));
    _oval(ci, e, d, 0.48 * k, 0.38 * k, art::hex("#E8C25A"));
    _oval(ci, e + d * f(0.02 * w), d, 0.36 * k, 0.28 * k,
          art::toward(art::hex("#1E7FA8"), art::hex("#3FD0E0"), 0.5 * sh));
    _oval(ci, e + d * f(0.05 * w), d, 0.2 * k, 0.16 * k, art::hex("#0B1A4A"));
    Disc::draw(ci, e - d * f(0.06 * w) + n * f(0.06 * w), f(0.05 * k), alpha(art::WHITE, 0.8));
}

}  // namespace Shine
