/*
 * Paints the panels, cards, discs, glows and gold lettering by stacking fills, style boxes and
 * text from back to front. Style boxes come from a cache in ui.styles and the glow texture from
 * ui.glow_tex, both filled on first use. wood and felt go through plate, so their drawing may run
 * later inside a bake and binds its inputs by value, apart from ui; the others draw on the canvas
 * at once.
 */
#include "hud/kit/surfaces.h"

#include <algorithm>
#include <cmath>

#include "hud/kit/palette.h"
#include "hud/kit/pictures.h"
#include "hud/kit/plates.h"
#include "hud/kit/shapes.h"
#include "hud/kit/text.h"
#include "hud/kit/transform.h"

namespace hud {

namespace {
constexpr int GLOW_SIDE = 128;
constexpr float PI = 3.14159265358979f;

const render::Texture& glow_texture(Ui& ui) {
    if (!ui.glow_tex.valid()) {
        std::vector<std::uint8_t> px(std::size_t(GLOW_SIDE) * GLOW_SIDE * 4);
        for (int y = 0; y < GLOW_SIDE; ++y)
            for (int x = 0; x < GLOW_SIDE; ++x) {
                // Samples at pixel centres, so the falloff is symmetric about the middle of the
                // texture.
                const float u = (float(x) + 0.5f) / GLOW_SIDE * 2 - 1,
                            v = (float(y) + 0.5f) / GLOW_SIDE * 2 - 1;
                const float d = std::sqrt(u * u + v * v);
                // Two straight ramps that meet at 0.35: alpha falls from 1 at the centre to 0.35
                // at distance 0.45, then to 0 at the edge. At 0.225 it is 0.675.
                const float a = d < 0.45f ? 1 - (1 - 0.35f) * d / 0.45f
                                : d < 1   ? 0.35f * (1 - (d - 0.45f) / 0.55f)
                                          : 0;
                std::uint8_t* p = &px[(std::size_t(y) * GLOW_SIDE + std::size_t(x)) * 4];
                p[0] = p[1] = p[2] = 255;
                p[3] = std::uint8_t(std::lround(a * 255));
            }
        ui.glow_tex = render::Texture::from_pixels(GLOW_SIDE, GLOW_SIDE, std::move(px));
    }
    return ui.glow_tex;
}

void ring(Ui& ui, Vec2 c, float r, float w, Color col, float from = 0, float to = 2 * PI, int seg = 48) {
    // Segments follow the radius, so r = 20 gets 18. seg must be at least 12, or the clamp's
    // bounds cross.
    if (ui.cv) ui.cv->draw_arc(c, r, from, to, std::clamp(int(r * 0.9f), 12, seg), col, w);
}
}  // namespace

// Returns a reference into ui.styles. A later call may empty that cache, so draw with the box
// before asking for another.
const render::StyleBox& box(Ui& ui, std::string_view key, Color bg, Color border, float bw, float radius,
                            Color glow, float glow_size, Vec2 off) {
    // The numbers' own bits, not their printed form: formatting them cost more than the box.
    const float numbers[] = {bg.r,   bg.g,   bg.b,   bg.a,   border.r, border.g,  border.b, border.a, bw,
                             radius, glow.r, glow.g, glow.b, glow.a,   glow_size, off.x,    off.y};
    std::string k(key);
    k += '|';
    for (float n : numbers) {
        n += 0.0f;  // one key for -0 and 0
        k.append(reinterpret_cast<const char*>(&n), sizeof n);
    }
    if (auto it = ui.styles.find(k); it != ui.styles.end()) return it->second;
    if (ui.styles.size() >= STYLES_MAX) ui.styles.clear();
    render::StyleBox b;
    b.bg = bg;
    b.border = border;
    b.border_width = bw;
    b.corner_radius = radius;
    // Twelve segments a corner for the large radii of cards; small corners need far fewer, and
    // every segment costs vertices in each of the box's rings.
    b.corner_detail = std::clamp(int(std::ceil(radius / 4)), 2, 12);
    b.antialiased = true;
    // Without a positive glow_size the shadow fields keep their defaults, though glow and off
    // still count in the key.
    if (glow_size > 0) {
        b.shadow = glow;
        b.shadow_size = glow_size;
        b.shadow_offset = off;
    }
    return ui.styles.emplace(k, b).first->second;
}

void cast(Ui& ui, Rect2 r, float rad, float lift) {
    // The margin keeps the shadow drawn when the rectangle itself has just left the view. A lift
    // of 2 gives a shadow size of 30 and an offset of -14 times LAMP.
    if (!ui.cv || off(ui, r.grow(40))) return;
    const render::StyleBox& b = box(ui, "cast", render::TRANSPARENT, render::TRANSPARENT, 0, rad,
                                    {0, 0, 0, 0.5f}, float(int(6 + 12 * lift)), LAMP * (-7 * lift));
    ui.cv->draw_style_box(b, r);
}

void glow(Ui& ui, Vec2 c, Vec2 size, Color col) {
    if (!ui.cv || off(ui, {c - size * 0.5f, size})) return;
    glow_on(ui, *ui.cv, c, size, col);
}

// Unlike glow, this neither culls nor uses ui.cv, so a caller can paint on a canvas item of its
// own.
void glow_on(Ui& ui, render::CanvasItem& ci, Vec2 c, Vec2 size, Color col) {
    ci.draw_texture_rect(glow_texture(ui), {c - size * 0.5f, size}, col);
}

void board_card(Ui& ui, Rect2 r) {
    if (!ui.cv) return;
    // The order matters from here down: shadow and glow, then the lip 10 points lower so its
    // bottom edge shows below the face, then face, ground picture and sheen, and the rim last over
    // their edges.
    cast(ui, r, 44, 2);
    glow(ui, r.pos + r.size * 0.5f, r.size * 1.2f, {0.7f, 1, 0.9f, 0.07f});
    ui.cv->draw_style_box(box(ui, "lip", hex(0x0B3D37), render::TRANSPARENT, 0, 44),
                          {r.pos + Vec2{0, 10}, r.size});
    const Color face[] = {hex(0x2F9486), hex(0x1D6F64), hex(0x14544A)};
    const float stops[] = {0, 0.5f, 1};
    vgrad(ui, r, 44, face, stops);
    if (const render::Texture ground = ui.art.get("badges", "card_ground"); ground.valid()) {
        std::vector<Vec2> pts = round_pts(ui, r, 44);
        std::vector<Vec2> uv(pts.size());
        // Measured from the card's corner, so the ground moves with the card; one repeat spans 620
        // points.
        for (std::size_t i = 0; i < pts.size(); ++i) uv[i] = (pts[i] - r.pos) * (1.0f / 620);
        ui.cv->draw_polygon(std::move(pts), {Color{1, 1, 1, 0.42f}}, std::move(uv), ground);
    }
    // The sheen covers 0.3 of the height up to 170 points: a card 400 high gets 120.
    const Rect2 sheen{{r.pos.x + 24, r.pos.y + 6}, {r.size.x - 48, std::min(170.0f, 0.3f * r.size.y)}};
    const Color sh[] = {{1, 1, 1, 0.14f}, {1, 1, 1, 0}};
    const float sa[] = {0, 1};
    vgrad(ui, sheen, 36, sh, sa);
    ui.cv->draw_style_box(box(ui, "rim", render::TRANSPARENT, hex(0xF2CE74), 3, 44), r);
}

void wood(Ui& ui, Rect2 r, float rad, float k) {
    const float s = k < 0 ? ui.xf_s : k;
    // The position is part of the key, so a moving panel gets a new key at each place and is drawn
    // directly until it rests. s serves the key alone.
    plate(ui, cache_key({r.pos.x, r.pos.y, r.size.x, r.size.y, rad, s}, "wood"), r, 3, [&ui, r, rad] {
        const Color c[] = {hex(0x2C8C7F), hex(0x196459), hex(0x0F4740)};
        const float a[] = {0, 0.5f, 1};
        vgrad(ui, r, rad, c, a);
        const Rect2 sheen{{r.pos.x + 0.3f * rad, r.pos.y + 2}, {r.size.x - 0.6f * rad, 0.42f * r.size.y}};
        const Color sc[] = {{1, 1, 1, 0.16f}, {1, 1, 1, 0}};
        const float sa[] = {0, 1};
        vgrad(ui, sheen, std::max(2.0f, 0.7f * rad), sc, sa);
        if (ui.cv) ui.cv->draw_style_box(box(ui, "wood-rim", render::TRANSPARENT, hex(0xE9C467), 2, rad), r);
    });
}

void felt(Ui& ui, Rect2 r, float rad, Color col, float lit) {
    const float s = ui.xf_s;
    plate(ui,
          cache_key({r.pos.x, r.pos.y, r.size.x, r.size.y, rad, col.r, col.g, col.b, col.a, lit, s}, "panel"),
          r, 2, [&ui, r, rad, col, lit, s] {
              const Color c = lighten(col, 0.06f).with_alpha(0.66f);
              const Color g[] = {lighten(c, 0.06f + 0.08f * lit), c, darken(c, 0.06f)};
              const float a[] = {0, 0.5f, 1};
              vgrad(ui, r, rad, g, a);
              grain(ui, r, rad, 0.05f, s);
              if (!ui.cv) return;
              ui.cv->draw_style_box(
                  box(ui, "hair", render::TRANSPARENT, at(BRASS, 0.17f + 0.25f * lit), 1, rad), r);
              // Inset by rad at both ends, so the highlight stays on the straight part of the top
              // edge.
              ui.cv->draw_line({r.pos.x + rad, r.pos.y + 1.5f}, {r.end().x - rad, r.pos.y + 1.5f},
                               {1, 0.96f, 0.86f, 0.06f}, 1);
          });
}

void disc(Ui& ui, Vec2 c, float rad, bool down) {
    if (!ui.cv || off(ui, {c - Vec2{rad, rad}, {2 * rad, 2 * rad}})) return;
    // Pressing cuts the shadow's offset from 4 to 1.5 and brightens both brass rings below, so the
    // disc seems to sink.
    fill_disc(ui, c - LAMP * (down ? 1.5f : 4.0f), rad, {0, 0, 0, 0.5f});
    fill_disc(ui, c, rad, hex(0x1A1410));
    fill_disc(ui, c - Vec2{0, 0.08f * rad}, 0.9f * rad, hex(0x2B221B));
    fill_disc(ui, c, 0.78f * rad, hex(0x15100C));
    // A square with a radius of half its side, so the grain's outline is round and matches the
    // inner face.
    grain(ui, {c - Vec2{0.78f * rad, 0.78f * rad}, {1.56f * rad, 1.56f * rad}}, 0.78f * rad, 0.1f);
    ring(ui, c, 0.97f * rad, 1.6f, at(BRASS, down ? 0.9f : 0.65f));
    ring(ui, c, 0.8f * rad, 1, at(BRASS, down ? 0.6f : 0.35f));
    // Angles grow clockwise on screen, so 1.15 to 1.85 PI, 207 to 333 degrees, is a highlight
    // along the top.
    ring(ui, c, 0.92f * rad, 2, {1, 0.95f, 0.85f, 0.35f}, 1.15f * PI, 1.85f * PI, 20);
}

void gold(Ui& ui, Face font, Vec2 pos, std::string_view s, float size, render::Align align, float width,
          float glow) {
    if (glow > 0) {
        text_at(ui, font, pos, s, size, {1, 0.8f, 0.45f, 0.06f * glow}, align, width, int(0.42f * size));
        text_at(ui, font, pos, s, size, {1, 0.84f, 0.5f, 0.1f * glow}, align, width, int(0.2f * size));
    }
    // The drop and the highlight scale with the text but have floors: size 30 drops by 2 and lifts
    // by 1, size 100 by 5 and 2.5. The plain gold pass comes last, so the dark copies show below
    // it and the pale one above.
    const Vec2 drop{0, std::max(2.0f, 0.05f * size)};
    text_at(ui, font, pos + drop, s, size, hex(0x1E1204, 0.9f), align, width, std::max(2, int(size / 18)));
    text_at(ui, font, pos + drop, s, size, hex(0x3A2408, 0.95f), align, width);
    text_at(ui, font, pos - Vec2{0, std::max(1.0f, 0.025f * size)}, s, size, hex(0xFFF6D8), align, width);
    text_at(ui, font, pos, s, size, hex(0xE9C46F), align, width);
}

}  // namespace hud
