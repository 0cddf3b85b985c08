// The pause card over the table: resume, the two switches, and leaving, restarting or going home.
// At a live table it is the game menu and the match goes on behind it.
#include <algorithm>
#include <cmath>

#include "hud/kit/controls.h"
#include "hud/kit/frames.h"
#include "hud/kit/numbers.h"
#include "hud/kit/palette.h"
#include "hud/kit/pictures.h"
#include "hud/kit/shapes.h"
#include "hud/kit/surfaces.h"
#include "hud/kit/text.h"
#include "hud/match_painters.h"

namespace hud {

namespace {
// Draws the pause card in one of two layouts, picked by whether the table is live. Each layout
// opens with modal, measures its parts from the top of the rect it gets back, and ends with
// modal_end, so an added branch needs both calls. The switches and the leave button are shared,
// and the button's two-tap state is kept in the frame as the time of the first tap. MENU_ROWS_H
// goes into the card height and into what stands below the rows, so both move together.
constexpr float MENU_ROWS_H = 196;
constexpr Color WARN = hex(0xF08A7A);

// The key names the state a tap asks for, not the present one: "sound" while on gives "sound:off".
std::string flip(std::string_view key, bool on) {
    return std::string(key) + (on ? ":off" : ":on");
}

void menu_rows(HudFrame& h, float y) {
    Ui& ui = h.ui;
    HudHost& g = *h.game;
    struct Row {
        std::string_view icon, label, key;
        bool on;
    };
    // The sound row turns the host's flag round, since its switch is on when the game is not
    // muted.
    const Row rows[] = {{g.muted() ? "muted" : "sound", "Sound", "sound", !g.muted()},
                        {"precision", "Precision stage", "precise", g.precise_stage()}};
    for (int i = 0; i < 2; ++i) {
        const Row& row = rows[i];
        const Rect2 r{{-300, y + 92 * float(i)}, {600, 80}};
        const float mid = r.pos.y + r.size.y / 2;
        felt(ui, r, 22, hex(0x0C2C27));
        ico(ui, {r.pos.x + 46, mid}, row.icon, 50);
        text(ui, Face::SANS_BOLD, {r.pos.x + 88, mid + 10}, row.label, 28, CREAM);
        toggle_switch(ui, {{r.end().x - 28 - 104, mid - 22}, {104, 44}}, row.key, row.on);
        // The whole 600 by 80 row takes the tap, so a press on the label flips the switch too.
        add_area(ui, r, flip(row.key, row.on), true);
    }
}

// Leaving always takes two taps, the second within 4 s of the first.
void leave_button(HudFrame& h, Rect2 rr, std::string_view label) {
    // Nothing has to disarm the button: once LEAVE_ARMED_MS have passed the test fails and the
    // first-tap tile comes back by itself.
    const std::int64_t since = h.game->now_ms() - h.leave_armed;
    if (since < LEAVE_ARMED_MS) {
        modal_button(h.ui, rr, "leave", "Tap again to leave", true);
        h.again_card = true;
    } else {
        tile(h.ui, rr, "ui:leave-arm", label, FELT_NIGHT, 34, {}, true);
    }
}

void warning(HudFrame& h, float top) {
    Ui& ui = h.ui;
    HudHost& g = *h.game;
    // Both cards that warn put the button at top + 576, so this baseline at top + 548 stays 28
    // above it.
    const float y = top + MENU_ROWS_H + 352;
    // A stake goes before a gauntlet run. The caller checks that one of them holds, so the gold
    // line below is reached only with a stake.
    if (!g.staked() && g.gauntlet_on()) {
        text(ui, Face::SANS_BOLD, {-CARD_W / 2, y}, "Leaving ends your gauntlet run", 24, WARN, Align::CENTER,
             CARD_W);
        return;
    }
    const std::string line = "Leaving gives up your " + num(g.stake()) + " gold";
    const float tw = float(measure(ui, Face::SANS_BOLD, line, 24).x);
    // Centres coin, gap and words as one group on x = 0. With words 300 wide the group is 334, so
    // it starts at -167 and the words run from -133 to 167.
    const float x0 = -(24 + 10 + tw) / 2;
    gold_coin(ui, {x0 + 12, y - 9}, 12, 0);
    text(ui, Face::SANS_BOLD, {x0 + 34, y}, line, 24, WARN);
}
// The gear drawn where its picture is missing.
void gear(Ui& ui, Vec2 c, float size) {
    if (!ui.cv || art(ui, "icons", "settings").valid()) return;
    const float r = 0.3f * size;
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * 0.785398f;
        const Vec2 d{std::cos(a), std::sin(a)};
        ui.cv->draw_line(c + d * r, c + d * (r + 0.16f * size), ICON_GOLD, 0.14f * size);
    }
    fill_disc(ui, c, r + 1, ICON_GOLD);
    fill_disc(ui, c, 0.13f * size, hex(0x0E2A26));
}
}  // namespace

void draw_pause(HudFrame& h) {
    Ui& ui = h.ui;
    HudHost& g = *h.game;
    dim(ui, 0.62f * float(std::clamp(ui.screen_t / 0.2, 0.0, 1.0)));
    if (g.live()) {
        const Rect2 r = modal(ui, 560 + MENU_ROWS_H);
        const float top = r.pos.y;
        text(ui, Face::SERIF, {r.pos.x, top + 112}, "Game menu", 72, BRASS, Align::CENTER, CARD_W);
        text(ui, Face::SANS, {r.pos.x, top + 152}, "The game goes on", 22, at(MUTED, 0.7f * MUTED.a),
             Align::CENTER, CARD_W);
        brass(ui, {{-280, top + 180}, {560, 130}}, "resume", "Resume", {}, true, 48, true);
        menu_rows(h, top + 336);
        leave_button(h, {{-230, top + 336 + MENU_ROWS_H}, {460, 96}}, "Leave the game");
        text(ui, Face::SANS, {r.pos.x, r.end().y - 40}, "Leaving gives the game to " + g.their_name() + ".",
             23, at(MUTED, 0.6f * MUTED.a), Align::CENTER, CARD_W);
        modal_end(ui);
        return;
    }
    const bool at_risk = g.staked() || g.gauntlet_on();
    // The unstaked card is 56 taller because Restart and Home are stacked and end at top + 732,
    // while the staked card's one button ends at top + 672.
    const Rect2 r = modal(ui, (g.staked() ? 560 : 616) + MENU_ROWS_H);
    const float top = r.pos.y;
    text(ui, Face::SERIF, {r.pos.x, top + 112}, "Paused", 80, BRASS, Align::CENTER, CARD_W);
    gear(ui, {r.end().x - 70, top + 72}, 56);
    icon_tap(ui, {r.end().x - 70, top + 72}, "settings", "settings", 56, true);
    brass(ui, {{-280, top + 156}, {560, 136}}, "resume", "Resume", {}, true, 50, true);
    menu_rows(h, top + 312);
    if (at_risk) {
        warning(h, top);
        leave_button(h, {{-230, top + MENU_ROWS_H + 380}, {460, 96}}, "Leave");
    } else {
        tile(ui, {{-230, top + MENU_ROWS_H + 324}, {460, 96}}, "restart", "Restart", FELT_GREEN, 34, {},
             true);
        tile(ui, {{-230, top + MENU_ROWS_H + 440}, {460, 96}}, "home", "Home", FELT_NIGHT, 34, {}, true);
    }
    modal_end(ui);
}

}  // namespace hud
