#pragma once
// The back action: the system back button, Escape on a desktop, and the HUD's taps outside a card.
// It closes whatever is on top, screen by screen.
#include <cstdint>
#include <string_view>

namespace game {

class Game;

class BackButton {
  public:
    explicit BackButton(Game& g) : _g(g) {}

    // tap: a tap outside a card, a card pulled down or a tab tapped over a home card; unlike a key,
    // a tap is never taken for a repeat.
    void press(bool tap);

    std::int64_t back_at = -1'000'000;  // ms of the last press that acted; none yet

  private:
    Game& _g;
};

}  // namespace game
