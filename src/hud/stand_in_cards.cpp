// Plain stand-ins until the lobby and the game-over screen land: a home card with Play and Settings,
// and a game-over card with the result, Rematch and Home.
#include <algorithm>

#include "hud/kit/controls.h"
#include "hud/kit/frames.h"
#include "hud/kit/palette.h"
#include "hud/kit/surfaces.h"
#include "hud/kit/text.h"
#include "hud/match_painters.h"

namespace hud {

namespace {
// A key that is absent or holds something other than a string gives an empty text, which draw_over
// takes as a line to leave out.
std::string info_text(const net::Json& info, const char* key) {
    const auto it = info.find(key);
    return it != info.end() && it->is_string() ? it->get<std::string>() : std::string();
}
// Accepts a JSON boolean and nothing looser: the number 1 or the text "true" reads as false.
bool info_flag(const net::Json& info, const char* key) {
    const auto it = info.find(key);
    return it != info.end() && it->is_boolean() && it->get<bool>();
}
}  // namespace

// Draws the result from over_info, in which "line" and "stats" may be absent. The buttons keep
// their places then, because each offset is counted from the card's top and not from the text
// above.
void draw_over(HudFrame& h) {
    Ui& ui = h.ui;
    const net::Json& info = h.over_info;
    const bool won = info_flag(info, "won");
    dim(ui, 0.62f * float(std::clamp(ui.screen_t / 0.3, 0.0, 1.0)));
    const Rect2 r = modal(ui, 620);
    const float top = r.pos.y;
    text(ui, Face::SERIF, {r.pos.x, top + 120}, won ? "You won" : "You lost", 86, won ? BRASS : hex(0xF08A7A),
         Align::CENTER, CARD_W);
    const std::string line = info_text(info, "line");
    if (!line.empty()) {
        // The text may come back both smaller and shortened, so the string and size of the result
        // must be used together.
        const FitCut fc = fit_cut(ui, Face::SANS, line, 28, CARD_W - 100);
        text(ui, Face::SANS, {r.pos.x, top + 180}, fc.s, fc.size, CREAM, Align::CENTER, CARD_W);
    }
    const std::string stats = info_text(info, "stats");
    if (!stats.empty()) {
        const FitCut fc = fit_cut(ui, Face::SANS, stats, 23, CARD_W - 100);
        text(ui, Face::SANS, {r.pos.x, top + 226}, fc.s, fc.size, at(MUTED, 0.8f * MUTED.a), Align::CENTER,
             CARD_W);
    }
    brass(ui, {{-280, top + 300}, {560, 130}}, "rematch", "Rematch", {}, true, 48, true);
    tile(ui, {{-230, top + 470}, {460, 96}}, "home", "Home", FELT_NIGHT, 34, {}, true);
    modal_end(ui);
}

void draw_home(HudFrame& h) {
    Ui& ui = h.ui;
    // Nothing is laid out without a canvas, so the Play and Settings buttons are not registered in
    // such a pass either.
    if (!ui.cv) return;
    // Painted before the page opens, in screen coordinates, so that it covers the full screen and
    // lies under the card.
    ui.cv->draw_rect({{0, 0}, ui.screen}, hex(0x062A29, 0.92f));
    const Rect2 r = page(ui, 900);
    const float top = r.pos.y;
    gold(ui, Face::SERIF, {r.pos.x, top + 200}, h.game->app_name(), 120, Align::CENTER, CARD_W);
    text(ui, Face::SANS, {r.pos.x, top + 270}, "A game of carrom", 30, at(MUTED, 0.8f * MUTED.a),
         Align::CENTER, CARD_W);
    brass(ui, {{-280, top + 420}, {560, 150}}, "play", "Play", {}, true, 56, true);
    tile(ui, {{-230, top + 620}, {460, 100}}, "settings", "Settings", FELT_NIGHT, 36, {}, true);
    modal_end(ui);
}

}  // namespace hud
