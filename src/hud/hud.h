#pragma once
// The HUD as the game drives it: screens, touches, toasts and banners, floating points, the coin trays
// and the match intro. It holds the game as a HudHost and reports released taps through its action
// callback.
#include <functional>
#include <string>
#include <string_view>

#include "art/venue_life.h"
#include "hud/hud_host.h"
#include "net/api.h"

namespace hud {

using ScreenPoint = CarromEngine::Point;
using ScreenRect = art::ScreenRect;

class Hud {
  public:
    virtual ~Hud() = default;
    virtual void set_game(HudHost* game) = 0;
    // Every released tap whose name the HUD did not take itself.
    virtual void on_action(std::function<void(const std::string&)> fn) = 0;
    virtual bool handle(std::string_view action) = 0;
    virtual bool touch(ScreenPoint at, bool pressed) = 0;
    virtual void cancel_touch() = 0;
    virtual void open_screen(std::string_view name, const net::Json& info = net::Json::object()) = 0;
    virtual void redraw() = 0;
    virtual void toast(std::string_view text) = 0;
    // tone: "good", "great", "bad", "queen" or "info"; an empty sub-line gives a one-line banner.
    virtual void banner(std::string_view title, std::string_view sub, std::string_view tone = "good",
                        double hold = 1.25) = 0;
    virtual void quiet() = 0;
    virtual void float_points(ScreenPoint at, std::string_view text, std::string_view label, bool good) = 0;
    // A coin of kind 'w' or 'b' flies from the point to that team's tray.
    virtual void fly(char kind, ScreenPoint from, int team, double radius) = 0;
    virtual void reset_trays() = 0;
    virtual void sync_trays() = 0;
    virtual void start_intro() = 0;
    // Seconds since the intro started, and its length.
    virtual double intro_t() const = 0;
    virtual double intro_len() const = 0;
    virtual bool animating() const = 0;
    virtual bool tracking() const = 0;
    // The player's and the opponent's cards in a match.
    virtual ScreenRect card_l() const = 0;
    virtual ScreenRect card_r() const = 0;
    virtual void layout(ScreenPoint screen, double top, ScreenRect board, ScreenRect slider, ScreenRect panel,
                        double bottom = 24.0) = 0;
};

}  // namespace hud
