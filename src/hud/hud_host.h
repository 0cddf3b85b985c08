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
                public SeatsView,
                public SettingsView,
                public AidsView,
                public FeelView,
                public ActionsView {};

}  // namespace hud
