/*
 * Advances everything in the HUD that moves by one frame and decides which layers are drawn again.
 * Each part of step() moves its own springs or clocks and marks the card, overlay or top layer as
 * busy; the flags are weighed together at the end, so a still HUD queues no drawing. Values at
 * rest are snapped to exact numbers, since the tests for rest compare exactly. While a finger
 * drags, the springs for what it holds stand aside.
 */
#include <algorithm>
#include <cmath>

#include "hud/hud_frame.h"
#include "hud/kit/plates.h"
#include "hud/kit/springs.h"
#include "hud/screens.h"

namespace hud {

namespace {
constexpr double MOVER_HZ = 3.4, MOVER_Z = 0.74;
constexpr double EDGE_HZ = 3.0, EDGE_Z = 0.9;
constexpr double PRESS_HZ = 9.0, PRESS_Z = 0.45;
constexpr double KNOB_HZ = 4.2, KNOB_Z = 0.6;
// Speed shrinks by a factor of e^-3.2 a second: a fling of 1000 is down to about 41 after one
// second and ends below 8 after about 1.5.
constexpr double FLING_DECAY = 3.2;
constexpr double AMBIENT_GAP = 1.0 / 15.0;  // s between ambient redraws of a lobby that is slow to draw
constexpr double NUDGE_AFTER = 1.4;
constexpr double PAGE_PICTURES_S = 3;
constexpr double BANNER_IN = 0.32, BANNER_OUT = 0.3;
constexpr double POP_S = 0.3;

bool ambient_screen(std::string_view s) {
    return s == "home" || s == "over" || s == "pause" || s == "account" || s == "field";
}
}  // namespace

void HudFrame::_step_movers(double delta, bool& busy) {
    // A gesture in progress sets these offsets itself, and a spring would pull against the finger.
    if (!_sw_mode.empty()) return;
    double* movers[] = {&ui.swipe_x, &venue_dx, &venue_dy, &ui.card_dy, &way_dx};
    // Must keep the order of the pointers above: each name finds the speed that other methods set
    // through vel.
    const char* names[] = {"swipe_x", "venue_dx", "venue_dy", "card_dy", "way_dx"};
    for (int i = 0; i < 5; ++i) {
        double& x = *movers[i];
        double& v = vel[names[i]];
        if (x == 0 && v == 0) continue;
        std::tie(x, v) = spring(x, v, delta, MOVER_HZ, MOVER_Z);
        // Both must be small, because an offset passing through 0 at speed has not come to rest.
        if (std::abs(x) < 0.5 && std::abs(v) < 8) x = v = 0;
        busy = true;
    }
    // The neighbouring page is needed only while the slide lasts.
    if (ui.swipe_x == 0) side_nav.clear();
}

// A fling carries on with decay inside the range; outside it a spring brings it back onto the end.
void HudFrame::_step_fling(double& pos, double& v, double max, double delta, bool& busy) {
    // A page shorter than its view can give a negative range, which counts as no scrolling.
    max = std::max(0.0, max);
    if (v == 0 && pos >= 0 && pos <= max) return;
    if (pos < 0 || pos > max) {
        const double end = pos < 0 ? 0 : max;
        // The spring works on the distance past the end: at 130 with a range of 100, x is 30.
        double x = pos - end;
        std::tie(x, v) = spring(x, v, delta, EDGE_HZ, EDGE_Z);
        pos = end + x;
        if (std::abs(x) < 0.5 && std::abs(v) < 5) {
            pos = end;
            v = 0;
        }
    } else {
        pos += v * delta;
        // An exponential makes the decay the same at any frame rate.
        v *= std::exp(-FLING_DECAY * delta);
        if (std::abs(v) < 8) v = 0;
    }
    busy = true;
}

void HudFrame::_step_press(double delta, bool& busy) {
    for (auto it = ui.press.begin(); it != ui.press.end();) {
        Press& p = it->second;
        const double target = it->first == ui.down ? 1.0 : 0.0;
        double x = p.depth - target;
        std::tie(x, p.vel) = spring(x, p.vel, delta, PRESS_HZ, PRESS_Z);
        p.depth = target + x;
        busy = true;
        // Only a released control that has settled is dropped; the held one stays in the map and
        // keeps frames coming.
        if (target == 0 && std::abs(p.depth) < 0.01 && std::abs(p.vel) < 0.1)
            it = ui.press.erase(it);
        else
            ++it;
    }
    if (!ui.down.empty() && !ui.press.count(ui.down)) {
        // Added after the loop, so a new press starts from rest and begins to sink on the next
        // frame.
        ui.press[ui.down] = {};
        busy = true;
    }
}

void HudFrame::_step_knobs(double delta, bool& busy) {
    for (auto& [key, target] : ui.knob_to) {
        auto it = ui.knobs.find(key);
        // A target whose knob has no position yet is passed over.
        if (it == ui.knobs.end()) continue;
        double& v = knob_v[key];
        double x = it->second - target;
        if (x == 0 && v == 0) continue;
        std::tie(x, v) = spring(x, v, delta, KNOB_HZ, KNOB_Z);
        if (std::abs(x) < 0.004 && std::abs(v) < 0.05) x = v = 0;
        it->second = target + x;
        busy = true;
    }
}

void HudFrame::_step_match_facts(bool& busy) {
    if (!game || !game->state()) return;
    const std::array<double, 6> now{game->slider_x(),
                                    game->their_slider_x(),
                                    game->clock_left(),
                                    double(game->active_side()),
                                    game->your_aim() ? 1.0 : 0.0,
                                    double(static_cast<int>(game->mode()))};
    // These values change in the game without a call to the HUD, so they are compared with those
    // of the last frame.
    if (now != _facts) busy = true;
    _facts = now;
}

void HudFrame::step(double delta) {
    ++ui.frame;
    if (game) ui.now_ms = game->now_ms();
    bool card_busy = false, overlay_busy = false, top_busy = false;
    const std::string& s = ui.screen_name;
    const bool lobby_shows = s == "home" || home_card();

    const double dock_to = lobby_shows ? 0 : 1;
    if (std::abs(dock_off - dock_to) > 0.001) {
        // The dock comes in a little faster than it goes: at 60 frames a second a rate of 9 closes
        // about 14% of the gap each frame.
        const double r = dock_to < dock_off ? 9 : 7;
        dock_off += (dock_to - dock_off) * (1 - std::exp(-r * delta));
        if (std::abs(dock_off - dock_to) < 0.002) dock_off = dock_to;
        card_busy = top_busy = true;
    }
    if (_swiped_t < PAGE_PICTURES_S) {
        _swiped_t += delta;
        // Passing the limit frees the two page layers once; the block stays shut until the clock
        // is set back.
        if (_swiped_t >= PAGE_PICTURES_S) {
            layer_free(ui, "page:here");
            layer_free(ui, "page:beside");
        }
    }
    if (_intro_t < intro_len()) {
        _intro_t += delta;
        overlay_busy = true;
        _step_pour(overlay_busy);
    }
    if (gate || _blocked()) top_busy = true;
    _step_reveal(delta, top_busy);
    _step_match_facts(overlay_busy);
    // -1 is closed; from 0 the clock runs to 0.6 and stays there. Leaving the account screen
    // closes it.
    if (pic_t >= 0) {
        if (s != "account") {
            pic_t = -1;
        } else if (pic_t < 0.6) {
            pic_t = std::min(0.6, pic_t + delta);
            card_busy = true;
        }
    }
    _step_movers(delta, card_busy);
    // Each scroll is held back only by its own drag, so the other one can still coast.
    if (_sw_mode != "bzscroll") _step_fling(bz_scroll, bz_v, bz_max, delta, card_busy);
    if (_sw_mode != "scroll") _step_fling(ui.page_scroll, scroll_v, ui.scroll_max, delta, card_busy);
    bool pressed = false;
    _step_press(delta, pressed);
    if (pressed) card_busy = overlay_busy = true;
    if (game && !game->nudged() && s == "home" && ui.nav == "play" && _sw_mode.empty()) {
        _play_shown_t += delta;
        // The page must have shown without a break or a gesture for this long. The small offset
        // and the speed give a kick that the movers spring back from the next frame on, and
        // set_nudged marks it as done.
        if (_play_shown_t > NUDGE_AFTER) {
            game->set_nudged();
            venue_dx = -0.6;
            vel["venue_dx"] = -900;
            way_dx = -0.6;
            vel["way_dx"] = -700;
        }
    } else {
        _play_shown_t = 0;
    }
    if (venue_swap > 0) {
        venue_swap = std::max(0.0, venue_swap - delta / 0.45);
        card_busy = true;
    }
    if (leaving) {
        leaving->t += delta;
        if (leaving->t > LEAVE_S) leaving.reset();
        card_busy = top_busy = true;
    }
    // Taken before the screen clock moves, so the frame on which an entrance ends is still drawn
    // in its final state.
    const bool busy_before = animating();
    ui.screen_t += delta;
    if (s == "scene") card_busy = true;

    const double live_to = game && game->animated() && !game->still() ? 1 : 0;
    // Runs on after the art is switched off until _live has sunk to 0, at 1.5 a second, so the
    // motion fades instead of stopping dead.
    if (_live != live_to || live_to == 1) {
        _live =
            live_to > _live ? std::min(live_to, _live + 1.5 * delta) : std::max(live_to, _live - 1.5 * delta);
        ui.art_t += delta;
        _amb_t += delta;
        if (ambient_screen(s) && (home_ms < SLOW_MS || _amb_t >= AMBIENT_GAP)) {
            _amb_t = 0;
            card_busy = true;
        }
    }
    if (banner_now) {
        banner_now->t += delta;
        // With a hold of 1.25 the banner lasts 0.32 + 1.25 + 0.3 = 1.87 seconds. The overlay is
        // marked even on the frame that drops it, or its last picture would remain.
        if (banner_now->t > BANNER_IN + banner_now->hold + BANNER_OUT) banner_now.reset();
        overlay_busy = true;
    }
    if (toast_now) {
        toast_now->t += delta;
        if (toast_now->t > TOAST_S) toast_now.reset();
        overlay_busy = card_busy = true;
    }
    for (auto it = floats.begin(); it != floats.end();) {
        it->t += delta;
        it = it->t >= FLOAT_S ? floats.erase(it) : std::next(it);
        overlay_busy = true;
    }
    for (auto it = flyers.begin(); it != flyers.end();) {
        it->t += delta;
        overlay_busy = true;
        if (it->t < FLY_S) {
            ++it;
            continue;
        }
        int& n = shown[it->side];
        int cap = game ? game->per() : 9;
        if (game && game->state())
            cap = std::min(cap, int(game->state()->sunk[std::size_t(it->side)].size()));
        // A landing adds one coin but never passes the cap, nor lowers a count already above it:
        // with a cap of 3, 2 becomes 3, and 4 stays 4.
        n = std::min(n + 1, std::max(n, cap));
        pop[it->side] = POP_S;
        it = flyers.erase(it);
    }
    for (double& p : pop)
        if (p > 0) {
            p = std::max(0.0, p - delta);
            overlay_busy = true;
        }
    if (_online) _online->online_step(delta);
    nav_t += delta;
    _step_knobs(delta, card_busy);

    if (again_overlay) overlay_busy = true;
    if (again_card) card_busy = true;
    const bool busy = busy_before || card_busy || overlay_busy || top_busy;
    if (busy && (ui.screen_t - delta < 0.6 || nav_t - delta < 0.6)) card_busy = true;
    // In the lobby any motion redraws the cards; in play any motion redraws the overlay.
    if (card_busy || (busy && lobby_shows)) _redraw_card();
    if (overlay_busy || (busy && !lobby_shows && s == "play")) _redraw_overlay();
    if (top_busy) _redraw_top();
}

}  // namespace hud
