/*
 * Paints the HUD in three layers: the match overlay, the card or lobby, and the top. Each layer
 * runs through on_canvas, which gives it its own canvas and its own list of tap areas, and marks
 * the areas stale. The painters are optional callbacks that share ui, so code that changes the
 * screen name, clock or fade for one painter has to put it back for the next.
 */
#include <chrono>

#include "hud/hud_frame.h"
#include "hud/kit/palette.h"
#include "hud/kit/text.h"
#include "hud/kit/transform.h"
#include "hud/screens.h"

namespace hud {

namespace {
// The cards drawn while they slide away; the others simply go.
constexpr std::string_view LEAVING_DRAWN[] = {"pause", "settings", "over", "guide", "practice", "piece"};
// Screens whose card takes every tap from the match overlay under it.
constexpr std::string_view CARD_ONLY[] = {"pause",   "replay", "settings", "over",    "search", "waiting",
                                          "account", "field",  "merge",    "confirm", "player", "update"};

template <class List>
bool in(const List& list, std::string_view s) {
    for (std::string_view x : list)
        if (x == s) return true;
    return false;
}

// Runs a painter on a canvas with its own list of tap areas.
template <class F>
void on_canvas(Ui& ui, render::CanvasItem& ci, std::vector<TapArea>& areas, F f) {
    // Painters add to ui.buttons, so the list is emptied before and handed over after; the second
    // clear is needed because a moved-from vector has no promised content. Only the canvas is
    // restored, so areas that were in ui.buttons before the call are lost.
    render::CanvasItem* cv = ui.cv;
    ui.cv = &ci;
    ui.buttons.clear();
    xreset(ui);
    ui.xcv = nullptr;
    f();
    areas = std::move(ui.buttons);
    ui.buttons.clear();
    ui.cv = cv;
}
}  // namespace

bool HudFrame::_card_blocks() const {
    return !(ui.screen_name == "home" || home_card()) && in(CARD_ONLY, ui.screen_name);
}

// The match overlay: everything on the match screens under the open card.
void HudFrame::_draw_overlay(render::CanvasItem& ci) {
    _areas_stale = true;
    // Cleared before the painters run, since a painter that is still moving raises it anew at each
    // drawing, as draw_aid_tray does.
    again_overlay = false;
    on_canvas(ui, ci, _overlay_areas, [this] {
        if (!game || !game->state()) return;
        if (ui.screen_name == "home" || home_card()) return;
        if (match.foot) match.foot();
        if (match.cards) match.cards();
        if (match.rails) match.rails();
        const double f = game->focus_v();
        if (f > 0 && ui.cv) {
            // The dimming eases in to 0.3, with 0.15 at half focus. It covers the strips above and
            // below the board, over the rails but under the intro, hints and toasts painted later.
            const float a = float(0.3 * f * f * (3 - 2 * f));
            const Color dark{0.01f, 0.03f, 0.035f, a};
            ui.cv->draw_rect({{0, 0}, {ui.screen.x, board.pos.y}}, dark);
            ui.cv->draw_rect({{0, board.end().y}, {ui.screen.x, ui.screen.y - board.end().y}}, dark);
        }
        if (match.intro) match.intro();
        if (match.coach) match.coach();
        if (match.flyers) match.flyers();
        _draw_floats();
        _draw_toast();
        _draw_banner();
        if ((ui.screen_name == "play" || ui.screen_name == "pause") && match.reactions) match.reactions();
        if (ui.screen_name == "play" && palette_open && match.chat) match.chat();
    });
}

// The open screen's card, or the lobby with the card over it.
void HudFrame::_draw_card(render::CanvasItem& ci) {
    _areas_stale = true;
    again_card = false;
    ui.card_screen = {};
    ui.home_card = home_card();
    // The lobby needs no match; the cards over a match do.
    on_canvas(ui, ci, _card_areas, [this] {
        if (!game) return;
        if (ui.screen_name == "home" || home_card())
            _draw_lobby_branch();
        else if (game->state())
            _draw_match_card();
    });
}

void HudFrame::_draw_lobby_branch() {
    const auto t0 = std::chrono::steady_clock::now();
    if (!is_sheet(ui.screen_name) && lobby) lobby();
    const double cost =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    // A running average that takes a fifth of each new cost: 10 ms followed by a drawing of 20 ms
    // gives 12.
    home_ms += 0.2 * (cost - home_ms);
    if (ui.screen_name != "home") {
        // The lobby's areas are dropped so that taps cannot reach it through the card; the invite
        // is drawn after this and keeps its own.
        ui.buttons.clear();
        if (auto it = screens.find(ui.screen_name); it != screens.end() && it->second)
            it->second();
        else if (_online)
            _online->draw_online_screen();
    }
    if (_online) _online->draw_invite();
    const bool pill = false;
    _draw_toast(head.end().y + 50 + (pill ? 80 : 0));
}

void HudFrame::_draw_match_card() {
    if (auto it = screens.find(ui.screen_name); it != screens.end() && it->second)
        it->second();
    else if (_online)
        _online->draw_online_screen();
    if (_online) _online->draw_invite();
}

void HudFrame::_draw_top(render::CanvasItem& ci) {
    _areas_stale = true;
    _top_blocks = false;
    on_canvas(ui, ci, _top_areas, [this] {
        if (game && game->state() && top.lock) top.lock();
        _draw_fps();
        if (game && game->state()) _draw_top_match();
        // Each of these replaces every other area, so the topmost alone can be tapped; they show
        // whatever the state, since while up they take every touch.
        for (const auto* overlay : {&top.reveal, &top.elsewhere, &top.gate}) {
            const std::size_t from = ui.buttons.size();
            if (*overlay && (*overlay)()) {
                // Cuts the areas added before this overlay: with 5 in the list and 2 more from the
                // painter, 2 remain. A later overlay that shows cuts these in turn, so the order
                // of the list is the order of priority.
                ui.buttons.erase(ui.buttons.begin(), ui.buttons.begin() + std::ptrdiff_t(from));
                _top_blocks = true;
            }
        }
    });
}

void HudFrame::_draw_top_match() {
    // Away from home the dock is still painted until dock_off reaches 1, but its areas are cut off
    // again, so a dock on its way out takes no taps. On home they stay and are marked as the
    // dock's.
    if (top.dock && pin_card < 0 && !grow_card &&
        (ui.screen_name == "home" || (dock_off < 1 && !home_card()))) {
        const std::size_t from = ui.buttons.size();
        top.dock();
        if (ui.screen_name != "home")
            ui.buttons.resize(from);
        else
            for (std::size_t i = from; i < ui.buttons.size(); ++i) ui.buttons[i].dock = true;
    }
    _draw_leaving();
    if (top.purses) top.purses();
}

void HudFrame::_draw_fps() {
    if (!game || !game->show_fps() || !ui.cv) return;
    const std::string line = game->fps_text();
    if (line.empty()) return;
    // The flag is put back afterwards because the painters that follow share it.
    const bool was = ui.screen_space;
    ui.screen_space = true;
    const float w = float(ui.fonts.width(Face::SANS, line, 22));
    ui.cv->draw_rect({{12, float(safe_top) + 4}, {w + 24, 36}}, {0, 0, 0, 0.6f});
    text_at(ui, Face::SANS, {24, float(safe_top) + 30}, line, 22, {1, 1, 1, 0.92f});
    ui.screen_space = was;
}

void HudFrame::_draw_leaving() {
    if (!leaving || !in(LEAVING_DRAWN, leaving->name)) return;
    auto it = screens.find(leaving->name);
    if (it == screens.end() || !it->second) return;
    // The square makes the card start slowly: halfway through it has moved 0.175 of the screen's
    // height and faded to a half.
    const double u = std::clamp(leaving->t / LEAVE_S, 0.0, 1.0);
    const std::size_t kept = ui.buttons.size();
    const std::string name = ui.screen_name;
    const double t = ui.screen_t;
    const net::Json info = over_info;
    const Rect2 card = ui.card_screen;
    // The leaving card is drawn by its usual painter, which reads the name, clock and info from
    // shared fields, so these are swapped for the call. A clock of 10 makes it look long open
    // instead of just opening.
    ui.screen_name = leaving->name;
    ui.screen_t = 10;
    over_info = leaving->info;
    ui.leave_y = leaving->y0 + 0.7 * ui.screen.y * u * u;
    ui.fade = 1 - u;
    it->second();
    ui.screen_name = name;
    ui.screen_t = t;
    over_info = info;
    ui.card_screen = card;
    ui.leave_y = 0;
    ui.fade = 1;
    xform(ui, {0, 0});
    // Areas the leaving card added are cut, so it cannot be tapped while it slides away.
    ui.buttons.resize(kept);
}

}  // namespace hud
