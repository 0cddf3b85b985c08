#pragma once
// The feel of a tap on a button, by its action's name: which interface sound it makes and whether a
// haptic pulse comes with it. The Game plays it (Game::tap_feel); the HUD's touch routing asks it
// for every completed tap, before handling a tap that starts a game and after handling any other.
#include <array>
#include <string_view>

namespace game {

// Taps that start a game.
inline constexpr std::array<std::string_view, 7> GO{"play",       "practice", "rematch",  "restart",
                                                    "search_now", "quick",    "table_new"};
// Prefixes of quiet controls: switches, steppers and tabs that tick.
inline constexpr std::array<std::string_view, 29> QUIET{"tab:",
                                                        "rtab:",
                                                        "rscope:",
                                                        "way:",
                                                        "level:",
                                                        "help:",
                                                        "ring:",
                                                        "circle:",
                                                        "precise:",
                                                        "sound:",
                                                        "haptics:",
                                                        "remind:",
                                                        "animated:",
                                                        "pocketfx:",
                                                        "tone:",
                                                        "tune:",
                                                        "acctab:",
                                                        "devunlock:",
                                                        "react:",
                                                        "standings-",
                                                        "ui:standings-",
                                                        "version",
                                                        "cfilter:",
                                                        "ui:bazaar-drop",
                                                        "ui:bazaar-frame",
                                                        "ui:bazaar-trail",
                                                        "ui:bazaar-win",
                                                        "ui:bazaar-gold",
                                                        "ui:bazaar-pick-"};

bool taps_go(std::string_view name);
// The home tab bar's index of a "nav:" target (collection 0, standings 1, me 2, play 3); the me
// page's halves ("record", "buddies", "online") are the me tab; 0 for any other.
int tab_index(std::string_view tab);

}  // namespace game
