#pragma once
// The HUD's screens as data: which are cards that slide away, which open over the lobby, on which a
// tap outside the card acts as the back key, and which are full-height sheets.
#include <string_view>

namespace hud {

struct ScreenRow {
    std::string_view name;
    bool card = false;          // drawn as a card that slides away when left
    bool home_card = false;     // drawn over the lobby when opened from it
    bool outside_back = false;  // a tap outside the card acts as the back key
    bool sheet = false;         // full height: the lobby is not drawn under it
};

// Every screen, in the order of the table; null for a name that is not a screen.
const ScreenRow* screen_row(std::string_view name);
bool is_card(std::string_view name);
bool is_home_card(std::string_view name);
bool is_outside_back(std::string_view name);
bool is_sheet(std::string_view name);
// Screens that swallow a press or release on no control, so the table never sees it.
bool blocks_table(std::string_view name, bool pressed);

}  // namespace hud
