/*
 * Paints the small pictures of the interface onto ui.cv: icons from textures held by ui.art, and
 * gems, coins and a stake plate built up from discs, arcs and polygons. Layers go down from back
 * to front, so the order of the calls within a painter decides what stays visible. The icon
 * painters report false when their texture is missing, which lets a caller draw something else.
 * Tier painters clamp the tier to 0..4 and take their colour from tier_colour, whose clock,
 * ui.art_t, also drives the pulse of the upper tiers.
 */
#include "hud/kit/pictures.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "content/pieces/unlocks.h"
#include "hud/kit/numbers.h"
#include "hud/kit/palette.h"
#include "hud/kit/shapes.h"
#include "hud/kit/surfaces.h"
#include "hud/kit/text.h"
#include "hud/kit/transform.h"

namespace hud {

namespace {
constexpr float PI = 3.14159265358979f;
constexpr int SPARK_SIDE = 128;

Color colour_of(std::string_view hexs, Color fallback) {
    return render::Color::from_hex(hexs).value_or(fallback);
}

// Fewer segments for small arcs: a bead of radius 10 needs no 24.
void arc(Ui& ui, Vec2 c, float r, float a0, float a1, Color col, float w, int seg = 24) {
    // Radius 10 gives 6, raised to 8 segments; radius 30 gives 18; from about 40 the cap seg
    // applies. seg must be at least 8, because std::clamp needs its lower bound not to exceed the
    // upper.
    if (ui.cv) ui.cv->draw_arc(c, r, a0, a1, std::clamp(int(r * 0.6f), 8, seg), col, w);
}

// Computes a four-channel star in a square from -1 to 1: a round core plus two long rays along the
// axes and two short, faint ones on the diagonals.
render::Texture make_spark() {
    std::vector<std::uint8_t> px(std::size_t(SPARK_SIDE) * SPARK_SIDE * 4);
    struct Line {
        float angle, reach, w, strength;
    };
    const Line lines[] = {{0, 1, 0.035f, 0.9f},
                          {PI / 4, 0.42f, 0.025f, 0.35f},
                          {PI / 2, 1, 0.035f, 0.9f},
                          {3 * PI / 4, 0.42f, 0.025f, 0.35f}};
    for (int y = 0; y < SPARK_SIDE; ++y)
        for (int x = 0; x < SPARK_SIDE; ++x) {
            // Sampling at pixel centres keeps the star symmetric: the first column lies at about
            // -0.992 and the last at 0.992.
            const float u = (float(x) + 0.5f) / SPARK_SIDE * 2 - 1,
                        v = (float(y) + 0.5f) / SPARK_SIDE * 2 - 1;
            const float d2 = u * u + v * v;
            // Three bell curves of growing width make a hard centre with a soft halo. They add up
            // to 1.57 in the middle, which the clamp below cuts to 1.
            const float core =
                std::exp(-d2 / 0.004f) + 0.45f * std::exp(-d2 / 0.03f) + 0.12f * std::exp(-d2 / 0.16f);
            float ray = 0;
            for (const Line& l : lines) {
                // Distances along and across the line; the absolute values make one entry shine to
                // both sides of the centre.
                const float along = std::abs(u * std::cos(l.angle) + v * std::sin(l.angle));
                const float across = std::abs(-u * std::sin(l.angle) + v * std::cos(l.angle));
                // Past the reach the base of the power below would be negative, and std::pow would
                // return NaN for the exponent 1.6.
                if (along >= l.reach) continue;
                const float w = l.w * (1 - 0.75f * along / l.reach);
                // The strongest ray wins instead of the sum, so the crossing lines do not pile up
                // around the centre.
                ray = std::max(ray, l.strength * std::pow(1 - along / l.reach, 1.6f) *
                                        std::exp(-across * across / (w * w)));
            }
            const float i = std::clamp(core + ray, 0.0f, 1.0f);
            std::uint8_t* p = &px[(std::size_t(y) * SPARK_SIDE + std::size_t(x)) * 4];
            // Brightness is carried by alpha, and the colour only warms as it fades: from white at
            // i = 1 to (255, 237, 209) at i = 0.
            p[0] = 255;
            p[1] = std::uint8_t(std::lround((0.93f + 0.07f * i) * 255));
            p[2] = std::uint8_t(std::lround((0.82f + 0.18f * i) * 255));
            p[3] = std::uint8_t(std::lround(i * 255));
        }
    return render::Texture::from_pixels(SPARK_SIDE, SPARK_SIDE, std::move(px));
}

// The first corner is straight above the centre and the others follow in steps of 60 degrees. Two
// hexagons made here therefore have matching corners at equal indices, which jewel relies on for
// its facets.
void hexagon(std::array<Vec2, 6>& p, Vec2 c, float r) {
    for (int i = 0; i < 6; ++i) {
        const float a = -PI / 2 + PI / 3 * float(i);
        p[std::size_t(i)] = {c.x + r * std::cos(a), c.y + r * std::sin(a)};
    }
}

}  // namespace

render::Texture art(Ui& ui, std::string_view kind, std::string_view id) {
    return ui.art.get(kind, id);
}

// The result says whether the picture exists, not whether it was drawn: it is also true without a
// canvas or when the icon is out of view. The view test applies only to ui.cv, so an icon sent to
// a canvas passed in ci is drawn without it.
bool ico(Ui& ui, Vec2 c, std::string_view name, float size, float alpha, float dim, render::CanvasItem* ci) {
    const render::Texture t = art(ui, "icons", name);
    if (!t.valid()) return false;
    render::CanvasItem* on = ci ? ci : ui.cv;
    if (!on) return true;
    if (!ci && off(ui, {c - Vec2{size, size} * 0.5f, {size, size}})) return true;
    // dim fades toward a grey at 0.7 of the alpha; with alpha 1, dim 0.5 gives (0.81, 0.83, 0.82,
    // 0.85).
    const Color tint = mix({1, 1, 1, alpha}, {0.62f, 0.66f, 0.64f, 0.7f * alpha}, dim);
    on->draw_texture_rect(t, {c - Vec2{size, size} * 0.5f, {size, size}}, tint);
    return true;
}

bool ico_from(Ui& ui, std::string_view kind, std::string_view name, Vec2 c, float size, float alpha) {
    const render::Texture t = art(ui, kind, name);
    if (!t.valid()) return false;
    // size is the width and the height follows the picture's proportions: 200 by 100 pixels at
    // size 50 is drawn 25 high. The max avoids dividing by a zero width.
    const float h = size * float(t.height()) / float(std::max(1, t.width()));
    if (ui.cv) ui.cv->draw_texture_rect(t, {c - Vec2{size, h} * 0.5f, {size, h}}, {1, 1, 1, alpha});
    return true;
}

const render::Texture& spark_tex() {
    // Built on the first call and kept, so the per-pixel work is done once.
    static const render::Texture t = make_spark();
    return t;
}

void spark(render::CanvasItem& ci, Vec2 p, float s, Color col) {
    // s is half the side, so the square covers 2 * s and p is its centre.
    ci.draw_texture_rect(spark_tex(), {p - Vec2{s, s}, {2 * s, 2 * s}}, col);
}

Color tier_colour(const Ui& ui, int tier, double t_shift) {
    // A shift moves the caller to another moment of the colour's animation, out of step with
    // painters that pass none.
    const Pieces::Rgb c = Pieces::tier_color(std::clamp(tier, 0, 4), ui.art_t + t_shift);
    return {float(c.r), float(c.g), float(c.b), 1};
}

void jewel(Ui& ui, Vec2 c, float r, int tier, float alpha) {
    tier = std::clamp(tier, 0, 4);
    if (!ui.cv || off(ui, {c - Vec2{2 * r, 2 * r}, {4 * r, 4 * r}})) return;
    const Color col = tier_colour(ui, tier);
    if (tier >= 1) {
        // The pulse runs from 0 to 1, and its phase depends on the position: gems 100 units apart
        // are one radian out of step, so a row does not throb as one.
        const float b = tier >= 3 ? 0.5f + 0.5f * std::sin(2 * float(ui.art_t) + 0.01f * c.x) : 0;
        const float g = (3 + 0.5f * float(tier)) * r;
        glow(ui, c, {g, g}, col.with_alpha((TIER_GLOW[tier] + (tier >= 3 ? 0.12f * b : 0)) * alpha));
    }
    std::array<Vec2, 6> outer, inner;
    hexagon(outer, c, r);
    // The top face sits slightly above the centre, which makes the lower facets taller than the
    // upper ones.
    hexagon(inner, c - Vec2{0, 0.08f * r}, 0.5f * r);
    ui.cv->draw_colored_polygon({outer.begin(), outer.end()}, times_alpha(darken(col, 0.45f), alpha));
    for (int i = 0; i < 6; ++i) {
        const std::size_t j = std::size_t((i + 1) % 6), k = std::size_t(i);
        const Vec2 mid = ((outer[k] + outer[j]) * 0.5f - c).normalized();
        // Facets are shaded by how far they face LAMP. The upper left one points along (-0.5,
        // -0.87), giving f of about 1 and the lightest mix; the one opposite gets about 0 and the
        // darkest.
        const float f = std::clamp(0.5f + 0.5f * render::dot(mid, LAMP), 0.0f, 1.0f);
        const Color fc = times_alpha(mix(darken(col, 0.3f), lighten(col, 0.35f), f), alpha);
        ui.cv->draw_colored_polygon({outer[k], outer[j], inner[j], inner[k]}, fc);
    }
    ui.cv->draw_colored_polygon({inner.begin(), inner.end()}, times_alpha(lighten(col, 0.15f), alpha));
    std::vector<Vec2> ring(outer.begin(), outer.end());
    // The first corner is repeated because a polyline does not close itself.
    ring.push_back(outer[0]);
    ui.cv->draw_polyline(std::move(ring), times_alpha(darken(col, 0.6f).with_alpha(0.8f), alpha),
                         std::max(1.0f, 0.12f * r));
    fill_disc(ui, c + Vec2{-0.22f * r, -0.3f * r}, 0.14f * r, {1, 1, 1, 0.85f * alpha});
}

void rarity(Ui& ui, Vec2 pos, int tier, int size, render::Align align, float width, float alpha) {
    tier = std::clamp(tier, 0, 4);
    const std::string label = upper(Pieces::TIERS[std::size_t(tier)].name);
    // Measured at the drawn size, as in tier_word, so that alignment matches the letters: a word
    // 60 wide centred in a width of 200 starts 70 to the right of pos.x.
    const float w = float(ui.fonts.width(Face::CAPS, label, drawn_size(Face::CAPS, size)));
    float x = pos.x;
    if (align == render::Align::CENTER) x += (width - w) / 2;
    if (align == render::Align::RIGHT) x += width - w;
    tier_word(ui, {x, pos.y}, label, size, tier, alpha);
}

void tier_word(Ui& ui, Vec2 pos, std::string_view label, int size, int tier, float alpha) {
    tier = std::clamp(tier, 0, 4);
    const float d = float(drawn_size(Face::CAPS, size));
    const float w = float(ui.fonts.width(Face::CAPS, label, d));
    const Color col = tier_colour(ui, tier);
    if (tier >= 1) {
        const float b = tier >= 3 ? 0.5f + 0.5f * std::sin(1.6f * float(ui.art_t) + 0.01f * pos.x) : 0;
        // pos.y is the baseline, so the glow is raised by 0.35 of the letter size to centre it on
        // the capitals.
        glow(ui, {pos.x + w / 2, pos.y - 0.35f * d}, {w + 2.6f * d, 2.6f * d},
             col.with_alpha((0.12f + 0.5f * TIER_GLOW[tier] + (tier >= 3 ? 0.06f * b : 0)) * alpha));
    }
    text(ui, Face::CAPS, pos + Vec2{0, 1.5f}, label, size, {0, 0, 0, 0.5f * alpha});
    // Tier 0 gets a fixed pale grey and no glow; the others are lightened to stand out from the
    // glow in their own colour.
    const Color face = tier == 0 ? hex(0xDDE3E4) : lighten(col, 0.38f);
    text(ui, Face::CAPS, pos, label, size, face.with_alpha(0.97f * alpha));
}

void orbel(Ui& ui, Vec2 c, float rad, float glow_k) {
    if (glow_k > 0) glow(ui, c, {6 * rad, 6 * rad}, {0.9f, 0.96f, 1, 0.35f * glow_k});
    fill_disc(ui, c + Vec2{0, 0.25f * rad}, rad, {0, 0, 0, 0.35f});
    fill_disc(ui, c, rad, hex(0xD9D3D6));
    // Smaller, lighter discs step toward the upper left, where the light comes from, and together
    // read as a shaded ball.
    fill_disc(ui, c - Vec2{0.12f, 0.12f} * rad, 0.86f * rad, hex(0xF1EDEC));
    fill_disc(ui, c - Vec2{0.22f, 0.22f} * rad, 0.6f * rad, render::WHITE);
    // Angles grow clockwise on screen, as y points down: this arc lies along the bottom rim, and
    // the next continues from its end up the left side.
    arc(ui, c, 0.9f * rad, 0.15f * PI, 0.85f * PI, {0.8f, 0.9f, 1, 0.5f}, 0.16f * rad);
    arc(ui, c, 0.9f * rad, 0.85f * PI, 1.1f * PI, {1, 0.82f, 0.9f, 0.45f}, 0.16f * rad);
    fill_disc(ui, c - Vec2{0.38f, 0.38f} * rad, 0.18f * rad, render::WHITE);
}

void gold_coin(Ui& ui, Vec2 c, float rad, float glow_k) {
    if (glow_k > 0) glow(ui, c, {6 * rad, 6 * rad}, {1, 0.8f, 0.35f, 0.35f * glow_k});
    fill_disc(ui, c + Vec2{0, 0.25f * rad}, rad, {0, 0, 0, 0.35f});
    fill_disc(ui, c, rad, hex(0x9C6A16));
    fill_disc(ui, c, 0.9f * rad, hex(0xE8B23C));
    fill_disc(ui, c - Vec2{0.06f, 0.06f} * rad, 0.74f * rad, hex(0xF7CF5E));
    arc(ui, c, 0.74f * rad, 0.1f * PI, 0.9f * PI, hex(0xB37A1C), std::max(1.0f, 0.1f * rad));
    arc(ui, c, 0.9f * rad, 1.1f * PI, 1.75f * PI, {1, 0.97f, 0.82f, 0.85f}, std::max(1.0f, 0.12f * rad));
    if (!ui.cv) return;
    std::vector<Vec2> star(10);
    // Ten points 36 degrees apart alternate between the outer and inner radius, starting with a
    // tip at the top, to form a five-pointed star.
    for (int i = 0; i < 10; ++i) {
        const float a = -PI / 2 + PI / 5 * float(i);
        const float r = (i % 2 == 0 ? 0.46f : 0.2f) * rad;
        star[std::size_t(i)] = {c.x + r * std::cos(a), c.y + r * std::sin(a)};
    }
    ui.cv->draw_colored_polygon(std::move(star), hex(0xB9801E));
}

void coin(Ui& ui, Vec2 c, float r, char kind, const std::array<std::string, 3>& colours, float alpha) {
    Color hi, face, body, ring_c;
    // This kind ignores the colours passed in; the others read them as highlight, face and body,
    // with a default for a string that does not parse.
    if (kind == 's') {
        hi = render::WHITE;
        face = hex(0xF2F4EA);
        body = hex(0xC9CFB8);
        ring_c = hex(0x8E6E30);
    } else {
        hi = colour_of(colours[0], render::WHITE);
        face = colour_of(colours[1], hex(0xD8C29A));
        body = colour_of(colours[2], hex(0xA8824E));
        ring_c = kind == 'b' ? hex(0x8FA39E) : kind == 'q' ? hex(0xFFD3C4) : hex(0xA8824E);
    }
    fill_disc(ui, c + Vec2{0.08f * r, 0.14f * r}, r, {0, 0, 0, 0.32f * alpha});
    fill_disc(ui, c, r, times_alpha(body, alpha));
    fill_disc(ui, c, 0.86f * r, times_alpha(face, alpha));
    fill_disc(ui, c + Vec2{-0.2f * r, -0.24f * r}, 0.4f * r, times_alpha(hi, 0.75f * alpha));
    // The ring is left out on coins of radius 9 or less, and its line is never thinner than 1.
    if (r > 9)
        arc(ui, c, 0.6f * r, 0, 2 * PI, times_alpha(ring_c, 0.45f * alpha), std::max(1.0f, 0.06f * r), 32);
}

void stake_plate(Ui& ui, Vec2 c, float w, std::int64_t fee, bool can_pay, float alpha) {
    if (alpha <= 0.01f || !ui.cv) return;
    // The corner radius of 48 is half the height of 96, so the ends are full half circles.
    const Rect2 r{{c.x - w / 2, c.y - 48}, {w, 96}};
    cast(ui, r, 48, 0.6f * alpha);
    ui.cv->draw_style_box(box(ui, "stake", hex(0x0B2A25, 0.97f * alpha), at(BRASS, 0.5f * alpha), 2, 48), r);
    ui.cv->draw_line({r.pos.x + 40, r.pos.y + 2.5f}, {r.end().x - 40, r.pos.y + 2.5f},
                     at(BRASS, 0.3f * alpha), 1);
    const float half = w / 2;
    for (int side = 0; side < 2; ++side) {
        const float x0 = r.pos.x + half * float(side);
        const std::string word = side == 0 ? "ENTRY" : "WIN";
        text_at(ui, Face::CAPS, {x0, r.pos.y + 32}, word, 15, at(BRASS, (side == 0 ? 0.75f : 0.95f) * alpha),
                render::Align::CENTER, half);
        // The win is shown as twice the entry: a fee of 500 reads 500 on the left and 1K on the
        // right.
        const std::string fig = num(side == 0 ? fee : 2 * fee);
        const float fw = float(ui.fonts.width(side == 0 ? Face::SANS_BOLD : Face::SANS_BOLD, fig, 34));
        // The coin is 26 wide with a gap of 8, hence 34 before the figure. In a half 200 wide, a
        // figure of 66 makes a group of 100 that starts 50 in.
        const float group = 34 + fw;
        const float left = x0 + (half - group) / 2;
        gold_coin(ui, {left + 13, r.pos.y + 62}, 13, side == 0 ? 0 : 0.5f);
        const Vec2 at_fig{left + 34, r.pos.y + 74};
        if (side == 0)
            text_at(ui, Face::SANS_BOLD, at_fig, fig, 34,
                    times_alpha(can_pay ? CREAM : hex(0xF08A7A), alpha));
        else
            gold(ui, Face::SANS_BOLD, at_fig, fig, 34, render::Align::LEFT, -1, 0.5f);
    }
    const Vec2 m{c.x, c.y};
    // The divider goes first, so that the disc covers its middle and leaves a clear ground for the
    // arrow.
    ui.cv->draw_line({m.x, r.pos.y + 14}, {m.x, r.end().y - 14}, at(BRASS, 0.35f * alpha), 1);
    fill_disc(ui, m, 20, hex(0x0B2A25, alpha));
    arc(ui, m, 20, 0, 2 * PI, at(BRASS, 0.55f * alpha), 1.5f, 32);
    ui.cv->draw_polyline({m + Vec2{-4, -8}, m + Vec2{5, 0}, m + Vec2{-4, 8}}, hex(0xF3D58A, alpha), 3);
}

void lock(Ui& ui, Vec2 c, float s, Color col) {
    if (!ui.cv) return;
    // PI to 2 * PI is the upper half circle, as y points down. Everything scales with s: at 10 the
    // body is 16 by 12 and the shackle has radius 5.5.
    ui.cv->draw_arc(c - Vec2{0, 0.35f * s}, 0.55f * s, PI, 2 * PI, 20, col, 0.22f * s);
    ui.cv->draw_rect({c + Vec2{-0.8f * s, -0.3f * s}, {1.6f * s, 1.2f * s}}, col);
}

}  // namespace hud
