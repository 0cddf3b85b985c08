// The two player cards above the board: who sits there, what that side has left to pocket, its
// aids, its coin and the queen. Each card is a baked layer keyed by everything it shows, so an idle
// match costs one texture draw a card; only the clock is drawn every frame.
#include <algorithm>

#include "hud/kit/controls.h"
#include "hud/kit/numbers.h"
#include "hud/kit/palette.h"
#include "hud/kit/pictures.h"
#include "hud/kit/plates.h"
#include "hud/kit/shapes.h"
#include "hud/kit/springs.h"
#include "hud/kit/surfaces.h"
#include "hud/kit/text.h"
#include "hud/kit/transform.h"
#include "hud/match_painters.h"

namespace hud {

namespace {
// Draws both cards by describing each seat in a CardArgs, baking its still parts through card()
// into a layer, and then drawing the middle and the clock over the layers. Positions come from one
// table of left-card geometry per size, which pb_pt and pb_rect mirror for the right card. Both
// layers share the key from cards_key, so whatever card() comes to show must also go into that
// key, or the old picture stays up. During the entrance one offset moves the layers' contents and
// the clock together.
constexpr CardGeom REGULAR{70,
                           {112, 84},
                           {{2, 172}, {220, 78}},
                           {{198, 102}, {118, 50}},
                           {{198, 54}, {118, 34}},
                           {{272, 0}, {44, 50}},
                           {112, 211}};
// The last point is the middle of the first rect, here 2 + 200 / 2 = 102 and 131 + 64 / 2 = 163,
// so a name without a plate sits where the plate would be. Change the two together, in both
// tables.
constexpr CardGeom COMPACT{56,
                           {102, 62},
                           {{2, 131}, {200, 64}},
                           {{180, 74}, {136, 46}},
                           {{180, 30}, {136, 34}},
                           {{274, 0}, {40, 44}},
                           {102, 163}};
constexpr Color FIGURE = hex(0xFFF4D6);

// Any plate other than these two gets the brown ink; the caller asks only when there is a plate.
Color plate_ink(std::string_view plate) {
    if (plate == "silver") return hex(0x253A3A);
    if (plate == "nacre") return hex(0x253C3C);
    return hex(0x38230C);
}

// A point of the card's geometry; the right card mirrors x from its right edge.
Vec2 pb_pt(Rect2 card, Vec2 p, bool mirror) {
    return mirror ? Vec2{card.end().x - p.x, card.pos.y + p.y} : card.pos + p;
}
// The width is taken off too, because a rect's position stays its left edge. On a card ending at x
// = 400, a rect at 198 and 118 wide lands at 84 and ends at 202.
Rect2 pb_rect(Rect2 card, Rect2 r, bool mirror) {
    if (!mirror) return {card.pos + r.pos, r.size};
    return {{card.end().x - r.pos.x - r.size.x, card.pos.y + r.pos.y}, r.size};
}

// What one card needs to know about its seat. The baking callback holds it by value, so it does
// not depend on the loop variable it was made from.
struct CardArgs {
    int side = 0;
    std::string label, note;
    char kind = 'w';
    bool mirror = false;
    Vec2 off;
};

void card_name(HudFrame& h, Rect2 card, const CardArgs& a, const SeatIdentity& who, bool active) {
    Ui& ui = h.ui;
    const CardGeom& g = card_geom(h.play_lay.compact);
    const Rect2 plate = pb_rect(card, g.plate, a.mirror);
    if (!who.plate.empty()) {
        const int size = fit(ui, Face::SANS_BOLD, a.label, h.play_lay.compact ? 27 : 30, 0.64 * plate.size.x);
        // The text's y is its baseline, so about a third of the size is added to the plate's
        // optical middle. A plate 78 high with size 30 gives 44.1 + 10.5, or 54.6 below its top.
        const float y = plate.pos.y + 0.565f * plate.size.y + 0.35f * float(size);
        // The pale copy one unit lower must come first; the dark ink then covers it except for a
        // thin light edge.
        text(ui, Face::SANS_BOLD, {plate.pos.x, y + 1}, a.label, size, {1, 0.97f, 0.9f, 0.35f}, Align::CENTER,
             plate.size.x);
        text(ui, Face::SANS_BOLD, {plate.pos.x, y}, a.label, size, plate_ink(who.plate), Align::CENTER,
             plate.size.x);
        return;
    }
    const Vec2 c = pb_pt(card, g.plain_c, a.mirror);
    const float w = g.plate.size.x - 16;
    const int size = fit(ui, Face::SANS_BOLD, a.label, h.play_lay.compact ? 28 : 34, w);
    const Color col = at(FIGURE, active ? 1 : 0.75f);
    const Vec2 at_pt{c.x - w / 2, c.y + 0.35f * float(size)};
    if (!who.frame.empty())
        text_on(ui, Face::SANS_BOLD, at_pt, a.label, size, col, Align::CENTER, w);
    else
        text(ui, Face::SANS_BOLD, at_pt, a.label, size, col, Align::CENTER, w);
}

void card_figure_draw(HudFrame& h, Rect2 card, const CardArgs& a, bool active) {
    Ui& ui = h.ui;
    const CardGeom& g = card_geom(h.play_lay.compact);
    const Rect2 r = pb_rect(card, g.score, a.mirror);
    const int size = h.play_lay.compact ? 32 : 40;
    const float k = float(size) / 40;
    const std::string s = card_figure(h, a.side);
    const bool free = h.game->is_freestyle();
    // Swells the coin by up to 35% while the side's pop value runs down: 0.3 or more gives 1.35,
    // 0.15 gives 1.175 and 0 gives 1.
    const float pop = 1 + 0.35f * float(std::clamp(h.pop[a.side & 1] / 0.3, 0.0, 1.0));
    const float icon_w = free ? 45 * k : 30 * k * pop;
    const float tw = float(measure(ui, Face::SANS_HEAVY, s, size).x);
    const float gw = icon_w + 8 + tw;
    // On the right card the group is set from its right edge, so the number stays put while the
    // coin swells leftwards; on the left card the swelling coin pushes the number along.
    const float x0 = a.mirror ? r.end().x - 6 - gw : r.pos.x + 6;
    const float cy = r.pos.y + r.size.y / 2;
    if (free) {
        if (!ico(ui, {x0 + icon_w / 2, cy}, "pocketed", icon_w))
            fill_disc(ui, {x0 + icon_w / 2, cy}, 12 * k, BRASS);
    } else {
        coin(ui, {x0 + icon_w / 2, cy}, 15 * k * pop, a.kind, h.game->coin_colors(a.kind));
    }
    text(ui, Face::SANS_HEAVY, {x0 + icon_w + 8, cy + 0.36f * float(drawn_size(Face::SANS_HEAVY, size))}, s,
         size, at(FIGURE, active ? 1 : 0.75f));
}

void corner_coin(HudFrame& h, Vec2 ac, char kind, bool mirror, float s) {
    if (h.game->is_freestyle()) return;
    // The x offset changes sign with the mirror, so the coin sits on the side towards the middle
    // of the screen on both cards.
    const Vec2 c = ac + Vec2{(mirror ? -44.0f : 44.0f) * s, 44 * s};
    fill_disc(h.ui, c + Vec2{1.6f, 2.6f} * s, 19 * s, {0, 0, 0, 0.3f});
    coin(h.ui, c, 17 * s, kind, h.game->coin_colors(kind));
}

void card_queen(HudFrame& h, Vec2 ac, int side, bool mirror, float s) {
    const CarromEngine::QueenState& q = h.game->state()->queen;
    // The queen shows on one card at most. A negative by belongs to nobody, and the remainder
    // brings higher seat numbers down to a side, so 3 counts for side 1.
    if ((q.state != "won" && q.state != "pending") || q.by < 0 || q.by % 2 != side) return;
    const Vec2 c = ac + Vec2{(mirror ? -46.0f : 46.0f) * s, -46 * s};
    const bool won = q.state == "won";
    coin(h.ui, c, 17 * s, 'q', h.game->coin_colors('q'), won ? 1 : 0.5f);
    // A queen that is still pending is half faded and ringed, which tells it from one that is won.
    if (!won && h.ui.cv) h.ui.cv->draw_arc(c, 21 * s, 0, 6.2831853f, 40, hex(0xFFB8A4), 2);
}

void aid_marks(HudFrame& h, Rect2 r, bool mirror, int bits) {
    Ui& ui = h.ui;
    const float sz = std::min(34.0f, r.size.y);
    int n = 0;
    for (int bit : {1, 2, 4}) {
        if (!(bits & bit)) continue;
        // The slot counter moves on only for aids that are set, so there are no gaps. Bits 1 and 4
        // with marks 34 wide stand 17 and 57 in from the edge.
        const float off = float(n++) * (sz + 6) + sz / 2;
        const Vec2 c{mirror ? r.end().x - off : r.pos.x + off, r.pos.y + r.size.y / 2};
        if (ico(ui, c, aid_pic(bit), sz)) continue;
        fill_disc(ui, c, 0.42f * sz, hex(0x0E2A26));
        if (ui.cv) ui.cv->draw_arc(c, 0.42f * sz, 0, 6.2831853f, 32, ICON_GOLD, 1.5f);
        aid_glyph(ui, c, bit, 0.78f * sz / 34, ICON_GOLD);
    }
}

// One card's still parts, in drawing order.
void card(HudFrame& h, const CardArgs& a) {
    Ui& ui = h.ui;
    HudHost& g = *h.game;
    const int card_i = a.mirror ? 1 : 0;
    const Rect2 c0 = h.card_rect(card_i);
    // The entrance shift is put into the card's rect once, so all parts placed from it move
    // together.
    const Rect2 cr{c0.pos + a.off, c0.size};
    const CardGeom& pb = card_geom(h.play_lay.compact);
    // Corner marks are laid out for a radius of 50, so they grow by 1.4 on the regular card and
    // 1.12 on the compact one.
    const float R = pb.r, sc = R / 50;
    const Vec2 ac = pb_pt(cr, pb.ac, a.mirror);
    const bool active = a.side == g.active_side() && ui.screen_name != "over";
    const SeatIdentity who = g.who_of(a.side);
    if (active) glow(ui, ac, {4.4f * R, 4.4f * R}, hex(0x54D6B5, 0.32f));
    // The online part can be absent, and the card is then drawn without an avatar.
    if (h.online()) h.online()->avatar(ac, R, who);
    corner_coin(h, ac, a.kind, a.mirror, sc);
    if (!who.plate.empty()) {
        const render::Texture t = art(ui, "shelf", "plate_" + who.plate);
        if (t.valid() && ui.cv) ui.cv->draw_texture_rect(t, pb_rect(cr, pb.plate, a.mirror));
    }
    if (who.patron) {
        const Rect2 pr = pb_rect(cr, pb.pat, a.mirror);
        ico_from(ui, "shelf", "patron", pr.pos + pr.size * 0.5f, pr.size.x);
    }
    card_name(h, cr, a, who, active);
    card_figure_draw(h, cr, a, active);
    // Only a reconnecting note is written on the card; the test relies on the wording their_note
    // makes, so change both together.
    if (a.note.starts_with("Reconnecting")) {
        const Rect2 sr = pb_rect(cr, pb.score, a.mirror);
        text(ui, Face::CAPS, {sr.pos.x, sr.end().y + 18}, upper(a.note), 13, at(BRASS, 0.85f),
             a.mirror ? Align::RIGHT : Align::LEFT, sr.size.x);
    }
    aid_marks(h, pb_rect(cr, pb.aid, a.mirror), a.mirror,
              a.side == g.my_team() ? g.my_aids() : g.their_aids());
    card_queen(h, ac, a.side, a.mirror, sc);
}

// The left card is always the player's own side and the right one the other. With own side 1 the
// left card gets side 1 and 'b', and the right one side 0 and 'w'.
CardArgs card_args(const HudFrame& h, int card_i, Vec2 off) {
    const HudHost& g = *h.game;
    const int own = g.my_team();
    CardArgs a;
    a.mirror = card_i == 1;
    a.off = off;
    if (card_i == 0) {
        a.side = own;
        a.label = g.seat_name(own);
        a.note = g.side_note(own);
        a.kind = own == 0 ? 'w' : 'b';
    } else {
        a.side = 1 - own;
        a.label = g.their_name();
        a.note = their_note(h, 1 - own);
        a.kind = own == 0 ? 'b' : 'w';
    }
    return a;
}

// Widens the layer by 130 at the left, right and bottom and by 190 at the top, for parts that
// reach past the card and for the entrance, which starts 60 higher.
Rect2 card_room(Rect2 r) {
    return {r.pos - Vec2{130, 190}, r.size + Vec2{260, 320}};
}

// The bars keep neighbouring fields apart; without them "ab" and "c" would give the same words as
// "a" and "bc".
std::string seat_words(const SeatIdentity& w) {
    return w.name + "|" + w.avatar + "|" + w.frame + "|" + w.photo + "|" + w.plate + "|" +
           (w.patron ? "p" : "");
}

// One key serves both cards, so a change on either side bakes both again. The entrance and pop
// values are in it, which means a new bake for each step of those movements.
std::string cards_key(const HudFrame& h, float appear) {
    const HudHost& g = *h.game;
    const CarromEngine::MatchState& s = *g.state();
    const int own = g.my_team();
    const Rect2 l = h.card_rect(0), r = h.card_rect(1);
    std::string words = h.ui.screen_name == "over" ? "over|" : "|";
    words += g.side_note(own) + "|" + g.their_name() + "|" + their_note(h, 1 - own) + "|" + s.queen.state +
             "|" + seat_words(g.who_of(own)) + "|" + seat_words(g.who_of(1 - own)) + "|" + g.seat_name(own);
    for (char k : {'w', 'b', 'q'})
        for (const std::string& c : g.coin_colors(k)) words += "|" + c;
    return cache_key({appear,
                      double(own),
                      double(g.active_side()),
                      g.clock_left() >= 0 ? 1.0 : 0.0,
                      double(h.shown[0]),
                      double(h.shown[1]),
                      h.pop[0],
                      h.pop[1],
                      g.is_freestyle() ? 1.0 : 0.0,
                      double(g.score_of(0)),
                      double(g.score_of(1)),
                      double(g.per()),
                      double(s.queen.by),
                      g.is_bot() ? 1.0 : 0.0,
                      l.pos.x,
                      l.pos.y,
                      l.size.x,
                      l.size.y,
                      r.pos.x,
                      r.pos.y,
                      r.size.x,
                      r.size.y,
                      h.ui.screen.x,
                      h.ui.screen.y,
                      h.ui.xf_s,
                      g.watching() ? 1.0 : 0.0,
                      double(g.my_aids()),
                      double(g.their_aids())},
                     words);
}
}  // namespace

const CardGeom& card_geom(bool compact) {
    return compact ? COMPACT : REGULAR;
}

// Gives the resting place, without the entrance shift; callers that draw during the entrance add
// the shift themselves.
Vec2 card_ac(const HudFrame& h, int card_i) {
    return pb_pt(h.card_rect(card_i), card_geom(h.play_lay.compact).ac, card_i == 1);
}

std::string card_figure(const HudFrame& h, int side) {
    if (h.game->is_freestyle()) return num(h.game->score_of(side));
    // Counts down from the shown tally, not up: 9 per side with 4 shown gives "5", and a tally
    // past the total stays at "0".
    return std::to_string(std::max(0, h.game->per() - h.shown[side & 1]));
}

std::string their_note(const HudFrame& h, int side) {
    const std::int64_t gone = h.game->rival_gone_ms();
    if (gone < 0) return h.game->side_note(side);
    // Whole seconds are dropped from 60, so 12500 ms away reads "48 s"; after a minute it stays at
    // "0 s".
    return "Reconnecting… " + std::to_string(std::max<std::int64_t>(0, 60 - gone / 1000)) + " s";
}

std::string_view aid_pic(int bit) {
    return bit == 1 ? "aim_guided" : bit == 2 ? "contact_ring" : "precision";
}

void draw_cards_now(HudFrame& h, float appear) {
    Ui& ui = h.ui;
    HudHost& g = *h.game;
    if (ui.screen_name == "replay") return;
    if (ui.screen_name == "play") {
        // The right card takes taps only at a live table or against a bot. The areas lie at the
        // cards' resting places, even while the cards are still sliding in.
        if (g.live())
            add_area(ui, h.card_rect(1), "ui:player-table", false);
        else if (g.is_bot())
            add_area(ui, h.card_rect(1), "ui:player-bot", false);
        if (!g.watching()) add_area(ui, h.card_rect(0), "ui:player-me", false);
    }
    const std::string key = cards_key(h, appear);
    // The cards start 60 above their place at appear 0 and reach it at 1.
    const Vec2 off{0, -60 * (1 - appear)};
    for (int i = 0; i < 2; ++i) {
        const CardArgs a = card_args(h, i, off);
        const bool on = a.side == g.active_side() || ui.screen_name == "over";
        // The layers share a key, so their names must differ. The waiting side is faded by the
        // layer's tint, which dims the finished card as a whole.
        layer(ui, i == 0 ? "card_l" : "card_r", card_room(h.card_rect(i)), key,
              [&h, a] {
                  card(h, a);
                  if (a.mirror && h.game->is_bot() && h.online()) {
                      const float R = card_geom(h.play_lay.compact).r;
                      // card_ac leaves the shift out, so it is added here; otherwise the mark
                      // would stand still while its card slides in.
                      h.online()->chip_mark(card_ac(h, 1) + a.off + Vec2{40, 38} * (R / 50), 15 * R / 50);
                  }
              },
              {}, {1, 1, 1, on ? 1 : WAITING_A});
    }
    draw_middle(h, appear);
    if (ui.screen_name != "over") {
        const int active = g.active_side();
        const int card_i = active == g.my_team() ? 0 : 1;
        // Drawn after the layers so that it lies over the card, and with the same shift so that it
        // follows the entrance.
        card_clock(h, card_ac(h, card_i) + off, card_geom(h.play_lay.compact).r);
    }
}

void aid_glyph(Ui& ui, Vec2 c, int bit, float k, Color col) {
    if (!ui.cv) return;
    constexpr float TAU = 6.2831853f;
    if (bit == 1) {
        // Four dots climb to the right, from (-9, 7) to (3.6, -5.6) in steps of 4.2, and lead up
        // to the ring drawn next.
        for (int i = 0; i < 4; ++i)
            fill_disc(ui, c + Vec2{-9 + 4.2f * float(i), 7 - 4.2f * float(i)} * k, 1.6f * k, col);
        ui.cv->draw_arc(c + Vec2{7.5f, -7.5f} * k, 4.6f * k, 0, TAU, 24, col, 1.8f * k);
        ui.cv->draw_line(c + Vec2{10.8f, -10.8f} * k, c + Vec2{14, -14} * k, col, 1.8f * k);
    } else if (bit == 2) {
        ui.cv->draw_arc(c + Vec2{-3.5f, 2} * k, 7 * k, 0, TAU, 28, col, 1.8f * k);
        fill_disc(ui, c + Vec2{7, -5} * k, 4.2f * k, col);
    } else {
        ui.cv->draw_arc(c, 9 * k, 0, TAU, 32, col, 1.8f * k);
        for (int q = 0; q < 4; ++q) {
            const Vec2 d{std::cos(float(q) * TAU / 4), std::sin(float(q) * TAU / 4)};
            // The four ticks run inwards from the ring, from radius 9 to 6; the hand drawn after
            // them is 7 long and points up and to the right.
            ui.cv->draw_line(c + d * 6 * k, c + d * 9 * k, col, 1.6f * k);
        }
        ui.cv->draw_line(c, c + Vec2{std::cos(-0.9f), std::sin(-0.9f)} * 7 * k, col, 1.8f * k);
    }
}

}  // namespace hud
