/*
 * Turns rectangles and ellipses into point lists and fills them on the current canvas. round_pts
 * supplies the outline for the gradient and the rounded grain, and remembers it in ui.pts_memo;
 * the grain texture is likewise made on first use and kept in ui. The fills do nothing without a
 * canvas, and the gradient and grain also skip what is out of view.
 */
#include "hud/kit/shapes.h"

#include <cmath>

#include "art/disc.h"
#include "hud/kit/palette.h"
#include "hud/kit/transform.h"

namespace hud {

namespace {
constexpr float PI = 3.14159265358979f;
constexpr int GRAIN = 160;

// The first point is not repeated at the end; ellipse_arc adds it itself to close its line.
std::vector<Vec2> ellipse_pts(Vec2 c, Vec2 rad) {
    std::vector<Vec2> p(48);
    for (int i = 0; i < 48; ++i) {
        const float a = 2 * PI * float(i) / 48;
        p[std::size_t(i)] = {c.x + rad.x * std::cos(a), c.y + rad.y * std::sin(a)};
    }
    return p;
}

// A fixed generator: the grain looks the same every run.
std::uint32_t next(std::uint32_t& s) {
    // The state must start non-zero, because shifts and xors of zero stay zero.
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}
}  // namespace

std::vector<Vec2> round_pts(Ui& ui, Rect2 r, float rad, int seg) {
    // Thousandths of a point are finer than any pixel; their bits make the key, unprinted.
    std::string key;
    for (float v : {r.pos.x, r.pos.y, r.size.x, r.size.y, rad}) {
        const double t = std::nearbyint(double(v) * 1000.0) + 0.0;
        key.append(reinterpret_cast<const char*>(&t), sizeof t);
    }
    key.append(reinterpret_cast<const char*>(&seg), sizeof seg);
    PointsMemo& m = ui.pts_memo;
    if (auto it = m.entries.find(key); it != m.entries.end()) return it->second;
    // Caps the radius so that opposite arcs can't overlap: 30 on a 100 x 40 rectangle becomes 20,
    // and a negative radius becomes 0.
    rad = std::max(0.0f, std::min(rad, std::min(r.size.x, r.size.y) * 0.5f));
    // The order must match a0 below, which starts at -90 degrees and gains 90 per corner: top
    // right, bottom right, bottom left, top left.
    const Vec2 centres[4] = {{r.end().x - rad, r.pos.y + rad},
                             {r.end().x - rad, r.end().y - rad},
                             {r.pos.x + rad, r.end().y - rad},
                             {r.pos.x + rad, r.pos.y + rad}};
    std::vector<Vec2> pts;
    pts.reserve(std::size_t(4 * (seg + 1)));
    for (int k = 0; k < 4; ++k) {
        const float a0 = -PI / 2 + float(k) * PI / 2;
        for (int i = 0; i <= seg; ++i) {
            const float a = a0 + (PI / 2) * float(i) / float(std::max(1, seg));
            const Vec2 p{centres[k].x + rad * std::cos(a), centres[k].y + rad * std::sin(a)};
            // Skips points that coincide, as where two arcs meet on a fully rounded side; with
            // radius 0 each corner shrinks to one point. The check after the loops does the same
            // for the last point against the first.
            if (!pts.empty() && (p - pts.back()).length() < 0.01f) continue;
            pts.push_back(p);
        }
    }
    if (pts.size() > 2 && (pts.back() - pts.front()).length() < 0.01f) pts.pop_back();
    const std::size_t bytes = pts.size() * sizeof(Vec2) + key.size();
    // At either limit the whole memo is emptied rather than evicted piece by piece; outlines
    // already handed out are copies and stay valid.
    if (m.entries.size() >= PointsMemo::COUNT_MAX || m.bytes + bytes > PointsMemo::BYTES_MAX) {
        m.entries.clear();
        m.bytes = 0;
        ++m.clears;
    }
    m.bytes += bytes;
    m.entries.emplace(key, pts);
    return pts;
}

void vgrad(Ui& ui, Rect2 r, float rad, std::span<const Color> cols, std::span<const float> at, float alpha) {
    if (!ui.cv || cols.empty() || off(ui, r)) return;
    std::vector<Vec2> pts = round_pts(ui, r, rad);
    std::vector<Color> c(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const float t = std::clamp((pts[i].y - r.pos.y) / std::max(1.0f, r.size.y), 0.0f, 1.0f);
        // The last colour stands for a single-colour list and for points past the final stop. With
        // stops 0, 0.5 and 1, t = 0.25 falls halfway between the first two colours.
        Color col = cols.back();
        for (std::size_t k = 1; k < cols.size() && k < at.size(); ++k) {
            if (t <= at[k]) {
                col = mix(cols[k - 1], cols[k], (t - at[k - 1]) / std::max(0.0001f, at[k] - at[k - 1]));
                break;
            }
        }
        c[i] = times_alpha(col, alpha);
    }
    ui.cv->draw_polygon(std::move(pts), std::move(c));
}

void grain(Ui& ui, Rect2 r, float rad, float alpha, float k) {
    if (!ui.cv || off(ui, r)) return;
    if (!ui.grain_tex.valid()) {
        std::vector<std::uint8_t> px(std::size_t(GRAIN) * GRAIN * 4);
        std::uint32_t s = 7;
        for (std::size_t i = 0; i < std::size_t(GRAIN) * GRAIN; ++i) {
            const float v = float(next(s) % 100000) / 100000.0f;
            // Values above the middle become white and the rest black, with more alpha the further
            // they lie from it: 0.75 gives white at alpha 128.
            const std::uint8_t l = v > 0.5f ? 255 : 0;
            px[i * 4] = px[i * 4 + 1] = px[i * 4 + 2] = l;
            px[i * 4 + 3] = std::uint8_t(std::lround(std::abs(v - 0.5f) * 2 * 255));
        }
        ui.grain_tex = render::Texture::from_pixels(GRAIN, GRAIN, std::move(px), false);
    }
    std::vector<Vec2> pts =
        rad > 0 ? round_pts(ui, r, rad, 6)
                : std::vector<Vec2>{r.pos, {r.end().x, r.pos.y}, r.end(), {r.pos.x, r.end().y}};
    // Coordinates come from canvas positions, not from the rectangle's corner, so neighbouring
    // fills at one scale continue the same pattern. At k = 2 a tile spans 80 points.
    const float scale = (k < 0 ? ui.xf_s : k) / float(GRAIN);
    std::vector<Vec2> uv(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) uv[i] = pts[i] * scale;
    ui.cv->draw_polygon(std::move(pts), {Color{1, 1, 1, alpha}}, std::move(uv), ui.grain_tex);
}

void ellipse(Ui& ui, Vec2 c, Vec2 rad, Color col) {
    if (ui.cv) ui.cv->draw_colored_polygon(ellipse_pts(c, rad), col);
}

void ellipse_arc(Ui& ui, Vec2 c, Vec2 rad, Color col, float w) {
    if (!ui.cv) return;
    std::vector<Vec2> p = ellipse_pts(c, rad);
    p.push_back(p.front());
    ui.cv->draw_polyline(std::move(p), col, w);
}

void fill_disc(Ui& ui, Vec2 c, float r, Color col) {
    if (ui.cv && r > 0) Disc::draw(*ui.cv, c, r, col);
}

}  // namespace hud
