/*
 * Draws the tappable controls of the HUD and registers the areas where they take a tap. A control
 * adds its area first and paints afterwards, so touch routing works even when there is no canvas
 * or the control is culled. Filled buttons all end in tile, which picks a colour scheme from the
 * felt and leaves its label colour in ui.pill_text, where on_gold and pill_word read it. Press
 * depth comes from ui.press, while sliding parts read their place from ui.knobs and leave their
 * goal in ui.knob_to.
 */
#include "hud/kit/controls.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "hud/kit/numbers.h"
#include "hud/kit/palette.h"
#include "hud/kit/pictures.h"
#include "hud/kit/shapes.h"
#include "hud/kit/surfaces.h"
#include "hud/kit/text.h"
#include "hud/kit/transform.h"

namespace hud {

namespace {
constexpr float PI = 3.14159265358979f;

struct IconRow {
    std::string_view icon;
    std::initializer_list<std::string_view> labels;
};

// Labels are matched by their exact text, so rewording a button without changing its row here
// makes it lose its icon. A label listed twice would take the earlier row.
const IconRow BTN_ICONS[] = {
    {"play", {"Play", "Resume", "Next", "Play here", "Enter", "Tap again to pay"}},
    {"done",
     {"Done", "Save", "OK", "Latest version  \u00b7  check again", "Combine both", "Keep my account",
      "Got it"}},
    {"back", {"Back"}},
    {"close", {"Later", "Close", "Cancel", "Not now", "Close the game"}},
    {"join_table", {"Join"}},
    {"send", {"Send code", "Share ID", "Invite"}},
    {"add_buddy", {"Add", "Add a buddy"}},
    {"rematch", {"Rematch", "Win it back", "Play again"}},
    {"restart", {"Restart", "Couldn't check  \u00b7  try again", "Try again"}},
    {"home", {"Home"}},
    {"standings", {"Standings"}},
    {"info", {"How points work", "How to earn", "How to play"}},
    {"connect", {"Connect"}},
    {"gift_code", {"Gift code", "Redeem"}},
    {"redeemed", {"Redeemed"}},
    {"gift_make", {"Make a gift", "Make the code"}},
    {"edit", {"Edit profile", "Change"}},
    {"copy", {"Copy"}},
    {"show_online", {"Show"}},
    {"sign_out", {"Sign out"}},
    {"pins", {"All pins"}},
    {"update", {"Check for updates"}},
    {"stats", {"All stats"}},
    {"delete", {"Remove", "Delete it"}},
    {"sync", {"Sync"}},
    {"leave", {"Leave", "Leave the game", "Tap again to leave"}},
    {"share", {"Share"}},
    {"practice", {"Practice"}},
    {"tune", {"Tune"}},
    {"settings", {"Settings"}},
    {"phone", {"Keep this phone's"}},
    {"sign_in", {"Keep the account's"}},
    {"tab_venues", {"View the venue"}},
    {"collection", {"Collection"}},
    {"bazaar", {"Bazaar"}},
    {"gift", {"Open today's gift"}},
    {"chest", {"Open the chest"}},
};


// The fee group of a tile: a gap, a gold coin, the figure.
float fee_width(Ui& ui, const std::string& fee, float fs) {
    // These are the same steps tile takes when it draws the group: 22 of gap, 0.9 fs for a coin
    // 0.84 fs wide, then the figure. Change both together or the group is no longer centred.
    return 22 + 0.9f * fs + float(ui.fonts.width(Face::SANS_HEAVY, fee, fs));
}
}  // namespace

// The red test runs first, so a felt whose red and blue both lead green turns gold. A felt of 0.5,
// 0.3, 0.6 has red ahead by 0.2 and gets gold although blue leads by 0.3. A felt that passes
// neither test gets the green scheme.
Scheme pill(Color felt) {
    if (felt == FELT_ROYAL || felt.r - felt.g > 0.15f)
        return {hex(0xFFE89B), hex(0xF6B630), hex(0xDF8C1A), hex(0x99590F), hex(0x7A4508), hex(0x7A4208)};
    if (felt.b - felt.g > 0.05f)
        return {hex(0x86B6F2), hex(0x3E74C4), hex(0x2B559C), hex(0x183262), hex(0x142A55), hex(0x163066)};
    return {hex(0x63D5C0), hex(0x26A28E), hex(0x167C6B), hex(0x0B4A41), hex(0x08423A), hex(0x0A4A40)};
}

bool on_gold(const Ui& ui) {
    // Compares with the label colour of pill's gold scheme, so the two constants must stay equal.
    // The answer is about the last tile that was painted, as a culled one leaves pill_text alone.
    return ui.pill_text == hex(0x7A4208);
}

std::string_view btn_icon(std::string_view label) {
    for (const IconRow& row : BTN_ICONS)
        for (std::string_view l : row.labels)
            if (l == label) return row.icon;
    return {};
}

void add_area(Ui& ui, Rect2 r, std::string_view name, bool modal) {
    // A control without a name is painted but takes no taps.
    if (!name.empty()) ui.buttons.push_back({r, std::string(name), modal, false});
}

double depth(const Ui& ui, std::string_view name) {
    if (name.empty()) return 0.0;
    // A control with no press record rests at 0. The clamp keeps a tile's body from travelling
    // past its lip.
    auto it = ui.press.find(name);
    return it == ui.press.end() ? 0.0 : std::clamp(it->second.depth, 0.0, 1.0);
}

void tile(Ui& ui, Rect2 r, std::string_view name, std::string_view label, Color felt, int size,
          std::string_view sub, bool modal, float lit) {
    add_area(ui, r, name, modal);
    // The fee belongs to this tile whether or not it shows an icon or is culled.
    const std::int64_t fee = ui.tile_fee;
    ui.tile_fee = 0;
    if (!ui.cv || off(ui, r.grow(30))) return;
    const float dd = float(depth(ui, name));
    const Scheme sc = pill(felt);
    ui.pill_text = sc.label;
    // The lip is the strip that shows under the body. For a tile 100 high it is 8, the body is 92
    // high, and at depth 1 the body has moved down by 8 and covers the lip completely.
    const float lip = std::min(8.0f, 0.09f * r.size.y);
    const Rect2 body{{r.pos.x, r.pos.y + lip * dd}, {r.size.x, r.size.y - lip}};
    const float rad = std::min(body.size.y / 2, 44.0f);
    // The shadow weakens from 0.9 at rest to 0.3 when fully pressed, as if the tile came closer to
    // the table.
    cast(ui, body, rad, 0.9f - 0.6f * dd);
    if (lit > 0)
        glow(ui, body.pos + body.size * 0.5f, {1.15f * body.size.x, 1.6f * body.size.y},
             sc.middle.with_alpha(0.18f * lit));
    ui.cv->draw_style_box(box(ui, "tile-lip", sc.lip, render::TRANSPARENT, 0, rad),
                          {{r.pos.x, r.pos.y + lip}, body.size});
    const Color g[] = {sc.top, sc.middle, sc.bottom};
    const float ga[] = {0, 0.5f, 1};
    vgrad(ui, body, rad, g, ga);
    const Rect2 sheen{{body.pos.x + 0.45f * rad, body.pos.y + 3},
                      {body.size.x - 0.9f * rad, 0.44f * body.size.y}};
    const Color sg[] = {{1, 1, 1, 0.34f}, {1, 1, 1, 0.04f}};
    const float sa[] = {0, 1};
    vgrad(ui, sheen, 0.6f * rad, sg, sa);
    ui.cv->draw_style_box(box(ui, "tile-edge", render::TRANSPARENT, sc.outline, 2, rad), body);

    const Rect2 area{{body.pos.x + 10, body.pos.y + 10}, {body.size.x - 20, body.size.y - 20}};
    const float mid = area.pos.y + area.size.y / 2;
    const bool has_sub = !sub.empty();
    const std::string_view icon = btn_icon(label);
    // The area is the body less 20, so an icon needs a body at least 66 high. When the picture is
    // missing the label gets the icon's room as well.
    const bool with_icon = !icon.empty() && area.size.y >= 46 && art(ui, "icons", icon).valid();
    // The height limits the letters before the width does. In a tile 100 high the area is 72, so a
    // size of 40 stays 40 without a sub line and drops to 30 with one.
    const float cap = std::min(float(size), float(int(area.size.y * (has_sub ? 0.42f : 0.62f))));
    const std::string fee_text = fee > 0 ? num(fee) : std::string();
    float icon_s = 0, ls = 0;
    if (with_icon) {
        icon_s = std::min(area.size.y - 16, 1.25f * float(size));
        ls = float(fit(ui, Face::SANS_HEAVY, label, int(cap), area.size.x - 44 - icon_s));
    } else {
        ls = float(fit(ui, Face::SANS_HEAVY, label, int(cap), area.size.x - 24));
    }
    const float fs = 0.8f * ls;
    const float lw = float(ui.fonts.width(Face::SANS_HEAVY, label, ls));
    // Icon, label and fee are measured as one group and centred together, so x must advance below
    // by exactly the widths summed here.
    const float group = (with_icon ? icon_s + 22 : 0) + lw + (fee > 0 ? fee_width(ui, fee_text, fs) : 0);
    float x = area.pos.x + (area.size.x - group) / 2;
    // A baseline 0.36 of the letter size below the middle centres the capitals. A sub line needs
    // space underneath, so the label rises: at size 30 its baseline is 3.6 below the middle and
    // the sub line's is 23.4 below.
    const float base = mid + (has_sub ? 0.12f : 0.36f) * ls;
    if (with_icon) {
        ico(ui, {x + icon_s / 2, mid}, icon, icon_s);
        x += icon_s + 22;
    }
    pill_word(ui, Face::SANS_HEAVY, {x, base}, label, ls, render::Align::LEFT, -1);
    x += lw;
    if (fee > 0) {
        x += 22;
        gold_coin(ui, {x + 0.42f * fs, mid}, 0.42f * fs, 0);
        x += 0.9f * fs;
        text_at(ui, Face::SANS_HEAVY, {x, mid + 0.36f * fs}, fee_text, fs,
                on_gold(ui) ? GOLD_INK : hex(0xFFE7A8));
    }
    if (has_sub) {
        const Color sc_col = on_gold(ui) ? at(GOLD_INK, 0.85f) : sc.label.with_alpha(0.9f);
        text_at(ui, Face::CAPS, {area.pos.x, base + 0.66f * ls}, upper(sub), 0.38f * ls, sc_col,
                render::Align::CENTER, area.size.x);
    }
}

void pill_word(Ui& ui, Face font, Vec2 pos, std::string_view s, float size, render::Align align,
               float width) {
    // Gold takes dark ink over a light copy set slightly lower, which makes the letters look
    // engraved. The other schemes stack three passes that must keep their order: a lowered rim as
    // shadow, a rim in the scheme's colour, and the white letters on top.
    if (on_gold(ui)) {
        text_at(ui, font, pos + Vec2{0, std::max(1.0f, 0.045f * size)}, s, size, {1, 0.96f, 0.82f, 0.5f},
                align, width);
        text_at(ui, font, pos, s, size, GOLD_INK, align, width);
        return;
    }
    text_at(ui, font, pos + Vec2{0, std::max(2.0f, 0.07f * size)}, s, size, ui.pill_text.with_alpha(0.85f),
            align, width, std::max(3, int(0.16f * size)));
    text_at(ui, font, pos, s, size, ui.pill_text, align, width, std::max(3, int(0.14f * size)));
    text_at(ui, font, pos, s, size, render::WHITE, align, width);
}

void brass(Ui& ui, Rect2 r, std::string_view name, std::string_view label, std::string_view sub, bool hero,
           int size, bool modal) {
    float b = 0;
    if (hero) {
        // b swings between 0 and 1, once in about 3.6 of art_t. It drives both glows here and goes
        // to tile as lit, so all three glows breathe in step; a plain button passes 0 and gets
        // none.
        b = 0.5f + 0.5f * std::sin(1.75f * float(ui.art_t));
        const Vec2 c = r.pos + r.size * 0.5f;
        glow(ui, c, {1.25f * r.size.x, 2.4f * r.size.y}, {1, 0.55f, 0.45f, 0.1f + 0.08f * b});
        glow(ui, c, {1.05f * r.size.x, 1.5f * r.size.y}, {1, 0.85f, 0.6f, 0.1f + 0.06f * b});
    }
    tile(ui, r, name, label, FELT_ROYAL, size, sub, modal, hero ? b : 0);
}

void button(Ui& ui, Rect2 r, std::string_view name, std::string_view label, bool primary, int size) {
    if (primary)
        brass(ui, r, name, label, {}, false, size);
    else
        glass_button(ui, r, name, label, size);
}

void chip(Ui& ui, Rect2 r, std::string_view name, std::string_view label, bool on, int size) {
    if (on)
        tile(ui, r, name, label, FELT_ROYAL, size);
    else
        ghost(ui, r, name, label, size);
}

void ghost(Ui& ui, Rect2 r, std::string_view name, std::string_view label, int size, bool modal) {
    add_area(ui, r, name, modal);
    if (!ui.cv || off(ui, r.grow(30))) return;
    float d = float(depth(ui, name));
    // A held control shows at least 0.6 at once, even while its press record is still low. The
    // name test keeps unnamed controls from counting as held when ui.down is empty too.
    if (!name.empty() && ui.down == name) d = std::max(d, 0.6f);
    const Vec2 c = r.pos + r.size * 0.5f + Vec2{0, 2 * d};
    if (d > 0.01f) glow(ui, c, {0.9f * r.size.x, 1.3f * r.size.y}, {1, 0.85f, 0.55f, 0.16f * d});
    const float icon_s = std::clamp(0.6f * r.size.y, 30.0f, 54.0f);
    const std::string_view icon = btn_icon(label);
    const bool with_icon = !icon.empty() && art(ui, "icons", icon).valid();
    // The label gives way to the icon: 16 of margin, plus the icon and a gap of 14. In a row 80
    // high the icon is 48 and the letters are at most 40.
    const float room = r.size.x - 16 - (with_icon ? icon_s + 14 : 0);
    const float ls =
        float(fit(ui, Face::SANS_BOLD, label, int(std::min(float(size), 0.5f * r.size.y)), room));
    const float lw = float(ui.fonts.width(Face::SANS_BOLD, label, ls));
    float x = c.x - (lw + (with_icon ? icon_s + 14 : 0)) / 2;
    if (with_icon) {
        ico(ui, {x + icon_s / 2, c.y}, icon, icon_s * (1 - 0.06f * d));
        x += icon_s + 14;
    }
    const float base = c.y + 0.36f * ls;
    text_at(ui, Face::SANS_BOLD, {x, base + 2}, label, ls, {0, 0, 0, 0.45f});
    text_at(ui, Face::SANS_BOLD, {x, base}, label, ls, mix(hex(0xF3D58A), hex(0xFFF4DA), d));
}

void icon_tap(Ui& ui, Vec2 c, std::string_view name, std::string_view pic, float size, bool modal,
              bool busy) {
    // The tap square never gets smaller than 76, however small the picture: size 40 gives 76 and
    // size 60 gives 86.
    const float side = std::max(size + 26, 76.0f);
    add_area(ui, {c - Vec2{side, side} * 0.5f, {side, side}}, name, modal);
    if (!ui.cv || off(ui, {c - Vec2{side, side}, {2 * side, 2 * side}})) return;
    float d = float(depth(ui, name));
    if (!name.empty() && ui.down == name) d = std::max(d, 0.6f);
    if (d > 0) glow(ui, c, {2 * size, 2 * size}, {1, 0.85f, 0.55f, 0.2f * d});
    // While busy the picture pulses between 0.1 and 0.8 opacity instead of standing at full.
    const float a = busy ? 0.45f + 0.35f * std::sin(6 * float(ui.art_t)) : 1.0f;
    ico(ui, c + Vec2{0, 2 * d}, pic, size * (1 - 0.08f * d), a);
}

void icon_button(Ui& ui, Vec2 c, std::string_view name, std::string_view icon) {
    add_area(ui, {c - Vec2{36, 36}, {72, 72}}, name, false);
    if (!ui.cv) return;
    disc(ui, c, 34, !name.empty() && ui.down == name);
    if (icon != "react") return;
    ui.cv->draw_arc(c, 15, 0, 2 * PI, 32, ICON_GOLD, 2.5f);
    fill_disc(ui, c + Vec2{-5.5f, -4}, 2.2f, ICON_GOLD);
    fill_disc(ui, c + Vec2{5.5f, -4}, 2.2f, ICON_GOLD);
    // With y pointing down these angles trace the lower part of the circle, which makes the smile.
    ui.cv->draw_arc(c + Vec2{0, 1}, 8, 0.35f, PI - 0.35f, 16, ICON_GOLD, 2.2f);
}

double knob(Ui& ui, std::string_view key, double target) {
    auto it = ui.knobs.find(key);
    // A key seen for the first time, or any key in the first 0.05 s of a screen, jumps to its
    // target, so an opening screen shows its switches already in place.
    if (it == ui.knobs.end() || ui.screen_t < 0.05) {
        ui.knobs[std::string(key)] = target;
        it = ui.knobs.find(key);
    }
    // Only the goal is recorded; the value returned is the place to draw now and may lag behind
    // it. Controls that share a key would share one position.
    ui.knob_to[std::string(key)] = target;
    return it->second;
}

void toggle_switch(Ui& ui, Rect2 r, std::string_view key, bool on) {
    // Read before the canvas test, so the goal is recorded even when nothing is painted.
    const float pos = float(knob(ui, key, on ? 1.0 : 0.0));
    if (!ui.cv) return;
    const float h = r.size.y;
    ui.cv->draw_style_box(box(ui, "switch", {0, 0.08f, 0.07f, 0.55f}, hex(0xE9C467, 0.8f), 2, h / 2), r);
    const Rect2 in = r.grow(-3);
    if (pos > 0.01f) {
        // The fill grows from a circle to the whole groove and keeps its end 3 past the knob. For
        // a switch of 100 x 56 the groove is 94 x 50, so at half way the fill is 72 wide and the
        // knob, of radius 22, is centred at 47.
        const Rect2 fill{in.pos, {in.size.y + (in.size.x - in.size.y) * pos, in.size.y}};
        const Color g[] = {hex(0xFFE89B), hex(0xF6B630), hex(0xDF8C1A)};
        const float ga[] = {0, 0.5f, 1};
        vgrad(ui, fill, in.size.y / 2, g, ga, pos);
    }
    const float kr = in.size.y / 2 - 3;
    const float x0 = in.pos.x + 3 + kr, x1 = in.end().x - 3 - kr;
    const Vec2 kc{x0 + (x1 - x0) * pos, in.pos.y + in.size.y / 2};
    fill_disc(ui, kc + Vec2{0, 3}, kr, {0, 0, 0, 0.45f});
    orbel(ui, kc, kr, 0.3f * pos);
    ui.cv->draw_arc(kc, kr, 0, 2 * PI, 24, hex(0xB8893A, 0.9f), 1.5f);
}

void segment(Ui& ui, Rect2 r, std::string_view key, const std::vector<SegmentOption>& options, int at_i) {
    // The cell width below divides by the number of options.
    if (options.empty()) return;
    // Rows of 70 or more are all drawn 76 high about the same middle: one 100 high starts 12
    // lower, one 70 high starts 3 higher.
    if (r.size.y >= 70) r = {{r.pos.x, r.pos.y + (r.size.y - 76) / 2}, {r.size.x, 76}};
    // The position counts in cells and is fractional while the puck slides, so 1.5 lies half way
    // between the second and third options.
    const float pos = float(knob(ui, key, at_i));
    const float h = r.size.y;
    wood(ui, r, h / 2);
    const Rect2 groove = r.grow(-6);
    const Color g[] = {{0.02f, 0.01f, 0, 0.95f}, {0.08f, 0.05f, 0.03f, 0.9f}};
    const float ga[] = {0, 1};
    vgrad(ui, groove, groove.size.y / 2, g, ga);
    grain(ui, groove, groove.size.y / 2, 0.08f);
    const float cell = groove.size.x / float(options.size());
    const Rect2 puck{{groove.pos.x + pos * cell + 2, groove.pos.y + 2}, {cell - 4, groove.size.y - 4}};
    if (ui.cv) {
        ui.cv->draw_style_box(box(ui, "puck-shadow", render::TRANSPARENT, render::TRANSPARENT, 0,
                                  puck.size.y / 2, {0, 0, 0, 0.6f}, 6),
                              puck);
        const Color pc[] = {hex(0xF6E2A6), hex(0xD9B565), hex(0xA07A33)};
        const float pa[] = {0, 0.5f, 1};
        vgrad(ui, puck, puck.size.y / 2, pc, pa);
        ui.cv->draw_style_box(
            box(ui, "puck-rim", render::TRANSPARENT, hex(0xFFF0C8, 0.55f), 1, puck.size.y / 2), puck);
    }
    for (std::size_t i = 0; i < options.size(); ++i) {
        // Each option lights up as the puck covers it. At 0.25 the first is lit 0.75, the second
        // 0.25 and the rest not at all, so the colours cross over during the slide.
        const float lit = 1 - std::min(1.0f, std::abs(pos - float(i)));
        const Rect2 c{{groove.pos.x + cell * float(i), r.pos.y}, {cell, h}};
        const Vec2 mid = c.pos + c.size * 0.5f;
        // An option whose icon is unset or cannot be drawn falls back to its label.
        if (options[i].icon.empty() || !ico(ui, mid, options[i].icon, 0.95f * h, 1, 0.35f * (1 - lit))) {
            const int ls = int(std::clamp(0.36f * h, 18.0f, 28.0f));
            text(ui, Face::SANS_BOLD, {c.pos.x, mid.y + 0.36f * float(ls)}, options[i].label, ls,
                 mix(at(CREAM, 0.7f), hex(0x2E1E08), lit), render::Align::CENTER, c.size.x);
        }
        // The area spans the full cell and row height, not just the puck, so neighbouring options
        // leave no dead gap between them.
        add_area(ui, c, options[i].name, true);
    }
}

}  // namespace hud
