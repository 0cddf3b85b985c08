#pragma once
// Showing and hiding the table: its six layers fade in together when a match begins and out when
// the player goes home. A hide that is overtaken by a show never hides what the show brought back.
#include <array>
#include <string_view>
#include <vector>

#include "game/game_state.h"

namespace game {

// The table's layers bottom up, in the order of the drawn table's own (table_view::TableLayer).
inline constexpr std::array<std::string_view, 6> TABLE_LAYER_NAMES = {"board", "lamp",   "shadows",
                                                                      "under", "pieces", "over"};

class TableFades {
  public:
    static constexpr double SHOW_S = 0.35;
    static constexpr double HIDE_S = 0.22;

    // Nothing when the table is already as asked; instant skips the fade.
    void show(std::vector<Layer>& layers, bool on, bool instant = false);
    // Moves the running fades on by delta seconds.
    void step(std::vector<Layer>& layers, double delta);
    bool fading() const { return _t < _len; }

    bool shown = true;

  private:
    double _t = 0.0;
    double _len = 0.0;
    double _from = 1.0;
};

// One of the six table layers.
bool table_layer(std::string_view name);

}  // namespace game
