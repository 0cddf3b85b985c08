#pragma once
// The ways out of a match and the one road to the home screen: leaving (a loss, with its card),
// going home (the match counted and given up first), and what a visit home catches up on: the match
// lost to a closed app, the end of a season, the first-visit how-to card.
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class Game;

class HomeRoad {
  public:
    explicit HomeRoad(Game& g) : _g(g) {}

    // "leave": a match in play is lost with the leaving card; otherwise the same as "home".
    void leave();
    // "home": the match is counted as left when in play, given up, and the table made anew.
    void home();
    // The home screen on the page tab; empty keeps the page the HUD shows.
    void go_home(std::string_view tab = {});
    // Shows the season that ended, once, on the first visit home after it ended.
    void season_check();
    // A match for gold starts with the sound of the pot.
    void pot_sound();

    // Raised on every visit home, so that a table operation still waiting drops its result.
    std::int64_t op_gen = 0;

  private:
    bool _in_game() const;

    Game& _g;
};

// "You left the game. %s wins." with the ranked points given up when there were any at stake.
std::string left_line(std::string_view them, std::int64_t left_rp);

}  // namespace game
