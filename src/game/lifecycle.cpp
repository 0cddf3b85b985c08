// Losing and regaining focus: the touch in progress, the time away and what coming back catches up on.
#include "game/game.h"

namespace game {

bool Game::still() const {
    return _clock.ticks_ms() - input_at > STILL_MS && _mode != Mode::SHOT && _mode != Mode::CPU_TURN &&
           !replaying && drag.empty();
}

void Game::_cancel_touch() {
    _hud.cancel_touch();
    touch = -1;
    drag.clear();
    aiming = false;
    precise_pull = false;
}

void Game::focus_lost() {
    _cancel_touch();
    if (away_since == -1) away_since = _clock.ticks_ms();
    lifecycle_log.push_back("remind_plan");
}

void Game::focus_back() {
    const std::int64_t now = _clock.ticks_ms();
    if (_online.started() && _online.blocked_by().empty() && away_since >= 0 &&
        now - away_since > CLAIM_AFTER_MS) {
        _online.claim();
        lifecycle_log.push_back("claim");
    }
    // The pause card, and the settings card opened over the match, keep the clock stopped until the
    // player goes back to the table from them.
    const bool held = screen_name == "pause" ||
                      (screen_name == "settings" && (settings_from == "play" || settings_from == "pause"));
    if (!held) _unpause_clock();
    if (_updates && now - checked_at > UPDATE_CHECK_GAP_MS) {
        checked_at = now;
        _updates->check(_online.api().base());
        lifecycle_log.push_back("update_check");
    }
    lifecycle_log.push_back("app_link");
    lifecycle_log.push_back("remind_back");
    const bool in_match = (screen_name == "play" || screen_name == "pause") && _mode != Mode::OVER;
    if (!in_match) lifecycle_log.push_back("sync_soon");
}

}  // namespace game
