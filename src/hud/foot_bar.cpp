// The foot of the match screen: the chat and menu buttons in the corners and, between them, the aid
// tray or, for a spectator and at a finished party table, the watch panel.
#include <algorithm>

#include "hud/kit/controls.h"
#include "hud/kit/palette.h"
#include "hud/kit/pictures.h"
#include "hud/kit/surfaces.h"
#include "hud/kit/text.h"
#include "hud/match_painters.h"

namespace hud {

namespace {
Rect2 rect(const ScreenRect& r) {
    return {{float(r.x), float(r.y)}, {float(r.w), float(r.h)}};
}
}  // namespace

// The corner buttons stay up in pause as well as play, while the middle of the foot shows in play
// alone; a replay gets neither.
void draw_bar(HudFrame& h, float appear) {
    HudHost& g = *h.game;
    const std::string& s = h.ui.screen_name;
    const bool replay = g.replaying() || s == "replay";
    // A menu rect without width gives the buttons no place, so they wait for a match layout that
    // has one.
    const bool has_layout = h.play_lay.menu.w > 0;
    if (has_layout && (s == "play" || s == "pause") && !replay && h.online()) {
        h.online()->foot_button(rect(h.play_lay.chat), "ui:palette", "chat", appear);
        h.online()->foot_button(rect(h.play_lay.menu), "pause", "menu", appear);
    }
    // Comes before the early return, so that pausing closes the palette too.
    if (s != "play") h.palette_open = false;
    if (s != "play" || replay) return;
    if (g.watching() || g.party_over())
        draw_watch_panel(h, appear);
    else
        draw_aid_tray(h, appear);
}

void draw_watch_panel(HudFrame& h, float appear) {
    Ui& ui = h.ui;
    HudHost& g = *h.game;
    const AidTrayLayout t = aid_tray(h);
    // Spans both aid cells, from the left edge of the first to the right edge of the second, and
    // takes the first one's height.
    const Rect2 r{t.r[0].pos, {t.r[1].end().x - t.r[0].pos.x, t.r[0].size.y}};
    if (r.size.y <= 0) return;
    // The halves leave 20 between them: a panel 400 wide gives two boxes of 190.
    const float half = r.size.x / 2;
    const Rect2 left{r.pos, {half - 10, r.size.y}};
    felt(ui, left, 24, hex(0x0B4D46));
    const Vec2 ic{left.pos.x + 44, left.pos.y + left.size.y / 2};
    // When the picture does not draw, a brass ring of radius 14 stands in for it.
    if (!ico(ui, ic, "watch", 46, appear) && ui.cv) ui.cv->draw_arc(ic, 14, 0, 6.2831853f, 32, BRASS, 2);
    const std::string word = g.watching() ? "Watching" : "Your seat";
    // The word starts 80 in from the left edge, which leaves 10 free on the right.
    const float room = left.size.x - 90;
    const int size = fit(ui, Face::SANS_BOLD, word, 26, room);
    text(ui, Face::SANS_BOLD, {left.pos.x + 80, ic.y + 0.36f * float(drawn_size(Face::SANS_BOLD, size))},
         word, size, hex(0xF6EBD1, appear), Align::LEFT, room);
    const Rect2 right{{r.pos.x + half + 10, r.pos.y}, {half - 10, r.size.y}};
    std::string label, action;
    bool quiet = false;
    // Not watching means the party is over, since draw_bar calls this panel in just those two
    // cases. While the answer is awaited the action stays empty, so the label takes no taps.
    if (!g.watching()) {
        if (g.again_asked()) {
            const std::string them = g.their_name().empty() ? "them" : g.their_name();
            label = "Waiting for " + them;
            quiet = true;
        } else {
            label = "Play";
            action = "rematch";
        }
    } else if (g.watch_queued()) {
        label = "Queued · Cancel";
        action = "watch_next";
        quiet = true;
    } else {
        label = "Play next";
        action = "watch_next";
    }
    if (!quiet) {
        brass(ui, right, action, label, {}, true, 30);
        return;
    }
    if (ui.cv)
        ui.cv->draw_style_box(box(ui, "watch-quiet", {1, 1, 1, 0.04f}, at(BRASS, 0.45f), 2, 24), right);
    const int qs = fit(ui, Face::SANS_BOLD, label, 26, right.size.x - 20);
    text(ui, Face::SANS_BOLD,
         {right.pos.x, right.pos.y + right.size.y / 2 + 0.36f * float(drawn_size(Face::SANS_BOLD, qs))},
         label, qs, at(CREAM, 0.75f * appear), Align::CENTER, right.size.x);
    if (!action.empty()) add_area(ui, right, action, false);
}

}  // namespace hud
