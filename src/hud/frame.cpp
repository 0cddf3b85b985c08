/*
 * Sets up the HUD's three drawing layers, places its cards and bars, and turns calls from the game
 * into stored state. Nothing is painted at the time of a call: a method changes fields and queues
 * the layers that show them, and their draw callbacks read the fields later. The clocks set to
 * zero here are advanced by step(), which also asks animating() whether a frame is still needed.
 * The match layout has to be stored before layout() runs, because the card places come from it.
 */
#include "hud/hud_frame.h"

#include <algorithm>
#include <cmath>

#include "art/disc.h"
#include "hud/kit/numbers.h"
#include "hud/kit/plates.h"
#include "hud/kit/transform.h"
#include "hud/match_painters.h"
#include "hud/screens.h"

namespace hud {

namespace {
constexpr double BZSHOW_IDLE_MS = 60000;
constexpr double OVER_S = 2.6;
}  // namespace

HudFrame::HudFrame(render::Scene& scene, render::CanvasItem& parent, text::FontCollection* fonts,
                   sound::Sfx* sfx)
    : _scene(scene), _cues(sfx) {
    if (fonts) ui.fonts = Fonts(*fonts);
    ui.scene = &scene;
    _root = &parent.add_child("hud");
    // Above the table, its overlays and the effects.
    _root->z_index = 50;
    _root->texture_repeat = true;
    // Creates _card, so it has to run before the canvas pointers below are taken from it.
    _build_items();
    install_painters(*this);
    ui.cv = _card;
    ui.main = _card;
    ui.on_memos_clear = [] {};
}

HudFrame::~HudFrame() {
    // The painters' caches go with the HUD, as do its pictures.
    release_pictures(ui);
    drop_unpremul();
    Disc::release();
    // The layers' draw callbacks hold this object's pointer, so the layers must leave the scene
    // with it.
    if (_root && _root->parent()) _root->parent()->remove_child(*_root);
}

// The z indexes put the overlay lowest, the cards over it and the top layer above both.
void HudFrame::_build_items() {
    _overlay = &_root->add_child("hud overlay");
    _overlay->texture_repeat = true;
    _overlay->set_draw([this](render::CanvasItem& ci) { _draw_overlay(ci); });
    _card = &_root->add_child("hud card");
    _card->z_index = 1;
    _card->texture_repeat = true;
    _card->set_draw([this](render::CanvasItem& ci) { _draw_card(ci); });
    _top = &_root->add_child("hud top");
    _top->z_index = 5;
    _top->texture_repeat = true;
    _top->set_draw([this](render::CanvasItem& ci) { _draw_top(ci); });
}

void HudFrame::redraw() {
    _redraw_overlay();
    _redraw_card();
    _redraw_top();
}
void HudFrame::_redraw_overlay() {
    _overlay->queue_redraw();
}
void HudFrame::_redraw_card() {
    _card->queue_redraw();
}
void HudFrame::_redraw_top() {
    _top->queue_redraw();
}

// The same card can be opened from elsewhere; it counts as lying over the lobby only when the game
// says it came from home.
bool HudFrame::home_card() const {
    return is_home_card(ui.screen_name) && game && game->settings_from() == "home";
}

void HudFrame::layout(ScreenPoint scr, double top, ScreenRect board_r, ScreenRect slider_r, ScreenRect,
                      double bottom) {
    ui.screen = {float(scr.x), float(scr.y)};
    safe_top = top;
    safe_bottom = bottom;
    head = {{0, 0}, {ui.screen.x, float(top + HEAD_H)}};
    tabs_r = {{0, float(scr.y - bottom - TAB_H)}, {ui.screen.x, float(TAB_H + bottom)}};
    ui.page_rect = {{0, head.end().y}, {ui.screen.x, tabs_r.pos.y - head.end().y}};
    board = {{float(board_r.x), float(board_r.y)}, {float(board_r.w), float(board_r.h)}};
    slider = {{float(slider_r.x), float(slider_r.y)}, {float(slider_r.w), float(slider_r.h)}};
    // With a match block the cards are 316 wide and 20 from the screen edges: on a screen 720 wide
    // they cover 20 to 336 and 384 to 700.
    if (play_lay.block_h > 0 && play_lay.top > 0 && !play_lay.their_slider.empty()) {
        const float t = float(play_lay.top + (play_lay.compact ? 6 : 12));
        const float h = float(play_lay.block_h - 12);
        _card_l = {{20, t}, {316, h}};
        _card_r = {{ui.screen.x - 336, t}, {316, h}};
    } else {
        // Otherwise they sit above the board, 26 clear of it, with 85 free on each side of its
        // middle. A board 600 wide gives cards of 300 - 14 - 85 = 201.
        const float w = board.size.x / 2 - 14 - 85;
        const float t = board.pos.y - 26 - 168;
        _card_l = {{board.pos.x + 14, t}, {w, 168}};
        _card_r = {{board.pos.x + board.size.x / 2 + 85, t}, {w, 168}};
    }
    redraw();
}

void HudFrame::open_screen(std::string_view name_v, const net::Json& info) {
    const std::string name(name_v);
    const std::string old = ui.screen_name;
    memos_clear(ui);
    if (name == "play") venue_browse.clear();
    if (name == "home" && old != "home") nav_t = 0;
    if (name != old) {
        const bool card = is_card(name) || is_home_card(name);
        const bool was_card = is_card(old) || is_home_card(old);
        // The three excepted cards open without this sound. Going from one card to another plays
        // the opening sound, not the closing one.
        if (card && name != "over" && name != "search" && name != "season")
            _cues.screen("ui_open");
        else if (was_card && !card && old != "over")
            _cues.screen("ui_close");
    }
    // The old card goes on showing while it leaves, so its info and drag offset are saved before
    // over_info is replaced below. Offset and speed are then cleared together, or the new screen
    // would inherit the motion.
    if (is_card(old) && old != name) {
        leaving = Leaving{old, 0, over_info, ui.card_dy};
        ui.card_dy = 0;
        vel["card_dy"] = 0;
    } else if (is_card(name)) {
        _cues.air(0.45);
    }
    if (_online) {
        if (name != "search") _online->found_clear();
        // Opening search again while it is already open leaves the reel and the scan sound
        // running.
        if (name == "search" && old != "search") _online->reel_restart();
    }
    if (name == "search" && old != "search") _cues.scan(true);
    if (old == "search" && name != "search") _cues.scan(false);
    ui.screen_name = name;
    ui.screen_t = 0;
    over_info = info;
    ui.down.clear();
    redraw();
}

double HudFrame::intro_len() const {
    if (!game || !game->state()) return INTRO_S;
    const std::int64_t fee = game->staked() ? game->stake() : game->live_stake();
    return INTRO_S + (fee > 0 ? INTRO_STAKE_S : 0);
}

// Comparing with exactly 0 works because the movers and flings in step() snap to 0 once they are
// nearly at rest.
bool HudFrame::tracking() const {
    return ui.swipe_x != 0 || venue_dx != 0 || venue_dy != 0 || ui.card_dy != 0 || way_dx != 0 ||
           scroll_v != 0;
}

bool HudFrame::animating() const {
    const std::string& s = ui.screen_name;
    if (ui.screen_t < 0.6) return true;
    if (_intro_t < intro_len()) return true;
    if (reveal_up) return true;
    if (banner_now || toast_now || !flyers.empty() || !floats.empty()) return true;
    if (s == "over" && ui.screen_t < OVER_S) return true;
    if (s == "bazaar" && game && !game->still()) return true;
    if (s == "bzshow" && game && double(game->since_input_ms()) < BZSHOW_IDLE_MS) return true;
    if (pop[0] > 0 || pop[1] > 0) return true;
    if (_online && _online->online_animating()) return true;
    if (nav_t < 0.6) return true;
    if (s == "play" && game && game->coached() < 3) return true;
    if (leaving) return true;
    return tracking();
}

void HudFrame::toast(std::string_view text) {
    toast_now = HudToast{std::string(text), 0};
    _redraw_overlay();
    _redraw_card();
}

void HudFrame::banner(std::string_view title, std::string_view sub, std::string_view tone, double hold) {
    banner_now = HudBanner{std::string(title), std::string(sub), std::string(tone), 0, hold};
    _redraw_overlay();
}

void HudFrame::quiet() {
    banner_now.reset();
    toast_now.reset();
    // Floating points are not cleared here and run out by themselves.
    flyers.clear();
    redraw();
}

void HudFrame::float_points(ScreenPoint at, std::string_view text, std::string_view label, bool good) {
    floats.push_back({{float(at.x), float(at.y)}, std::string(text), std::string(label), good, 0});
    _redraw_overlay();
}

void HudFrame::fly(char kind, ScreenPoint from, int team, double radius) {
    // The team becomes an index into the two-entry tray arrays, so it is held to 0 or 1.
    flyers.push_back({kind, {float(from.x), float(from.y)}, std::clamp(team, 0, 1), 0, radius});
    _redraw_overlay();
}

void HudFrame::sync_trays() {
    if (!game || !game->state()) return;
    for (int i = 0; i < 2; ++i) shown[i] = int(game->state()->sunk[std::size_t(i)].size());
    // The counts just taken already include coins still in the air, so those are dropped.
    flyers.clear();
    _redraw_overlay();
}

void HudFrame::reset_trays() {
    shown[0] = shown[1] = 0;
    flyers.clear();
    banner_now.reset();
    toast_now.reset();
    _redraw_overlay();
}

void HudFrame::start_intro() {
    _intro_t = 0;
    pour_landed = 0;
    _cues.play("ui_vs", -16);
    _redraw_overlay();
}

void HudFrame::art_changed() {
    ui.art.clear();
    release_pictures(ui);
    Disc::release();
    redraw();
}

void HudFrame::aid_paid(std::int64_t cost) {
    float_points({_card_l.pos.x + _card_l.size.x / 2 + 40, _card_l.pos.y - 24}, "-" + short_num(cost),
                 "AIM AIDS", false);
}

bool HudFrame::gate_up() {
    // Asking also lowers the gate, once the game no longer counts as outdated or there is no game.
    if (!game || !game->outdated()) gate = false;
    return gate;
}

void HudFrame::too_old(std::string_view path) {
    // After the player has chosen to go on offline, these two paths no longer raise the gate; a
    // refusal on another path still does.
    if (gate_off && (path == "/v1/save" || path == "/v1/me")) return;
    // The clock restarts only when the gate goes up, not at each further refusal.
    if (!gate) gate_t = 0;
    gate = true;
    _redraw_top();
}

}  // namespace hud
