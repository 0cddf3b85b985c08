#pragma once
// What the HUD reads of the game it draws and what it asks of it, split into small views by concern.
// The game implements them, so that the HUD never needs the game's own headers. Queries have no side
// effects and never fail.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "physics/match_state.h"

namespace hud {

enum class Mode { AIM, SHOT, CPU_TURN, OVER };

// Who sits in a seat, as the cards, the intro and the avatar painter draw it.
struct SeatIdentity {
    std::string name;
    std::string avatar;  // a face id; "none" draws a silhouette
    std::string frame;   // an avatar-frame look; empty for none
    std::string photo;
    std::string plate;    // a name-plate id; empty for none
    bool patron = false;  // patron of the venue of the game at hand

    bool operator==(const SeatIdentity&) const = default;
};

// What a game is played for: the gold pot (0 without one) and the range of orbels it can bring.
struct StakesPreview {
    std::int64_t gold = 0, lo = 0, hi = 0;
};

// The update service as the about block reads it.
struct UpdateState {
    bool service = false;   // an update service exists
    std::string pill;       // the service's pill line; empty for none
    std::string pill_word;  // the pill's action word; empty for none
    bool direct = false;    // the update installs in place
    // The last manual check: "", "checking", "play", "latest", "offline", "web", "store" or "dev".
    std::string check;
};

// The match on the table and the small questions about it.
class MatchView {
  public:
    virtual ~MatchView() = default;
    // The match on the table; null before the first table.
    virtual const CarromEngine::MatchState* state() const = 0;
    virtual Mode mode() const = 0;
    virtual std::string play_way() const = 0;
    virtual bool is_freestyle() const = 0;
    virtual long long score_of(int side) const = 0;
    virtual int per() const = 0;
    virtual std::string side_note(int side) const = 0;
    virtual int active_side() const = 0;
    // The share of the turn's time left; -1 when no clock shows.
    virtual double clock_left() const = 0;
    virtual bool your_aim() const = 0;
    virtual double slider_x() const = 0;
    virtual double their_slider_x() const = 0;
    virtual int my_team() const = 0;
    virtual std::string their_name() const = 0;
    virtual bool is_bot() const = 0;
    virtual bool watching() const = 0;
    virtual std::string seat_name(int seat) const = 0;
    virtual bool watch_queued() const = 0;
    virtual double turn_ms() const = 0;
    virtual char my_colour() const = 0;
    // The coin look's base colours: centre, mid, edge.
    virtual std::array<std::string, 3> coin_colors(char kind) const = 0;
};

// The own striker on the table and the finger on it, which the coaching hints follow.
class StrikerView {
  public:
    virtual ~StrikerView() = default;
    // The striker's place on the rail in board units, 500 the centre, and its centre on screen.
    virtual double striker_sx() const = 0;
    virtual CarromEngine::Point striker_point() const = 0;
    // A finger drags the striker or pulls an aim.
    virtual bool dragging() const = 0;
};

// Who plays, with which pieces, and for what stake.
class SeatsView {
  public:
    virtual ~SeatsView() = default;
    virtual std::string striker_id() const = 0;
    virtual std::string their_striker() const = 0;
    // The gold stake of an offline game at a venue; 0 otherwise.
    virtual std::int64_t stake() const = 0;
    virtual bool staked() const = 0;
    // The live table's stake; 0 without one.
    virtual std::int64_t live_stake() const = 0;
    // The venue of the game at hand.
    virtual std::string play_venue() const = 0;
    // The seat of a side: the own side is my_team().
    virtual SeatIdentity who_of(int side) const = 0;
    // The overall rating of the own striker with its saved tune, or of the opponent's without one.
    virtual int striker_overall(bool mine) const = 0;
    // Ms since the rival's link dropped at a live table; -1 while the rival is connected or offline.
    virtual std::int64_t rival_gone_ms() const = 0;
    // A daily gauntlet runs; leaving its game ends the run.
    virtual bool gauntlet_on() const = 0;
    // The match is at a live (online) table.
    virtual bool live() const = 0;
    virtual StakesPreview stakes() const = 0;
    // Spectators at the live table.
    virtual int watchers() const = 0;
    // The live table's game is over and it is a party table; whether the own seat asked for another.
    virtual bool party_over() const = 0;
    virtual bool again_asked() const = 0;
};

// The saved switches and the screen bookkeeping the game keeps beside the HUD's own.
class SettingsView {
  public:
    virtual ~SettingsView() = default;
    virtual bool animated() const = 0;
    virtual bool haptics() const = 0;
    virtual bool muted() const = 0;
    // The frame counter's switch and its line.
    virtual bool show_fps() const = 0;
    virtual std::string fps_text() const = 0;
    // The game's own copy of the open screen, and where the open card was opened from.
    virtual std::string screen_name() const = 0;
    virtual void set_screen_name(std::string_view name) = 0;
    virtual std::string settings_from() const = 0;
    virtual void set_settings_from(std::string_view from) = 0;
    // The first-run carousel nudge has happened; setting it saves.
    virtual bool nudged() const = 0;
    virtual void set_nudged() = 0;
    // Coaching hints seen, at most 3.
    virtual int coached() const = 0;
    virtual bool opening_on() const = 0;
    virtual bool precise_stage() const = 0;
    virtual bool pocket_fx() const = 0;
    virtual bool show_circle() const = 0;
    virtual bool reminders() const = 0;
    // Reminders are possible on this device.
    virtual bool remind_here() const = 0;
    // The support inbox's word for a key in the player's language; empty while no support agent runs.
    virtual std::string support_word(std::string_view key) const = 0;
};

// The build, its updates and the account's claim on this device.
class AppView {
  public:
    virtual ~AppView() = default;
    virtual std::string app_name() const = 0;
    virtual std::string app_version() const = 0;
    virtual int build_code() const = 0;
    virtual bool web_build() const = 0;
    virtual bool iphone() const = 0;
    virtual UpdateState update_state() const = 0;
    // The device that plays the account now; empty when this one may.
    virtual std::string blocked_by() const = 0;
    // The server still refuses this build, and the lowest build it accepts online (0 unknown).
    virtual bool outdated() const = 0;
    virtual int outdated_min() const = 0;
};

// The aiming aids: bits 1 guided aim, 2 contact ring, 4 precision stage.
class AidsView {
  public:
    virtual ~AidsView() = default;
    virtual int my_aids() const = 0;
    virtual int their_aids() const = 0;
    virtual int aid_charges(int bit) const = 0;
    virtual int aid_wait(int bit) const = 0;
    virtual int aid_cells(int bit) const = 0;
    virtual std::int64_t aid_cost(int bit) const = 0;
    virtual bool aid_paid_now(int bit) const = 0;
    virtual bool aid_is_auto(int bit) const = 0;
    virtual bool aid_unlimited() const = 0;
    // Ms since the aid's purchase was armed by a first tap; -1 when it is not armed.
    virtual std::int64_t aid_armed_ms(int bit) const = 0;
    // The server is being asked for the aid.
    virtual bool aid_asking(int bit) const = 0;
    // The long press on an aid cell: switches its automatic use.
    virtual void aid_hold(int bit) = 0;
};

// The feel of the interface: time, taps, haptics, the precision focus and idleness.
class FeelView {
  public:
    virtual ~FeelView() = default;
    // The ticking clock, ms.
    virtual std::int64_t now_ms() const = 0;
    // Ms since the last touch, drag, button or key.
    virtual std::int64_t since_input_ms() const = 0;
    // No input for a while and nothing moving.
    virtual bool still() const = 0;
    // A replay of the best shot runs.
    virtual bool replaying() const = 0;
    // The precision stage's focus, 0..1.
    virtual double focus_v() const = 0;
    // Whether a tap on the named control plays its feel before it acts, and that feel.
    virtual bool taps_go(std::string_view name) const = 0;
    virtual void tap_feel(std::string_view name) = 0;
    // A haptic pulse; nothing while haptics are off.
    virtual void buzz(int ms) = 0;
};

// What the HUD asks the game to do.
class ActionsView {
  public:
    virtual ~ActionsView() = default;
    // The back key; tap is true for a tap outside a card, a card pulled down, and "nav:" from a card.
    virtual void back(bool tap) = 0;
    // The game's action dispatcher.
    virtual void act(std::string_view name) = 0;
    // A save sync unless one ran less than gap_ms ago.
    virtual void sync_soon(std::int64_t gap_ms) = 0;
};

// Every view at once: the one handle the HUD is given.
class HudHost : public MatchView,
                public StrikerView,
                public SeatsView,
                public SettingsView,
                public AppView,
                public AidsView,
                public FeelView,
                public ActionsView {};

}  // namespace hud
