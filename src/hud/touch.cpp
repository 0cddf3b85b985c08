/*
 * Turns presses, moves and releases into taps, page swipes, scrolling and card drags. A press
 * records its point, time, zone and control; moves may then turn it into a slide, whose kind stays
 * fixed until it ends; a release finishes the slide or fires the tap. A tap goes to handle first
 * and to the outside action if that declines it. The return value tells the caller whether the HUD
 * took the touch, so that the table can have the rest.
 */
#include <algorithm>
#include <cmath>

#include "hud/hud_frame.h"
#include "hud/kit/frames.h"
#include "hud/kit/plates.h"
#include "hud/screens.h"

namespace hud {

namespace {
constexpr double FLING_MAX = 7000;    // points per second
constexpr double FLING_REST_MS = 90;  // a finger that rested this long before lifting has no fling
constexpr double FAR = 0.035;         // of the screen width: a move that starts a gesture
constexpr double CARD_STEP = 600;     // page units between two venue cards
constexpr double OUTSIDE_PAD = 6;

// Screens on which a downward drag may pull the card away. "bazaar" is here too, but _zone tests
// its scrolling grid first.
constexpr std::string_view CARD_ZONE[] = {"pause",  "settings", "guide",  "practice", "piece",
                                          "points", "ranks",    "season", "bazaar",   "update",
                                          "friend", "start",    "daily",  "howto"};

bool in(std::string_view s, std::initializer_list<std::string_view> list) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

std::int64_t now_us(const HudHost* g) {
    return g ? g->now_ms() * 1000 : 0;
}
}  // namespace

// Joins the layers' areas from bottom to top and keeps the list until it is marked stale. A
// blocking top layer leaves out all below it, and a blocking card leaves out the overlay.
const std::vector<TapArea>& HudFrame::areas() {
    if (_areas_stale) {
        _areas.clear();
        if (!_top_blocks) {
            if (!_card_blocks()) _areas.insert(_areas.end(), _overlay_areas.begin(), _overlay_areas.end());
            _areas.insert(_areas.end(), _card_areas.begin(), _card_areas.end());
        }
        _areas.insert(_areas.end(), _top_areas.begin(), _top_areas.end());
        _areas_stale = false;
    }
    return _areas;
}

std::string HudFrame::hit(Vec2 p) {
    std::string name;
    // No early exit: the last match wins, which is the topmost area. The margin makes neighbours
    // overlap, and there too the later one is taken.
    for (const TapArea& a : areas())
        if (a.r.grow(float(HIT_MARGIN)).has_point(p)) name = a.name;
    return name;
}

int HudFrame::_tab_index() const {
    for (int i = 0; i < 4; ++i)
        if (TABS[i].first == ui.nav) return i;
    return 0;
}

bool HudFrame::_blocked() const {
    return game && !game->blocked_by().empty();
}

// Names the gesture a press may start, or nothing where dragging has no meaning. Gates, blocks,
// pinned or growing cards and a showing reveal rule out all of them.
std::string HudFrame::_zone(Vec2 p) const {
    if (gate || _blocked() || pin_card >= 0 || grow_card || reveal_up) return {};
    const std::string& s = ui.screen_name;
    if (s == "home" && tune_id.empty() && !tabs_r.has_point(p) && !head.has_point(p)) {
        // Measured on a copy, so that the live ui is left as it was.
        Ui copy = ui;
        // The hero zone is in page units from the page's top, so half of PLAY_H is taken off to
        // count from the centre before scaling to the screen.
        const PageGeom g = page_geom(copy, float(PLAY_H));
        const Rect2 hz{g.centre + (hero_zone.pos - Vec2{0, float(PLAY_H) / 2}) * g.scale,
                       hero_zone.size * g.scale};
        if (ui.nav == "play" && play_pick && hz.has_point(p)) return "hero";
        // The strip beside the hero at its own height, where a sideways drag changes the venue
        // instead of the tab.
        if (ui.nav == "play" && play_pick && p.y >= hz.pos.y && p.y < hz.end().y) return "pickside";
        return "page";
    }
    if (s == "bazaar" && bz_max > 0 && bz_window.has_point(p)) return "bzgrid";
    for (std::string_view c : CARD_ZONE)
        if (c == s) return "card";
    return {};
}

bool HudFrame::touch(ScreenPoint at, bool pressed) {
    const Vec2 p{float(at.x), float(at.y)};
    if (pressed) {
        // Another press during a slide ends that slide and starts nothing new. The point of -1
        // makes swipe ignore further moves.
        if (!_sw_mode.empty()) {
            _slide_end(p);
            _sw0 = {-1, -1};
            return true;
        }
        _sw0 = p;
        _sw_ms = game ? game->now_ms() : 0;
        _fv = {};
        _fv_p = p;
        _fv_t = now_us(game);
        _sw_zone = _zone(p);
        if (_sw_zone == "bzgrid") bz_v = 0;
        const std::string h = hit(p);
        // With the palette open, a press elsewhere closes it and does no more. Its release is
        // eaten too, or it would reach the table as a touch of its own.
        if (ui.screen_name == "play" && palette_open && !h.starts_with("react:") && h != "ui:palette" &&
            h != "ui:chat-shield") {
            palette_open = false;
            _eat_release = true;
            redraw();
            return true;
        }
        // Arms the tap outside the card. The release is tested again in the same way, so a drag
        // from outside onto the card does not go back.
        _out_down = is_outside_back(ui.screen_name) && ui.card_screen.size.x > 0 &&
                    !ui.card_screen.grow(float(OUTSIDE_PAD)).has_point(p) && h.empty();
        ui.down = h;
        if (!h.empty()) redraw();
        return !h.empty() || gate || _blocked() || blocks_table(ui.screen_name, true);
    }
    memos_clear(ui);
    if (!_sw_mode.empty()) {
        _slide_end(p);
        _sw0 = {-1, -1};
        return true;
    }
    const std::string h = hit(p);
    // The order matters from here: a slide has ended above, then an eaten release, then a tap
    // outside, and last a tap on a control.
    if (_eat_release) {
        _eat_release = false;
        return true;
    }
    if (_out_down && h.empty() && is_outside_back(ui.screen_name) && ui.card_screen.size.x > 0 &&
        !ui.card_screen.grow(float(OUTSIDE_PAD)).has_point(p)) {
        _out_down = false;
        ui.down.clear();
        if (game) game->back(true);
        return true;
    }
    _out_down = false;
    _sw0 = {-1, -1};
    const std::string was = ui.down;
    ui.down.clear();
    if (!was.empty()) {
        redraw();
        const std::int64_t held = game ? game->now_ms() - _sw_ms : 0;
        // The press and release must be on the same control. For the two aids a long hold calls
        // aid_hold in place of the tap.
        if (h == was && (was == "aid:guided" || was == "aid:ring") && double(held) >= LONG_PRESS_MS) {
            if (game) game->aid_hold(was == "aid:guided" ? 1 : 2);
        } else if (h == was && was != "-") {
            const bool go = game && game->taps_go(was);
            if (go) game->tap_feel(was);
            // The feel is given before the action when taps_go says so. Otherwise it follows the
            // action, and only if that made no sound itself, which the unchanged count shows.
            const std::int64_t sounds = _cues.count();
            if (!handle(was)) emit(was);
            if (!go && _cues.count() == sounds && game) game->tap_feel(was);
        }
        return true;
    }
    return gate || _blocked() || blocks_table(ui.screen_name, false);
}

void HudFrame::emit(const std::string& name) {
    if (_action) _action(name);
}

// Forgets the touch without firing a tap or finishing a slide, unlike a release.
void HudFrame::cancel_touch() {
    ui.down.clear();
    _out_down = _eat_release = false;
    _sw_mode.clear();
    _sw_zone.clear();
    _sw0 = {-1, -1};
    _fv = {};
    redraw();
}

void HudFrame::swipe(ScreenPoint at) {
    if (_sw_zone.empty() || _sw0.x < 0) return;
    const Vec2 p{float(at.x), float(at.y)};
    const std::int64_t us = now_us(game);
    // Samples closer than 4 milliseconds are not taken alone, since so short a time makes speed
    // jumpy. Their movement is counted in the next sample.
    if (us - _fv_t > 4000) {
        const float secs = float(us - _fv_t) / 1e6f;
        const Vec2 want = (p - _fv_p) * (1.0f / secs);
        // Moves 60 percent of the way to the new speed: a steady 1000 from rest reads 600, 840,
        // then 936.
        _fv = _fv + (want - _fv) * 0.6f;
        if (_fv.length() > FLING_MAX) _fv = _fv.normalized() * float(FLING_MAX);
        _fv_p = p;
        _fv_t = us;
    }
    const Vec2 d = p - _sw0;
    const float far = float(FAR) * ui.screen.x;
    const float ax = std::abs(d.x), ay = std::abs(d.y);
    // One axis must lead by 1.3 to 1. A move of 50 by 40 is neither sideways nor vertical, as 50
    // is under 52, and the choice waits for the next move.
    const bool sideways = ax > far && ax > 1.3f * ay;
    const bool upward = d.y < -far && ay > 1.3f * ax;
    const bool downward = d.y > far && ay > 1.3f * ax;
    const bool vertical = ay > far && ay > 1.3f * ax;
    const std::string& nav = ui.nav;
    if (_sw_mode.empty()) {
        const bool scrolling_page =
            nav == "me" || nav == "standings" || (nav == "collection" && _sw0.y > gwin_top);
        if (_sw_zone == "hero") {
            if (sideways)
                _sw_mode = "venue";
            else if (upward)
                _sw_mode = "venue-up";
        } else if (_sw_zone == "page") {
            if (sideways)
                _sw_mode = "tabs";
            else if (vertical && ui.scroll_max > 0 && scrolling_page)
                _sw_mode = "scroll";
        } else if (_sw_zone == "pickside") {
            if (sideways)
                _sw_mode = "venue";
            else if (vertical && ui.scroll_max > 0 && (nav == "me" || nav == "standings"))
                _sw_mode = "scroll";
        } else if (_sw_zone == "card") {
            if (downward) _sw_mode = "card-down";
        } else if (_sw_zone == "bzgrid") {
            if (vertical) _sw_mode = "bzscroll";
        }
        if (_sw_mode.empty()) return;
        // The slide has just begun. Offsets are counted from these starting values, and clearing
        // the pressed control keeps the release from also being a tap.
        _scroll0 = ui.page_scroll;
        _bz_s0 = bz_scroll;
        ui.down.clear();
    }
    Ui copy = ui;
    // Divides screen movement into page units, in which the venue offsets are kept.
    const float k = page_geom(copy, float(PLAY_H)).scale;
    if (_sw_mode == "venue") {
        double dx = std::clamp(double(d.x / k), -0.9 * CARD_STEP, 0.9 * CARD_STEP);
        venue_dx = dx;
    } else if (_sw_mode == "venue-up") {
        venue_dy = 0.55 * std::min(0.0, double(d.y / k));
    } else if (_sw_mode == "tabs") {
        const int i = _tab_index();
        // Pulling right on the first tab or left on the last has no page to show, so the page
        // follows at a quarter of the finger's speed and no neighbour is named.
        const bool edge = (i == 0 && d.x > 0) || (i == 3 && d.x < 0);
        ui.swipe_x = d.x * (edge ? 0.25 : 1.0);
        side_nav = edge ? std::string() : std::string(TABS[d.x < 0 ? i + 1 : i - 1].first);
    } else if (_sw_mode == "card-down") {
        ui.card_dy = std::max(0.0f, d.y);
    } else if (_sw_mode == "bzscroll") {
        const double want = _bz_s0 - d.y;
        const double c = std::clamp(want, 0.0, std::max(0.0, bz_max));
        // Past either end the list gives 0.3 of the extra: with a limit of 400, a wanted 500 shows
        // 430.
        bz_scroll = c + 0.3 * (want - c);
    } else if (_sw_mode == "scroll") {
        const double want = _scroll0 - d.y;
        const double c = std::clamp(want, 0.0, std::max(0.0, ui.scroll_max));
        ui.page_scroll = c + 0.3 * (want - c);
    }
    redraw();
}

// Hands the finger's speed to the glide that follows, then decides whether the slide went far or
// fast enough to act. Both are judged from the press, so the speed tested here is an average and
// not the fling.
void HudFrame::_slide_end(Vec2 p) {
    const Vec2 d = p - _sw0;
    // At least 1, because the distances below are divided by it.
    const double ms = std::max<double>(1, game ? double(game->now_ms() - _sw_ms) : 1);
    const std::string mode = _sw_mode;
    _sw_mode.clear();
    ui.down.clear();
    if (double(now_us(game) - _fv_t) / 1000.0 > FLING_REST_MS) _fv = {};
    Ui copy = ui;
    const float k = page_geom(copy, float(PLAY_H)).scale;
    // Cleared first, so that a speed left from an earlier slide does not move something else.
    for (auto& [name, v] : vel) v = 0;
    if (mode == "venue") vel["venue_dx"] = _fv.x / k;
    if (mode == "venue-up") vel["venue_dy"] = 0.55 * _fv.y / k;
    if (mode == "tabs") vel["swipe_x"] = _fv.x;
    if (mode == "card-down") vel["card_dy"] = _fv.y;
    // The offset grows as the finger moves up, hence the minus sign.
    if (mode == "scroll") scroll_v = -_fv.y;
    if (mode == "bzscroll") bz_v = -_fv.y;
    const double w = ui.screen.x;
    if (mode == "venue") {
        // Past 120 page units, or a flick of over 5 percent of the width at more than 0.6 points a
        // millisecond.
        const bool goes =
            std::abs(venue_dx) > 0.2 * CARD_STEP || (std::abs(d.x) > 0.05 * w && std::abs(d.x) / ms > 0.6);
        if (goes) emit(d.x < 0 ? "venue:next" : "venue:prev");
    } else if (mode == "venue-up") {
        // With the 0.55 drag applied in swipe, 90 screen points of offset take a finger movement
        // of about 164.
        if (venue_dy < -90 / k || -d.y / ms > 0.6) {
            coll_tab = "venues";
            go_nav("collection", false);
        }
    } else if (mode == "tabs") {
        const int i = _tab_index();
        const int target = d.x < 0 ? i + 1 : i - 1;
        const bool far = std::abs(d.x) > 0.22 * w || (std::abs(d.x) > 0.06 * w && std::abs(d.x) / ms > 0.6);
        // On a screen 1080 wide this takes about 238 points, or a flick of 65. A target beyond the
        // first or last tab does nothing.
        if (far && target >= 0 && target < 4) {
            const std::string page(TABS[target].first);
            go_nav(page, true);
            if (game) game->tap_feel("nav:" + page);
        }
    } else if (mode == "card-down") {
        if (ui.card_dy > 0.12 * ui.screen.y || d.y / ms > 0.7) {
            if (game) game->back(true);
        }
    }
    redraw();
}

// Returns true when the wheel was used or must be swallowed, as under a showing reveal. It stops
// hard at the ends, without the give of a drag, and cancels a running glide that would carry the
// list on.
bool HudFrame::wheel(double dy) {
    if (pin_card >= 0 || grow_card || reveal_up) return true;
    if (ui.screen_name == "bazaar" && bz_max > 0) {
        bz_scroll = std::clamp(bz_scroll + dy, 0.0, bz_max);
        bz_v = 0;
        redraw();
        return true;
    }
    if (ui.screen_name == "home" && in(ui.nav, {"me", "standings", "collection"}) && ui.scroll_max > 0) {
        ui.page_scroll = std::clamp(ui.page_scroll + dy, 0.0, ui.scroll_max);
        scroll_v = 0;
        redraw();
        return true;
    }
    return false;
}

}  // namespace hud
