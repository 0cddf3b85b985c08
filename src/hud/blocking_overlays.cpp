// The two overlays that cover every screen and take every tap: "Playing elsewhere" while the
// account plays on another device, and the update gate while the server refuses this build. They
// are drawn whatever the match state, since they swallow every touch while up.
#include <algorithm>
#include <cmath>

#include "hud/kit/controls.h"
#include "hud/kit/frames.h"
#include "hud/kit/palette.h"
#include "hud/kit/pictures.h"
#include "hud/kit/shapes.h"
#include "hud/kit/springs.h"
#include "hud/kit/surfaces.h"
#include "hud/kit/text.h"
#include "hud/kit/transform.h"
#include "hud/match_painters.h"

namespace hud {

namespace {
// Paints two full-screen cards, each with its own condition: a device name from the host, or the
// h.gate flag. While its condition fails, a painter zeroes its fade and returns false. Otherwise
// it calls blocking_card first, which lays the veil and sets the transform, then paints in the
// card's units, adds its buttons, closes with modal_end and returns true, so the caller knows that
// the overlay is up.
constexpr Color PANEL = hex(0x0C2C27);

// The shared frame: the fade grows a thirtieth a drawing; returns the card's rectangle in the card's
// units. The frame drops every area registered before it.
Rect2 blocking_card(HudFrame& h, double& fade, float veil, float hgt) {
    Ui& ui = h.ui;
    // The step is per drawing, not per second, so the full fade takes 30 drawings at whatever rate
    // they come. The caller owns the counter and resets it.
    fade = std::min(1.0, fade + 1.0 / 30);
    const float k = float(cubic_out(fade));
    ui.card_screen = {{0, 0}, ui.screen};
    // The veil goes down before the card's transform is set, because it is measured in screen
    // units and has to reach the edges.
    ui.cv->draw_rect({{0, 0}, ui.screen}, {0.02f, 0.1f, 0.09f, veil * k});
    // The card keeps 40 units free across and 80 down, and is never scaled above 1.3: one 800 high
    // on a screen 880 high gets at most 1. The last factor lets it swell from 0.94 to full size
    // during the fade.
    const float s =
        std::min({1.3f, (ui.screen.x - 40) / CARD_W, (ui.screen.y - 80) / hgt}) * (0.94f + 0.06f * k);
    ui.xf_c = ui.screen * 0.5f + Vec2{0, 40 * (1 - k)};
    ui.xf_s = s;
    xform(ui, ui.xf_c, 0, {s, s});
    // The origin is the card's centre, so callers use x = 0 for the middle and count down from
    // r.pos.y.
    const Rect2 r{{-CARD_W / 2, -hgt / 2}, {CARD_W, hgt}};
    board_card(ui, r);
    return r;
}

void centre_text(Ui& ui, Face f, float y, std::string_view s, int size, Color c, float w = CARD_W) {
    text(ui, f, {-w / 2, y}, s, size, c, Align::CENTER, w);
}

std::string capital(std::string s) {
    // Only a leading "your" is raised, as in "your phone" to "Your phone"; another device name
    // keeps its own spelling.
    if (s.starts_with("your")) s[0] = 'Y';
    return s;
}
}  // namespace

bool draw_elsewhere(HudFrame& h) {
    Ui& ui = h.ui;
    const std::string by = h.game ? h.game->blocked_by() : std::string();
    // The canvas is tested here because blocking_card draws on it directly. Zeroing the fade makes
    // the next showing start from the beginning.
    if (by.empty() || !ui.cv) {
        h.else_t = 0;
        return false;
    }
    const bool web = h.game->web_build();
    // The web card has no close button, so its last line sits at 660 instead of 730; the 70 less
    // in height keeps the same space under it.
    const Rect2 r = blocking_card(h, h.else_t, 0.9f, web ? 730 : 800);
    const float top = r.pos.y;
    centre_text(ui, Face::SERIF, top + 100, "Playing elsewhere", 58, BRASS);
    centre_text(ui, Face::SANS, top + 152, "One device plays at a time. Everything you did here is saved.",
                23, at(CREAM, 0.8f), 740);
    const Rect2 panel{{-370, top + 190}, {740, 150}};
    felt(ui, panel, 28, PANEL, 0.4f);
    const Vec2 ic{panel.pos.x + 80, panel.pos.y + 75};
    glow(ui, ic, {200, 200}, {1, 0.8f, 0.45f, 0.25f});
    if (!ico(ui, ic, "phone", 112)) lock(ui, ic, 40, CREAM);
    text(ui, Face::CAPS, {panel.pos.x + 160, panel.pos.y + 48}, "NOW PLAYING ON", 16, at(BRASS, 0.75f));
    const std::string shown = capital(by);
    // The text starts 160 into a panel 740 wide, so a limit of 500 leaves 80 free on the right for
    // the dot.
    text(ui, Face::SANS_BOLD, {panel.pos.x + 160, panel.pos.y + 96}, shown,
         fit(ui, Face::SANS_BOLD, shown, 36, 500), CREAM);
    text(ui, Face::SANS, {panel.pos.x + 160, panel.pos.y + 130}, "This device is paused", 21,
         at(MUTED, 0.8f));
    const Vec2 dot{panel.end().x - 30, panel.pos.y + 30};
    glow(ui, dot, Vec2{60, 60} * float(1.1 + 0.2 * std::sin(3 * ui.art_t)), hex(0x5FD0B8, 0.35f));
    fill_disc(ui, dot, 9, hex(0x5FD0B8));
    modal_button(ui, {{-250, top + 400}, {500, 100}}, "ui:play-here", "Play here", true);
    centre_text(ui, Face::SANS, top + 548, "Takes it back from " + by + ".", 21, at(MUTED, 0.8f));
    if (!web) {
        modal_button(ui, {{-200, top + 600}, {400, 88}}, "ui:quit-here", "Close the game", false);
        centre_text(ui, Face::SANS, top + 730, "Keeps playing on " + by + ".", 21, at(MUTED, 0.8f));
    } else {
        centre_text(ui, Face::SANS, top + 660, "Or close this tab.", 21, at(MUTED, 0.8f));
    }
    modal_end(ui);
    return true;
}

bool draw_gate(HudFrame& h) {
    Ui& ui = h.ui;
    if (!h.gate || !ui.cv) {
        h.gate_t = 0;
        return false;
    }
    // The gate can show without a game, so each use of the host is guarded; with none, both flags
    // are false and the phone wording is used.
    const bool web = h.game && h.game->web_build();
    const bool iphone = h.game && h.game->iphone();
    const float hgt = 900;
    const Rect2 r = blocking_card(h, h.gate_t, 0.94f, hgt);
    const float top = r.pos.y;
    const Vec2 med{0, top + 116};
    glow(ui, med, {230, 230}, {1, 0.8f, 0.45f, 0.35f});
    fill_disc(ui, med, 66, hex(0x0E2A26));
    ui.cv->draw_arc(med, 65, 0, 6.2831853f, 48, BRASS, 3);
    if (!ico(ui, med, "update", 104)) {
        ui.cv->draw_arc(med, 30, -2.6f, 2.2f, 28, ICON_GOLD, 6);
        ui.cv->draw_colored_polygon({med + Vec2{-34, -26}, med + Vec2{-10, -30}, med + Vec2{-30, -4}},
                                    ICON_GOLD);
    }
    centre_text(ui, Face::SERIF, top + 262, "Update Strikora", 58, BRASS);
    centre_text(ui, Face::SANS_BOLD, top + 316, "to keep playing online", 32, CREAM);
    const Rect2 panel{{-370, top + 356}, {740, 160}};
    felt(ui, panel, 28, PANEL, 0.4f);
    const Vec2 ic{panel.pos.x + 80, panel.pos.y + 80};
    if (!ico(ui, ic, "phone", 104)) lock(ui, ic, 40, CREAM);
    text(ui, Face::CAPS, {panel.pos.x + 160, panel.pos.y + 40}, "YOUR PROGRESS IS SAFE", 16,
         at(BRASS, 0.75f));
    const std::string where = web ? "browser" : "phone";
    const std::string lines[] = {"Everything stays on this " + where + ". Play Orbel players",
                                 "offline now; it joins your account once you update."};
    for (int i = 0; i < 2; ++i)
        text(ui, Face::SANS, {panel.pos.x + 160, panel.pos.y + 82 + 32 * float(i)}, lines[i],
             fit(ui, Face::SANS, lines[i], 22, 554), CREAM);
    // iPhone is tested before web, here and for the buttons below, so a host that reports both
    // gets the reinstall text and the offline button alone.
    const std::string how = iphone ? "Reinstall Strikora from its newest build to play online."
                            : web  ? "Reload this page for the newest game."
                                   : "The newest version installs over this one.";
    centre_text(ui, Face::SANS, top + 566, how, 22, at(MUTED, 0.85f));
    if (iphone) {
        modal_button(ui, {{-250, top + 610}, {500, 100}}, "ui:gate-offline", "Play offline", true);
    } else {
        modal_button(ui, {{-250, top + 610}, {500, 100}}, "ui:gate-get", web ? "Reload" : "Get the update",
                     true);
        modal_button(ui, {{-200, top + 734}, {400, 84}}, "ui:gate-offline", "Play offline", false);
    }
    if (h.game) {
        std::string foot =
            "You have " + h.game->app_version() + ", build " + std::to_string(h.game->build_code());
        // A minimum of 0 or less adds nothing; with build 120 and a minimum of 130 the line ends
        // "build 120 · online needs build 130 or newer".
        if (h.game->outdated_min() > 0)
            foot += " · online needs build " + std::to_string(h.game->outdated_min()) + " or newer";
        centre_text(ui, Face::SANS, top + hgt - 26, foot, 19, at(MUTED, 0.6f));
    }
    modal_end(ui);
    return true;
}

}  // namespace hud
