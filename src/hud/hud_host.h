#pragma once
// What the HUD reads of the game it draws: the match on the table and the small questions about it.
// The game implements it, so that the HUD never needs the game's own headers.
#include <array>
#include <string>

#include "physics/match_state.h"

namespace hud {

enum class Mode { AIM, SHOT, CPU_TURN, OVER };

class HudHost {
  public:
    virtual ~HudHost() = default;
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

}  // namespace hud
