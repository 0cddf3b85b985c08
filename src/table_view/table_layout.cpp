/*
 * Fits the match screen to a canvas in one top-down pass: pixel scale and safe margins first, then
 * the board's side, then every rectangle placed from that side, and last the pixel sizes of the
 * off-screen pictures. Later steps read fields set by earlier ones, so their order matters.
 * Positions are in points, and only the picture sizes are in physical pixels.
 */
#include "table_view/table_layout.h"

#include <algorithm>
#include <cmath>

#include "physics/constants.h"

namespace table_view {

TableLayout layout_table(const LayoutInput& in) {
    TableLayout l;
    // A canvas with no area still lays out on one point, so no size below is negative or divides by 0.
    l.screen = {std::max(in.screen.x, 1.0f), std::max(in.screen.y, 1.0f)};
    const double sw = l.screen.x, sh = l.screen.y;
    l.ppc = in.win.x / std::max(1.0, sw);
    // Written as a negation so that a NaN ratio falls back to 1 as well as a zero or tiny one.
    if (!(l.ppc > 0.05)) l.ppc = 1;

    if (in.build == Build::MOBILE && in.safe_bottom - in.safe_top > 0 && in.win.y > 0) {
        l.top = std::max(24.0, in.safe_top / l.ppc);
        l.bottom = std::max(24.0, (in.win.y - in.safe_bottom) / l.ppc);
    }
    if (in.build == Build::DESKTOP)
        l.dp = l.ppc / std::max(1.0, in.scale_factor);
    else
        l.dp = in.dpi > 0 ? l.ppc * 160.0 / in.dpi : l.ppc;

    const double room = sh - l.top - l.bottom;
    l.size = std::min(sw - 4, room - PLAY_FIXED);
    // Compact is chosen once, from the normal size. On a 1080 x 1600 canvas with margins of 24,
    // room is 1552 and the board gets 1552 - 792 = 760, under 864, so the compact heights apply
    // and it grows to 1552 - 628 = 924.
    l.play.compact = l.size < 0.8 * sw;
    if (l.play.compact) l.size = std::min(sw - 4, room - PLAY_FIXED_C);
    // This floor wins over the room left, so on a very short window the parts can run past the
    // bottom edge.
    l.size = std::max(l.size, MIN_SIZE);
    const bool c = l.play.compact;

    l.play.top = l.top;
    l.play.block_h = c ? BLOCK_C : BLOCK_H;
    l.strip_h = c ? 48 : 56;
    l.y0 = l.top + l.play.block_h + (c ? 8 : 16);
    l.xf.origin = {static_cast<float>((sw - l.size) / 2),
                   static_cast<float>(l.y0 + l.strip_h + (c ? 16 : 24))};
    l.xf.k = l.size / SPAN;
    l.xf.flip = in.flip;
    const render::Vec2 o = l.xf.origin;
    const auto f = [](double v) { return static_cast<float>(v); };
    l.board = {o, {f(l.size), f(l.size)}};

    // Opposite corners can swap when the board is flipped; min and fabs keep the size positive
    // either way.
    const render::Vec2 s0 = l.xf.bp(0, 0), s1 = l.xf.bp(1000, 1000);
    l.surface = {{std::min(s0.x, s1.x), std::min(s0.y, s1.y)},
                 {std::fabs(s1.x - s0.x), std::fabs(s1.y - s0.y)}};

    const double a = l.xf.bx(CarromEngine::PLAY_X0), b = l.xf.bx(CarromEngine::PLAY_X1);
    l.slider_rect = {{f(a - 70), f(o.y + l.size + (c ? 28 : SLIDE_UP))},
                     {f(b - a + 140), f(c ? 120 : SLIDER_H)}};
    l.their_slider_rect = {{f(a - 70), f(l.y0)}, {f(b - a + 140), f(l.strip_h)}};

    // Compact hangs the foot row below the slider; otherwise it is pinned to the bottom edge.
    l.foot_y = c ? l.slider_rect.end().y + 62 : sh - l.bottom - CTRL_S - 10;
    const double cy = l.foot_y;
    l.play.pow[0] = {{f(sw / 2 - POW_W - 9), f(cy + 18)}, {f(POW_W), f(POW_H)}};
    l.play.pow[1] = {{f(sw / 2 + 9), f(cy + 18)}, {f(POW_W), f(POW_H)}};
    l.play.chat = {{32, f(cy)}, {f(CTRL_S), f(CTRL_S)}};
    l.play.menu = {{f(sw - 32 - CTRL_S), f(cy)}, {f(CTRL_S), f(CTRL_S)}};

    // At most the largest picture, margin included (the ceilings below add at most 3 pixels).
    const double pic = std::min(l.ppc, (MAX_PICTURE - 4) / (l.size * (1 + 2 * TABLE_PAD / SPAN)));
    l.board_px = static_cast<int>(std::ceil(l.size * pic));
    // Taken from the rounded-up side, so the whole-pixel picture still spans exactly size points.
    l.table_bs = l.board_px / l.size;
    l.table_mp = static_cast<int>(std::ceil(TABLE_PAD * l.xf.k * l.table_bs));
    l.table_px = l.board_px + 2 * l.table_mp;
    l.venue_ppc = std::min(l.ppc, MAX_PICTURE / std::max(sw, sh));
    l.venue_w = std::clamp(static_cast<int>(std::ceil(sw * l.venue_ppc)), 1, MAX_PICTURE);
    l.venue_h = std::clamp(static_cast<int>(std::ceil(sh * l.venue_ppc)), 1, MAX_PICTURE);

    const double grow = 4.3 * in.pocket_r * l.xf.k;
    const double x0 = std::max(0.0, o.x - grow), y0 = std::max(0.0, o.y - grow);
    const double x1 = std::min(sw, o.x + l.size + grow), y1 = std::min(sh, o.y + l.size + grow);
    // On a tiny canvas the board can start below the bottom edge, which would make this height
    // negative.
    l.spot = {{f(x0), f(y0)}, {f(std::max(0.0, x1 - x0)), f(std::max(0.0, y1 - y0))}};

    l.lamp_px = std::max(8, l.board_px);
    l.lamp_k = l.lamp_px / SPAN;
    return l;
}

}  // namespace table_view
