#pragma once
// The HUD as the game drives it: screens, touches and gestures, its per-frame step, toasts and banners,
// floating points, the coin trays and the match intro. It holds the game as a HudHost and reports
// released taps whose names it does not take through its action callback.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "art/venue_life.h"
#include "hud/hud_host.h"
#include "net/api.h"

namespace hud {

using ScreenPoint = CarromEngine::Point;
using ScreenRect = art::ScreenRect;

// What the HUD reads of the match screen's layout.
struct PlayLayout {
    bool compact = false;
    double top = 24.0;
    double block_h = 300.0;
    std::array<ScreenRect, 2> pow{};  // the aid cells: guided aim, then the contact ring
    ScreenRect chat, menu;
    ScreenRect their_slider;  // the opponent's strip above the board
};

// A reward the game queues for the ceremony on the top layer, by kind: "gift" (gold, orbels, from),
// "piece" (cat, id), "look" (id), "pin" (name, tier, how, first, orbels_pin) or "rank" (r, peak,
// season).
struct RewardReveal {
    std::string kind;
    std::int64_t gold = 0, orbels = 0;
    std::string from;
    std::string cat, id;
    std::string name;
    int tier = 0;
    std::string how;
    bool first = false;
    std::int64_t orbels_pin = 0;
    int r = 0;
    bool peak = false;
    int season = 0;
    std::string key;  // set when queued
};

class Hud {
  public:
    virtual ~Hud() = default;
    virtual void set_game(HudHost* game) = 0;
    // Every released tap whose name the HUD did not take itself.
    virtual void on_action(std::function<void(const std::string&)> fn) = 0;
    virtual bool handle(std::string_view action) = 0;
    // Press or release of the first finger; true when the HUD consumed it.
    virtual bool touch(ScreenPoint at, bool pressed) = 0;
    // The first finger moved.
    virtual void swipe(ScreenPoint at) = 0;
    virtual void cancel_touch() = 0;
    // Scrolls what shows by dy points; false when nothing on screen scrolls.
    virtual bool wheel(double dy) = 0;
    // The HUD's own per-frame step: springs, clocks, overlays; it redraws only what changed.
    virtual void step(double delta) = 0;
    virtual void open_screen(std::string_view name, const net::Json& info = net::Json::object()) = 0;
    virtual std::string screen_name() const = 0;
    // Seconds since the open screen opened; 9 skips its entrance.
    virtual void set_screen_t(double seconds) = 0;
    // Shows a lobby page.
    virtual void go_nav(std::string_view tab) = 0;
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
    // The match layout, stored before each layout.
    virtual void set_play_layout(const PlayLayout& lay) = 0;
    virtual void layout(ScreenPoint screen, double top, ScreenRect board, ScreenRect slider, ScreenRect panel,
                        double bottom = 24.0) = 0;
    // A content pack with new art was applied: cached pictures are dropped.
    virtual void art_changed() = 0;
    // The update gate: raised when the server refuses this build on a request path.
    virtual bool gate_up() = 0;
    virtual void too_old(std::string_view path) = 0;
    // Queues a reward reveal; one of any kind but a gift whose key is already queued is dropped.
    virtual void reveal(const RewardReveal& r) = 0;
    // Drops the shown reveal, or with all the whole queue; the back key skips one.
    virtual void reveal_next(bool all) = 0;
    // Gold was spent on an aid: a red floating figure over the player's card.
    virtual void aid_paid(std::int64_t cost) = 0;
};

}  // namespace hud
