/*
 * Gives the HUD its view of the game. Game::start hands this object over, and the HUD then asks it
 * for match, seat, setting and clock values as it needs them. Nothing is cached here: answers are
 * read from the Game at the moment of the call, so they follow the match without being told of
 * changes. A few methods go the other way, writing the screen name, the settings' return screen or
 * the nudged flag, or passing actions, back steps and vibration on to the Game.
 */
#include "game/hud_views.h"

#include "content/pieces/kit_physics.h"
#include "game/game.h"
#include "physics/seats.h"

namespace game {

const CarromEngine::MatchState* HudViews::state() const {
    return _g.state();
}
hud::Mode HudViews::mode() const {
    return _g.mode();
}
std::string HudViews::play_way() const {
    return _g.play_way();
}
bool HudViews::is_freestyle() const {
    return _g.is_freestyle();
}
long long HudViews::score_of(int side) const {
    return _g.score_of(side);
}
int HudViews::per() const {
    return _g.per();
}
std::string HudViews::side_note(int side) const {
    return _g.side_note(side);
}
int HudViews::active_side() const {
    return _g.active_side();
}
double HudViews::clock_left() const {
    return _g.clock_left();
}
bool HudViews::your_aim() const {
    return _g.your_aim();
}
double HudViews::slider_x() const {
    return _g.slider_x();
}
double HudViews::their_slider_x() const {
    return _g.their_slider_x();
}
int HudViews::my_team() const {
    return _g.my_team();
}
std::string HudViews::their_name() const {
    return _g.their_name();
}
bool HudViews::is_bot() const {
    return _g.is_bot();
}
bool HudViews::watching() const {
    return _g.watching();
}
std::string HudViews::seat_name(int seat) const {
    return _g.seat_name(seat);
}
bool HudViews::watch_queued() const {
    return _g.watch_queued();
}
double HudViews::turn_ms() const {
    return _g.turn_ms();
}
char HudViews::my_colour() const {
    return _g.my_colour();
}
std::array<std::string, 3> HudViews::coin_colors(char kind) const {
    return _g.coin_colors(kind);
}

// Returned as a copy, so the caller's text stays valid if the player changes striker afterwards.
std::string HudViews::striker_id() const {
    return _g.striker_id;
}
std::string HudViews::their_striker() const {
    return _g.their_striker();
}
std::int64_t HudViews::stake() const {
    return _g.stake;
}
bool HudViews::staked() const {
    return _g.staked();
}
std::string HudViews::play_venue() const {
    return _g.play_venue();
}

// Offline the own seat has no account yet, and the computer wears nothing.
hud::SeatIdentity HudViews::who_of(int side) const {
    hud::SeatIdentity who;
    // The comparison is with the player's team, not with a fixed side; whichever side is not the
    // player's gets the opponent's name and avatar.
    if (side == _g.my_team()) {
        who.name = "You";
        who.avatar = "none";
    } else {
        who.name = _g.their_name();
        who.avatar = _g.bot.avatar;
    }
    return who;
}
// The player's own striker is rated with its tuning, the opponent's by its id alone.
int HudViews::striker_overall(bool mine) const {
    if (mine) return Pieces::overall("striker", _g.striker_id, _g.tune_of(_g.striker_id));
    return Pieces::overall("striker", _g.their_striker());
}
bool HudViews::gauntlet_on() const {
    return _g.gauntlet.has_value();
}
hud::StakesPreview HudViews::stakes() const {
    hud::StakesPreview st;
    // The preview shows twice the stake, so a stake of 50 reads as 100; without a stake the gold
    // keeps its default.
    if (_g.staked()) st.gold = 2 * _g.stake;
    return st;
}

double HudViews::striker_sx() const {
    return _g.sx;
}
// Works in two steps: the seat and the slider position give a point on the board, and the table's
// transform then turns it into screen coordinates. Callers must not treat the result as board
// units.
CarromEngine::Point HudViews::striker_point() const {
    const CarromEngine::Point st = CarromEngine::striker_at(_g.seat, _g.sx, _g.state());
    const render::Vec2 p = _g.xf.bp(st.x, st.y);
    return {p.x, p.y};
}
// Either sign is enough: a drag that has begun, or aiming without one.
bool HudViews::dragging() const {
    return !_g.drag.empty() || _g.aiming;
}

bool HudViews::animated() const {
    return _g.animated;
}
bool HudViews::haptics() const {
    return _g.haptics;
}
bool HudViews::muted() const {
    return _g.muted;
}
bool HudViews::show_fps() const {
    return _g.data.settings.show_fps;
}
std::string HudViews::screen_name() const {
    return _g.screen_name;
}
// Changes the name only and opens nothing. Other code branches on this name, such as the season
// check and the delayed sounds, so a wrong value here silently switches those off or on.
void HudViews::set_screen_name(std::string_view name) {
    _g.screen_name = std::string(name);
}
std::string HudViews::settings_from() const {
    return _g.settings_from;
}
void HudViews::set_settings_from(std::string_view from) {
    _g.settings_from = std::string(from);
}
bool HudViews::nudged() const {
    return _g.data.settings.nudged;
}

// The early return keeps repeated calls from writing the settings again; the flag is only ever
// raised here.
void HudViews::set_nudged() {
    if (_g.data.settings.nudged) return;
    _g.data.settings.nudged = true;
    _g._save_settings();
}

int HudViews::coached() const {
    return static_cast<int>(_g.data.settings.coached);
}
bool HudViews::opening_on() const {
    return _g.opening_on;
}
bool HudViews::precise_stage() const {
    return _g.data.settings.precise_stage;
}
bool HudViews::pocket_fx() const {
    return _g.pocket_fx;
}
bool HudViews::show_circle() const {
    return _g.data.settings.show_circle;
}
bool HudViews::reminders() const {
    return _g.data.settings.reminders;
}
int HudViews::their_aids() const {
    return _g.their_aids;
}

// The same clock that times the match, so values from here can be compared with the game's own
// time stamps.
std::int64_t HudViews::now_ms() const {
    return _g._clock.ticks_ms();
}
// Milliseconds since the input time that the Game last noted, which grows until that mark is
// moved.
std::int64_t HudViews::since_input_ms() const {
    return _g._clock.ticks_ms() - _g.input_at;
}
bool HudViews::still() const {
    return _g.still();
}
bool HudViews::replaying() const {
    return _g.replaying;
}
double HudViews::focus_v() const {
    return 0.0;
}
void HudViews::buzz(int ms) {
    _g.buzz(ms);
}

void HudViews::back(bool tap) {
    _g._back(tap);
}

// Joins the same _on_action path as the callback that Game::start registers with the HUD, so an
// action behaves alike from either side.
void HudViews::act(std::string_view name) {
    _g._on_action(std::string(name));
}

}  // namespace game
