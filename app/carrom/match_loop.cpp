#include "carrom/match_loop.h"

#include <algorithm>

namespace app {

namespace {
// How long a hidden window or a resting game sleeps between looks when no event comes.
constexpr int REST_WAKE_MS = 100;
// A longer stall (a drag of the window, a debugger) plays on as one frame this long.
constexpr double LONGEST_FRAME_S = 0.1;
}  // namespace

bool resting(MatchSession& session) {
    const game::Game& g = session.game();
    // The player's own turn counts down even when nobody touches the table.
    const bool clock_runs = g.your_aim() && g.mode() == game::Mode::AIM;
    // The striker's glide and the coins coming back move on the play screen only.
    const bool arriving =
        g.screen_name == "play" && (g.striker_in < 1.0 || !g.returning.empty() || !g.appearing.empty());
    const table_view::AimAnim& anim = session.table().overlays().st.anim;
    const double calm_target = g.screen_name == "home" ? 0.0 : 1.0;
    return g.still() && !clock_runs && !arriving && !g.opening_on && !g.fades.fading() && g.sinking.empty() &&
           g.spinning.empty() && !g.poses().wake_shown() && g.calm == calm_target && anim.ring_a == 0.0 &&
           anim.focus_v == 0.0 && !session.table().input().snap() && !session.hud().animating() &&
           session.scheduler().pending_timers() == 0;
}

bool MatchLoop::events(const std::vector<window::InputEvent>& events) {
    for (const window::InputEvent& e : events) {
        switch (e.kind) {
            case window::InputEvent::QUIT:
                // Closing the window quits; Escape is the game's back key and goes to the table.
                return false;
            case window::InputEvent::HIDDEN:
                _hidden = true;
                _session.focus_lost();
                break;
            case window::InputEvent::SHOWN:
                _hidden = false;
                _session.focus_back();
                break;
            case window::InputEvent::FOCUS_LOST:
            case window::InputEvent::FOCUS_GAINED:
                // Another window taking the keyboard leaves a visible table playing; the window has
                // already cancelled the touch.
                break;
            default:
                _session.route(e);
                break;
        }
        _changed = true;
    }
    return !_session.app_control().quit_asked();
}

MatchLoop::Frame MatchLoop::frame(double delta) {
    if (_hidden) return Frame::HIDDEN;
    if (!_changed && resting(_session)) return Frame::RESTED;
    _changed = false;
    _session.frame(delta);
    ++_steps;
    _draw();
    ++_draws;
    return Frame::RAN;
}

bool MatchLoop::pass(window::Window& win) {
    if (!events(win.poll())) return false;
    if (win.pixel_width() != _w || win.pixel_height() != _h) {
        _w = win.pixel_width();
        _h = win.pixel_height();
        _session.table().layout(render::Vec2{window::LOGICAL_W, window::LOGICAL_H}, {float(_w), float(_h)});
        _changed = true;
    }
    const auto now = std::chrono::steady_clock::now();
    const double delta = std::min(LONGEST_FRAME_S, std::chrono::duration<double>(now - _last).count());
    _last = now;
    if (frame(delta) == Frame::RAN) {
        win.wait_frame();
    } else {
        // Wake for the next event, or a little later to look again; the time slept is no frame's.
        win.wait_event(REST_WAKE_MS);
        _last = std::chrono::steady_clock::now();
    }
    return true;
}

}  // namespace app
