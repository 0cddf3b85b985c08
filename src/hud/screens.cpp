/*
 * Answers what kind of screen a name stands for, by looking it up in one fixed table, and says
 * whether a touch on no control should be kept from the table. The four flag questions share one
 * lookup and answer no for a name that is not listed. Blocking has its own list, apart from the
 * flags, so a new screen may need an entry in both places. Everything here is constant data, so
 * calls may come in any order.
 */
#include "hud/screens.h"

#include <algorithm>
#include <array>

namespace hud {

namespace {
// name, then: a card, a home card, a tap outside goes back, a sheet.
constexpr std::array<ScreenRow, 35> SCREENS{{
    {"home"},
    {"play"},
    {"pause", true, false, true, false},
    {"settings", true, true, true, false},
    {"over", true, false, false, false},
    {"replay"},
    {"search", false, true, true, false},
    {"waiting", false, true, true, false},
    {"account", false, true, true, false},
    {"field", false, true, true, false},
    {"merge", false, true, false, false},
    {"confirm", false, true, true, false},
    {"player", false, true, true, false},
    {"club", false, true, false, false},
    {"cup", false, true, false, false},
    {"giftmake", true, true, true, false},
    {"gifthistory", true, true, true, false},
    {"giftused", true, true, true, false},
    {"guide", true, true, true, false},
    {"practice", true, true, true, false},
    {"piece", true, true, true, false},
    {"scene", false, true, false, false},
    {"points", true, true, true, false},
    {"ranks", true, true, true, false},
    {"season", true, true, true, false},
    {"bazaar", true, true, true, true},
    {"bzshow", false, true, false, true},
    {"pins", false, true, false, true},
    {"allstats", false, true, false, true},
    {"kit", false, true, true, false},
    {"update", true, true, true, false},
    {"friend", true, true, true, false},
    {"start", true, true, true, false},
    {"daily", true, true, true, false},
    {"howto", true, true, true, false},
}};

// Kept apart from the rows above: a screen left out, such as "play" or "bazaar", lets a touch on
// no control through as far as blocks_table is concerned.
constexpr std::string_view BLOCK_PRESS[] = {"home",   "pause",   "settings", "guide", "replay", "over",
                                            "search", "waiting", "account",  "field", "merge",  "confirm",
                                            "player", "update",  "friend",   "start"};
}  // namespace

// A linear search over a few dozen rows. The pointer is into constant storage, so it stays valid
// for the whole run and is not the caller's to free. The array size must match the rows, since
// spare rows would carry an empty name and be found by it.
const ScreenRow* screen_row(std::string_view name) {
    for (const ScreenRow& r : SCREENS)
        if (r.name == name) return &r;
    return nullptr;
}

bool is_card(std::string_view name) {
    const ScreenRow* r = screen_row(name);
    return r && r->card;
}
bool is_home_card(std::string_view name) {
    const ScreenRow* r = screen_row(name);
    return r && r->home_card;
}
bool is_outside_back(std::string_view name) {
    const ScreenRow* r = screen_row(name);
    return r && r->outside_back;
}
bool is_sheet(std::string_view name) {
    const ScreenRow* r = screen_row(name);
    return r && r->sheet;
}

// A press on the lobby is the HUD's; a release there on no control is not (the lobby's gestures).
bool blocks_table(std::string_view name, bool pressed) {
    // The lobby is in the list, so its presses are blocked. This line has to come first to let its
    // releases through.
    if (!pressed && name == "home") return false;
    return std::find(std::begin(BLOCK_PRESS), std::end(BLOCK_PRESS), name) != std::end(BLOCK_PRESS);
}

}  // namespace hud
