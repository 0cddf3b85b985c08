/*
 * Turns an action name from a button or key into a change of the game. The run method searches the
 * table and calls the first fitting handler through a member pointer, with what follows the prefix
 * as its argument. Handlers check that argument, write to fields of the Game, then save, rebuild
 * what depends on the field and redraw, in that order. The handlers that start a match share the
 * bot choice, and those for gold also pass the stake check. Little is kept here between calls:
 * only the time of the last reaction and the version tap count and time.
 */
#include "game/action_dispatch.h"

#include <charconv>

#include "content/pieces/auras.h"
#include "content/pieces/boards.h"
#include "content/pieces/coin_sets.h"
#include "content/pieces/strikers.h"
#include "content/pieces/unlocks.h"
#include "content/pieces/venues.h"
#include "content/score/stakes.h"
#include "game/game.h"
#include "game/going_home.h"
#include "hud/kit/numbers.h"

namespace game {

namespace {
// Version taps less than this far apart belong to one series.
constexpr std::int64_t VERSION_TAP_GAP_MS = 1500;
constexpr int VERSION_TAPS = 5;
constexpr std::int64_t REACT_GAP_MS = 1500;

// Anything but the exact word "on", an empty argument included, counts as off.
bool is_on(std::string_view arg) {
    return arg == "on";
}
}  // namespace

// The table is static, so the returned span stays valid after the call.
std::span<const ActionDispatch::Row> ActionDispatch::rows() {
    using D = ActionDispatch;
    // The order is the behaviour: a name that two rows could take goes to the first.
    static constexpr Row ROWS[] = {
        {"way:", nullptr, &D::_way},
        {"play", nullptr, &D::_play},
        {"practice:", nullptr, &D::_practice_at},
        {"practice", nullptr, &D::_practice},
        {"level:", nullptr, &D::_level},
        {"rematch", nullptr, &D::_again},
        {"restart", nullptr, &D::_again},
        {"leave", nullptr, &D::_leave},
        {"react:", nullptr, &D::_react},
        {"pause", nullptr, &D::_pause},
        {"resume", nullptr, &D::_resume},
        {"home", nullptr, &D::_home},
        {"pick:s:", nullptr, &D::_pick_striker},
        {"pick:c:", nullptr, &D::_pick_coins},
        {"pick:b:", nullptr, &D::_pick_board},
        {"pick:v:", nullptr, &D::_pick_venue},
        {"pick:a:", nullptr, &D::_pick_aura},
        {"version", nullptr, &D::_version},
        {"devunlock:", &D::_dev, &D::_dev_unlock},
        {"devreset", &D::_dev, &D::_dev_reset},
        {"animated:", nullptr, &D::_animated},
        {"pocketfx:", nullptr, &D::_pocket_fx},
        {"skip", nullptr, &D::_skip},
        {"settings", nullptr, &D::_settings},
        {"done", nullptr, &D::_done},
        {"precise:", nullptr, &D::_precise},
        {"circle:", nullptr, &D::_circle},
        {"haptics:", nullptr, &D::_haptics},
        {"sound:", nullptr, &D::_sound},
    };
    return ROWS;
}

bool ActionDispatch::run(std::string_view name) {
    for (const Row& row : rows()) {
        // The last character of a row's name decides how it matches, so a row name must not be
        // empty. "pick:s:abc" matches "pick:s:" and hands over "abc"; "level:" alone hands over an
        // empty argument.
        const bool prefix = row.name.back() == ':';
        if (prefix ? !name.starts_with(row.name) : name != row.name) continue;
        // A failed condition only skips the row: outside a dev build "devreset" runs through the
        // remaining rows and ends as not taken.
        if (row.when && !(this->*row.when)()) continue;
        (this->*row.act)(prefix ? name.substr(row.name.size()) : std::string_view{});
        // The name counts as taken even when the handler turns its argument down.
        return true;
    }
    return false;
}

bool ActionDispatch::_dev() const {
    return _g.dev_build();
}

// For changes that need nothing rebuilt between the save and the redraw.
void ActionDispatch::_saved_redraw() {
    _g._save_settings();
    _g._hud.redraw();
}

void ActionDispatch::_way(std::string_view id) {
    // The id comes from a tap area, but a stored unknown way would follow the player into every match.
    if (!way_row(id)) return;
    _g.way = std::string(id);
    _g._save_settings();
    // The table is renewed before the pieces are placed, so that they stand as the new way sets
    // them.
    _g._new_table();
    _g._place_pieces();
    _g._hud.redraw();
}

// Only compares and takes no gold. Exactly the fee is enough: at "kl", which asks 600, 600 plays
// and 599 is refused with a toast and the gold page.
bool ActionDispatch::_can_stake() {
    const std::int64_t fee = Bazaar::stake(_g.venue_id);
    const std::int64_t gold = _g._standing.gold();
    if (gold >= fee) return true;
    _g._hud.toast(std::string(Pieces::venue(_g.venue_id).name) + " asks " + hud::num(fee) +
                  " gold: you have " + hud::num(gold));
    _g._hud.handle("ui:bazaar-gold");
    return false;
}

void ActionDispatch::_play(std::string_view) {
    if (!_can_stake()) return;
    _g._pick_bot();
    _g._start_game(true);
}

// An unknown level starts nothing. A known one is stored before the bot is picked, so the choice
// can follow the new level.
void ActionDispatch::_practice_at(std::string_view level) {
    if (!level_row(level)) return;
    _g.level = std::string(level);
    _g._save_settings();
    _practice({});
}

void ActionDispatch::_practice(std::string_view) {
    _g._pick_bot();
    _g._start_game();
}

void ActionDispatch::_level(std::string_view level) {
    if (!level_row(level)) return;
    _g.level = std::string(level);
    _saved_redraw();
}

void ActionDispatch::_again(std::string_view) {
    // Starting over from a match in play would drop its loss: it is counted as left first.
    const bool for_gold = _g.stake > 0;
    _g._cpu_wait();
    _g._leave_match();
    // The venue chosen now may differ from the one the match was staked at. A rematch returns to
    // the staked venue if it is still unlocked; otherwise the current venue sets the fee.
    if (for_gold && !_g.stake_venue.empty() && Pieces::unlocked(Pieces::venue(_g.stake_venue), _g.held()))
        _g.venue_id = _g.stake_venue;
    // Checked only now, with the venue settled and the old match left. If the gold falls short,
    // the old match stays left and no new one starts.
    if (for_gold && !_can_stake()) return;
    // A rematch keeps the opponent it had.
    if (_g.bot.empty()) _g._pick_bot();
    _g._start_game(for_gold);
}

// Works from the play screen alone, so a second pause cannot move the start of the time away.
void ActionDispatch::_pause(std::string_view) {
    if (_g.screen_name != "play") return;
    _g._cancel_touch();
    _g.screen_name = "pause";
    _g.away_since = _g._clock.ticks_ms();
    _g._hud.open_screen("pause");
}

void ActionDispatch::_resume(std::string_view) {
    _g.screen_name = "play";
    _g._unpause_clock();
    _g._hud.open_screen("play");
    _g._hud.set_screen_t(9.0);
}

void ActionDispatch::_leave(std::string_view) {
    _g.home_road.leave();
}

void ActionDispatch::_home(std::string_view) {
    _g.home_road.home();
}

// Reads the leading digits, so "3x" counts as 3. Empty, negative, overflowing or non-numeric input
// is dropped before the gap check and does not start a gap.
void ActionDispatch::_react(std::string_view i) {
    int n = -1;
    if (std::from_chars(i.data(), i.data() + i.size(), n).ec != std::errc{} || n < 0) return;
    const std::int64_t now = _g._clock.ticks_ms();
    // After a reaction at 1000 ms, one at 2499 is dropped and one at 2500 goes out. A dropped one
    // does not extend the wait.
    if (now - _react_at < REACT_GAP_MS) return;
    _react_at = now;
    _g._hud_online.react(true, n);
}

void ActionDispatch::_pick_striker(std::string_view id) {
    const Pieces::StrikerRecord& row = Pieces::striker(id);
    // The lookup returns a row even for an unknown id, so comparing ids is what detects one. A
    // refusal still redraws, showing the choice that stands.
    if (row.id != id || !Pieces::unlocked(row, _g.held())) return _g._hud.redraw();
    _g.striker_id = std::string(id);
    _g._save_settings();
    _g._load_looks();
    _g._hud.redraw();
}

void ActionDispatch::_pick_coins(std::string_view id) {
    const Pieces::CoinSetRecord& row = Pieces::coin_set(id);
    if (row.id != id || !Pieces::unlocked(row, _g.held())) return _g._hud.redraw();
    _g.coins_id = std::string(id);
    _g._save_settings();
    _g._load_looks();
    _g._hud.redraw();
}

void ActionDispatch::_pick_board(std::string_view id) {
    const Pieces::BoardRecord& row = Pieces::board(id);
    if (row.id != id || !Pieces::unlocked(row, _g.held())) return _g._hud.redraw();
    _g.board_id = std::string(id);
    _g._save_settings();
    _g._apply_board();
    _g._hud.redraw();
}

void ActionDispatch::_pick_venue(std::string_view) {
    // Only a preview: the carousel chooses a venue.
    _g._hud.redraw();
}

// Unlike a striker or a coin set, an aura needs no looks loaded again.
void ActionDispatch::_pick_aura(std::string_view id) {
    const Pieces::AuraRecord& row = Pieces::aura(id);
    if (row.id != id || !Pieces::unlocked(row, _g.held())) return _g._hud.redraw();
    _g.aura_id = std::string(id);
    _saved_redraw();
}

void ActionDispatch::use_venue(std::string_view id) {
    const Pieces::VenueRecord& row = Pieces::venue(id);
    // Choosing the current venue again stops here and spares a save and a rebuild.
    if (row.id != id || id == _g.venue_id || !Pieces::unlocked(row, _g.held())) return;
    _g.venue_id = std::string(id);
    _g._save_settings();
    _g._apply_venue();
}

void ActionDispatch::_version(std::string_view) {
    const std::int64_t now = _g._clock.ticks_ms();
    // Taps at 0, 1000, 2000, 3000 and 4000 ms count 1 to 5 and flip the frame counter; a gap of
    // 1500 ms or more starts again at 1.
    _ver_taps = now - _ver_tap_at < VERSION_TAP_GAP_MS ? _ver_taps + 1 : 1;
    _ver_tap_at = now;
    if (_ver_taps >= VERSION_TAPS) {
        // Without this reset a quick sixth tap would flip the setting straight back.
        _ver_taps = 0;
        bool& on = _g.data.settings.show_fps;
        on = !on;
        _g.hud_views.fps_line.clear();
        _g._save_settings();
        _g._hud.toast(on ? "Frame counter on" : "Frame counter off");
    }
    _g._hud.redraw();
}

void ActionDispatch::_animated(std::string_view on) {
    _g.animated = is_on(on);
    _g._venue_life.set_visible(_g.animated);
    _saved_redraw();
}

void ActionDispatch::_pocket_fx(std::string_view on) {
    _g.pocket_fx = is_on(on);
    _saved_redraw();
}

void ActionDispatch::_skip(std::string_view) {
    _g._end_replay();
}

void ActionDispatch::_settings(std::string_view) {
    _g.settings_from = _g.screen_name;
    // A negative value means no time away is being counted. Coming from pause, the start that was
    // set there is kept.
    if (_g.settings_from == "play" && _g.away_since < 0) _g.away_since = _g._clock.ticks_ms();
    _g.screen_name = "settings";
    _g._hud.open_screen("settings");
}

void ActionDispatch::_done(std::string_view) {
    _g.screen_name = _g.settings_from;
    _g._hud.open_screen(_g.screen_name);
    _g._hud.set_screen_t(9.0);
    // The clock goes on only when play does; a return to the pause screen leaves the time away
    // running.
    if (_g.screen_name == "play") _g._unpause_clock();
}

void ActionDispatch::_precise(std::string_view on) {
    _g.data.settings.precise_stage = is_on(on);
    _g._save_settings();
}

void ActionDispatch::_circle(std::string_view on) {
    _g.data.settings.show_circle = is_on(on);
    _saved_redraw();
}

void ActionDispatch::_haptics(std::string_view on) {
    _g.haptics = is_on(on);
    _g.buzz(12);
    _saved_redraw();
}

void ActionDispatch::_sound(std::string_view on) {
    // Tests for "off", the reverse of the other switches: any other argument turns the sound on.
    _g.muted = on == "off";
    _g._sfx.set_muted(_g.muted);
    _saved_redraw();
}

void ActionDispatch::_dev_unlock(std::string_view on) {
    _g.dev_unlock = is_on(on);
    _g._save_settings();
    // Looks are loaded again because this switch can change which pieces are available.
    _g._load_looks();
    _g._hud.redraw();
}

void ActionDispatch::_dev_reset(std::string_view) {
    _g.forget_local();
    _g._load_looks();
    _g._hud.redraw();
}

}  // namespace game
