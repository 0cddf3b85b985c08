// The two aid cells under the rail: whether each paid aid is on, how far it has charged, its charges
// and price, an armed purchase and the server being asked. In free games they are plain switches.
#include <algorithm>
#include <cmath>

#include "hud/kit/controls.h"
#include "hud/kit/numbers.h"
#include "hud/kit/palette.h"
#include "hud/kit/pictures.h"
#include "hud/kit/shapes.h"
#include "hud/kit/surfaces.h"
#include "hud/kit/text.h"
#include "hud/match_painters.h"

namespace hud {

namespace {
// Paints the two aid cells from what the match host reports. draw_aid_tray takes the rectangles
// from aid_tray and runs cell on each; cell gets its flags and numbers through cell_state, then
// paints box, ring, picture, badges and label and registers the tap area. Between drawings only
// h.tray_fill is kept: a paid aid's lit count and the time it last changed, which time the ring's
// motion. A cell that moves returns true, and the tray then raises again_overlay.
constexpr Color TRAY_GOLD = hex(0xF6D578), TRAY_ORBEL = hex(0xFFF2C9), TRAY_MUTE = hex(0xB9C5B5);
constexpr Color ON_GOLD = hex(0xFFE79A);
constexpr float PI_F = 3.14159265f;
constexpr double GROW_S = 0.35, SWEEP_S = 0.7;

int aid_every(int bit) {
    return bit == 1 ? 4 : 3;
}
float rad(float deg) {
    return deg * PI_F / 180;
}

struct CellState {
    bool on, paid, armed, asking, charging;
    int every, wait, charges;
    std::int64_t cost;
};

CellState cell_state(const HudHost& g, int bit) {
    CellState c{};
    c.on = g.my_aids() & bit;
    c.paid = !g.aid_unlimited();
    const std::int64_t age = g.aid_armed_ms(bit);
    // A negative age counts as not armed, and an armed purchase lapses once its age reaches
    // LEAVE_ARMED_MS.
    c.armed = age >= 0 && age < LEAVE_ARMED_MS;
    c.asking = g.aid_asking(bit);
    c.every = aid_every(bit);
    // The wait and the charges stay 0 in free games, and the wait is also 0 while the aid is on.
    c.wait = c.paid && !c.on ? g.aid_wait(bit) : 0;
    c.charges = c.paid ? g.aid_charges(bit) : 0;
    c.cost = g.aid_paid_now(bit) ? 0 : g.aid_cost(bit);
    c.charging = c.paid && c.charges <= 0 && !c.on;
    return c;
}

// Angles are in degrees. An empty span draws nothing, which covers a segment whose growth is still
// 0; otherwise there is a point for each 4 degrees and at least 4, so 80 degrees takes 20.
void arc_deg(Ui& ui, Vec2 c, float r, float from, float to, Color col, float w) {
    if (ui.cv && to > from)
        ui.cv->draw_arc(c, r, rad(from), rad(to), std::max(4, int((to - from) / 4)), col, w);
}

void centred(Ui& ui, Face f, Vec2 c, std::string_view s, int size, Color col, float w) {
    text(ui, f, {c.x - w / 2, c.y + 0.36f * float(drawn_size(f, size))}, s, size, col, Align::CENTER, w);
}

// Draws one cell; true when something in it moves by itself.
bool cell(HudFrame& h, Rect2 r, int bit, std::string_view name, float appear) {
    Ui& ui = h.ui;
    HudHost& g = *h.game;
    const double secs = double(g.now_ms()) / 1000;
    // The phase is read straight from the state, so the tray may be drawn only while a match state
    // exists.
    const bool own = g.active_side() == g.my_team() && g.mode() == Mode::AIM && g.state()->phase != "over";
    const bool anim = g.animated();
    const CellState st = cell_state(g, bit);
    bool moving = false;
    const float a = appear * (st.paid && !st.on && !own ? 0.45f : 1);
    const Color fill = st.on ? hex(0x075B50) : st.charging ? hex(0x2B3331) : hex(0x073B38);
    const Color edge = st.armed ? hex(0xE98D63) : st.charging ? hex(0x7E857F) : hex(0xE3C46E);
    if (ui.cv) {
        ui.cv->draw_style_box(box(ui, "aid-cell", at(fill, 0.95f * a), at(edge, a), st.armed ? 4 : 3, 36), r);
        ui.cv->draw_style_box(box(ui, "aid-hair", render::TRANSPARENT, hex(0xE9D79C, 0.35f * a), 1, 31),
                              r.grow(-5));
    }
    // The ring leaves 11 units above and below and stops growing at radius 49: a cell 90 high gets
    // 34, and the picture, 76 at full size, shrinks with it to about 53.
    const float ring_r = std::min(98.0f, r.size.y - 22) / 2;
    const Vec2 ic{r.pos.x + 18 + ring_r, r.pos.y + r.size.y / 2};
    const Vec2 tc{(ic.x + ring_r + r.end().x) / 2 - 4, ic.y};
    const float isz = 76 * ring_r / 49;
    if (st.paid) {
        const int lit = st.on ? st.every : g.aid_cells(bit);
        // The first sight of a cell is no change: nothing grows or sweeps.
        auto it = h.tray_fill.find(bit);
        // The stamp of -1e9 makes the elapsed time huge, so grow is 1 and the sweep is long over.
        // A later change of the count, up or down, restarts both from now.
        if (it == h.tray_fill.end())
            it = h.tray_fill.emplace(bit, std::pair<int, double>{lit, -1e9}).first;
        else if (it->second.first != lit)
            it->second = {lit, secs};
        auto& fill_rec = it->second;
        const double grow = std::clamp((secs - fill_rec.second) / GROW_S, 0.0, 1.0);
        if (grow < 1) moving = true;
        // Gaps of 10 degrees part the segments: four get 80 degrees each, three get 110.
        const float seg = (360.0f - 10 * float(st.every)) / float(st.every);
        for (int k = 0; k < st.every; ++k) {
            // -90 is the top, and half a gap is skipped first, so four segments start at -85, 5,
            // 95 and 185.
            const float from = -90 + 5 + float(k) * (seg + 10);
            arc_deg(ui, ic, ring_r, from, from + seg, at(TRAY_MUTE, 0.28f * a), 6);
            if (k == lit && !st.on && own && anim) {
                const float breath = 0.12f + 0.3f * float(0.5 - 0.5 * std::cos(2 * PI_F * secs / 1.2));
                arc_deg(ui, ic, ring_r, from, from + seg, at(TRAY_GOLD, breath * a), 6);
                moving = true;
            }
            if (k < lit) {
                const float to = k == lit - 1 ? from + seg * float(grow) : from + seg;
                const Color col = st.on ? ON_GOLD : TRAY_GOLD;
                arc_deg(ui, ic, ring_r, from, to, at(col, 0.25f * a), st.on ? 14 : 12);
                arc_deg(ui, ic, ring_r, from, to, at(col, a), st.on ? 8 : 6);
            }
        }
        if (st.charges > 0 && !st.on && own && anim) {
            // The sweep runs from the same stamp as the growth: its head goes once round from the
            // top in SWEEP_S, with a tail of half a radian, about 29 degrees.
            const double el = secs - fill_rec.second;
            if (el < SWEEP_S) {
                const float head = -90 + 360 * float(el / SWEEP_S);
                arc_deg(ui, ic, ring_r, head - 0.5f * 180 / PI_F, head, at(TRAY_ORBEL, 0.85f * a), 8);
            }
            const float breath = 0.2f + 0.35f * float(0.5 - 0.5 * std::cos(2 * PI_F * secs / 1.6));
            arc_deg(ui, ic, ring_r + 6, 0, 360, at(TRAY_GOLD, breath * a), 4);
            moving = true;
        }
    } else if (st.on) {
        arc_deg(ui, ic, ring_r, 0, 360, ON_GOLD, 6);
    }
    if (st.paid && st.charges > 0 && !st.on)
        glow(ui, ic, {1.9f * isz, 1.9f * isz}, {1, 0.82f, 0.42f, 0.32f * a});
    if (!ico(ui, ic, aid_pic(bit), isz, st.charging ? 0.75f * a : a, st.charging ? 1 : 0))
        aid_glyph(ui, ic, bit, isz / 26, at(TRAY_GOLD, st.charging ? 0.75f * a : a));
    if (st.on) ico(ui, ic + Vec2{0.36f, 0.36f} * isz, "done", 34, a);
    if (st.paid && g.aid_is_auto(bit)) {
        const float w = float(measure(ui, Face::CAPS, "AUTO", 12).x) + 14;
        const Rect2 tag{{r.pos.x + 16, r.end().y - 26}, {w, 20}};
        if (ui.cv)
            ui.cv->draw_style_box(box(ui, "aid-auto", hex(0xF3D58A, 0.95f * a), render::TRANSPARENT, 0, 9),
                                  tag);
        centred(ui, Face::CAPS, tag.pos + tag.size * 0.5f, "AUTO", 12, hex(0x2A1A04, a), w);
    }
    if (st.paid && st.charges > 0) {
        // 0.74 both ways is about 1.05 radii from the centre, which puts the badge on the ring's
        // upper right.
        const Vec2 bc = ic + Vec2{0.74f, -0.74f} * ring_r;
        fill_disc(ui, bc, 17, hex(0x5A3E10, a));
        fill_disc(ui, bc, 15, at(TRAY_GOLD, a));
        centred(ui, Face::SANS_BOLD, bc, std::to_string(st.charges), 22, hex(0x2A1A04, a), 40);
    }
    const float tw = r.size.x - (isz + 30);
    // The order of the tests decides the label: a request in flight hides the wait, and a wait
    // hides the price, so an aid already paid for but still waiting shows its shots, not FREE.
    if (!st.paid) {
        centred(ui, Face::SANS_HEAVY, tc, st.on ? "ON" : "OFF", 32,
                st.on ? at(TRAY_GOLD, a) : at(TRAY_MUTE, 0.65f * a), tw);
    } else if (st.on) {
        centred(ui, Face::SANS_HEAVY, tc, "ON", 32, at(TRAY_GOLD, a), tw);
    } else if (st.asking) {
        centred(ui, Face::CAPS, tc - Vec2{0, 8}, "ASKING", 20, at(TRAY_ORBEL, 0.8f * a), tw);
        for (int k = 0; k < 3; ++k) {
            const double wave = std::clamp(0.5 + 0.5 * std::sin(2 * PI_F * (secs / 0.9 - k / 3.0)), 0.0, 1.0);
            fill_disc(ui, tc + Vec2{float(k - 1) * 16, 18}, 4.5f,
                      at(TRAY_ORBEL, float(0.3 + 0.7 * wave) * a));
        }
        moving = true;
    } else if (st.wait > 0) {
        centred(ui, Face::SANS_HEAVY, tc - Vec2{0, 10}, std::to_string(st.wait), 32, at(TRAY_ORBEL, a), tw);
        centred(ui, Face::CAPS, tc + Vec2{0, 22}, st.wait == 1 ? "SHOT" : "SHOTS", 18,
                at(TRAY_MUTE, 0.65f * a), tw);
    } else if (st.cost <= 0) {
        centred(ui, Face::SANS_HEAVY, tc, "FREE", 32, at(TRAY_GOLD, a), tw);
    } else {
        const std::string s = short_num(st.cost) + (st.armed ? "?" : "");
        const float w = float(measure(ui, Face::SANS_HEAVY, s, 24).x);
        // Coin, gap and text are centred as one row: with w at 50 it is 80 wide, and the text
        // starts 10 left of the centre.
        const float x0 = tc.x - (24 + 6 + w) / 2;
        gold_coin(ui, {x0 + 12, tc.y}, 12, 0);
        text(ui, Face::SANS_HEAVY, {x0 + 30, tc.y + 0.36f * float(drawn_size(Face::SANS_HEAVY, 24))}, s, 24,
             st.armed ? hex(0xFFB078, a) : at(TRAY_ORBEL, a));
    }
    add_area(ui, r, name, false);
    // An armed cell asks for more drawings even when nothing in it moves, so that its armed look
    // goes away when the time runs out.
    return moving || st.armed;
}
}  // namespace

AidTrayLayout aid_tray(const HudFrame& h) {
    AidTrayLayout t;
    for (int i = 0; i < 2; ++i) {
        const ScreenRect& p = h.play_lay.pow[std::size_t(i)];
        t.r[i] = {{float(p.x), float(p.y)}, {float(p.w), float(p.h)}};
    }
    t.toast = h.play_lay.compact ? h.board.pos.y + 62 : h.slider.end().y + 60;
    return t;
}

void draw_aid_tray(HudFrame& h, float appear) {
    const AidTrayLayout t = aid_tray(h);
    bool moving = false;
    // A cell with no height is skipped and gets no tap area. The |= does not short-circuit, so the
    // second cell is painted even when the first already moves.
    if (t.r[0].size.y > 0) moving |= cell(h, t.r[0], 1, "aid:guided", appear);
    if (t.r[1].size.y > 0) moving |= cell(h, t.r[1], 2, "aid:ring", appear);
    if (moving) h.again_overlay = true;
}

}  // namespace hud
