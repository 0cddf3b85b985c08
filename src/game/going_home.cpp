/*
 * Takes the player out of a match and back to the home screen. Leaving a running match gives it up
 * and shows a loss card, while every other way ends in go_home, which opens the screen and then
 * does the catching up: the notice of a lost match, the season's result and the how-to card. The
 * work is done directly on the Game's fields, and the screen name decides whether delayed or later
 * steps still apply.
 */
#include "game/going_home.h"

#include "content/score/season.h"
#include "game/game.h"

namespace game {

namespace {
constexpr std::int64_t LEFT_TOLD_DELAY_MS = 1200;
constexpr std::int64_t POT_SOUND_DELAY_MS = 800;
}  // namespace

// Negative points mean an unranked match and add nothing; 12 adds a minus sign and "12 RP", and 0
// adds "±0 RP".
std::string left_line(std::string_view them, std::int64_t left_rp) {
    std::string line = "You left the game. " + std::string(them) + " wins.";
    if (left_rp > 0) line += "  \u2212" + std::to_string(left_rp) + " RP";
    if (left_rp == 0) line += "  \u00b10 RP";
    return line;
}

// The settings screen alone does not prove that a match is running, so the mode and the phase must
// agree.
bool HomeRoad::_in_game() const {
    const std::string& screen = _g.screen_name;
    return (screen == "play" || screen == "pause" || screen == "settings") && _g._mode != Mode::OVER &&
           _g.s && _g.s->phase != "over";
}

void HomeRoad::leave() {
    if (!_in_game()) return home();
    // The name and the points at stake are read before _leave_match gives the match up; -1 marks
    // an unranked one for left_line.
    const std::string them = _g.their_name();
    const std::int64_t left_rp = _g.ranked ? _g.ranked->res : -1;
    // The planner works on its own copy, but its answer must not land on the match being given up.
    _g._cpu_wait();
    _g._leave_match();
    _g._mode = Mode::OVER;
    _g._save_settings();
    Save::OverSummary o;
    o.won = false;
    o.left = true;
    o.line = left_line(them, left_rp);
    o.them = them;
    o.shots = _g.shots_taken;
    o.secs = std::max<std::int64_t>(0, (_g._clock.ticks_ms() - _g.game_t0) / 1000);
    _g.over_info = std::move(o);
    _g.over_reveals.clear();
    _g._show_over();
}

void HomeRoad::home() {
    _g._cpu_wait();
    _g._leave_match();
    _g.record.active.reset();
    _g._new_table();
    // The fresh table waits behind the home screen; no turn of it runs.
    _g._mode = Mode::OVER;
    go_home();
}

void HomeRoad::go_home(std::string_view tab) {
    ++op_gen;
    Save::PlayerRecord& record = _g.record;
    if (!record.left_told) {
        // Set before the toast appears, so a second visit within the delay does not queue another.
        record.left_told = true;
        _g._scheduler.after(LEFT_TOLD_DELAY_MS, [this] {
            _g._hud.toast("Your last game closed before it ended: it counts as a loss");
        });
    }
    _g.screen_name = "home";
    _g.settings_from = "home";
    _g._show_table(false);
    _g._hud.open_screen("home");
    if (!tab.empty()) _g._hud.go_nav(tab);
    _g._save_settings();
    // Must follow the change of screen name above, because the check does nothing away from home;
    // it may put the season screen on top.
    season_check();
    if (!record.howto_seen) {
        record.howto_seen = true;
        // Decided once, on the first visit home: a player who has played already knows the game.
        if (_g.progress.get("games") == 0 && (tab.empty() || tab == "play"))
            _g._scheduler.defer([this] { _g._hud.handle("ui:howto"); });
    }
}

// With season 5 running, season 4 is the one reported, provided season_seen is still below 5.
void HomeRoad::season_check() {
    const int sn = _g._standing.season();
    Save::PlayerRecord& record = _g.record;
    if (record.season_seen >= sn || _g.screen_name != "home") return;
    const int prev = sn - 1;
    const Pieces::ProgressCounters& p = _g.progress;
    const bool rp_s = prev >= 1 && Score::rp_season(prev);
    const bool entered = rp_s && p.get(Score::rk("rn", prev)) > 0;
    // The final tier comes from the server; until it has, the check waits for a later visit.
    if (entered && p.get(Score::rk("sz", prev)) <= 0) return;
    // Marked as seen before the tests below, so a season with nothing to show is not looked at
    // again.
    record.season_seen = sn;
    _g._save_settings();
    if (prev < 1) return;
    const std::int64_t pts = rp_s ? Score::rp_of(p, prev) : p.get(Score::season_key(prev));
    // A ranked-points season is shown to those who entered it, even with no points; another kind
    // needs points above zero.
    if (rp_s ? !entered : pts <= 0) return;
    // The stored tier counter is one above the tier, as 0 means not yet known: 3 is sent as tier
    // 2.
    net::Json done = {{"season", prev},
                      {"points", pts},
                      {"tier", rp_s ? p.get(Score::rk("sz", prev)) - 1 : Score::tier_of(pts)},
                      {"prev_peak", Score::best_rank(p, prev, true)}};
    if (rp_s) done["rank"] = std::max(0, Score::season_peak(p, prev));
    _g.settings_from = "home";
    _g.screen_name = "season";
    _g._hud.open_screen("season", done);
}

void HomeRoad::pot_sound() {
    if (_g.stake <= 0 && _g.live_stake() <= 0) return;
    _g._scheduler.after(POT_SOUND_DELAY_MS, [this] {
        if (_g.screen_name == "play") _g._sfx.ui("gold_drop");
    });
}

}  // namespace game
