#pragma once
// The game controller's constant tables: ways of play, computer levels, the computer's kit and
// names, and the drawing, sinking and turn timings that several of its parts read.
#include <array>
#include <string_view>

namespace game {

struct WayRow {
    std::string_view id;
    std::string_view title;
    std::string_view rule;
};

inline constexpr std::array<WayRow, 5> WAYS{{
    {"quick", "Quick", "Six each, no queen: the first to pocket their six wins. About 2 to 3 minutes."},
    {"classic", "Classic", "Pocket your nine. The queen must be covered first."},
    {"queenlast", "Queen last", "Pocket your nine, then the queen."},
    {"freestyle", "Freestyle", "Every coin scores: white 20, black 10, queen 50."},
    {"noqueen", "No queen", "No queen. First to pocket all nine wins."},
}};

struct LevelRow {
    std::string_view id;
    std::string_view title;
    double skill;
    int effort;
    std::string_view striker;    // the computer's striker at this level
    std::string_view bot_title;  // shown under the computer's card
};

inline constexpr std::array<LevelRow, 3> LEVELS{{
    {"easy", "Easy", 0.55, 10, "ivory", "Club player"},
    {"adaptive", "Adaptive", 0.72, 14, "jamdani", "Sharp hand"},
    {"hard", "Hard", 0.92, 22, "sundarbans", "Master"},
}};

inline constexpr std::string_view CPU_STRIKER = "ivory";

const WayRow* way_row(std::string_view id);
const LevelRow* level_row(std::string_view id);
// The computer's striker for a level; CPU_STRIKER for an unknown one.
std::string_view cpu_striker(std::string_view level);
// Empty for an unknown level.
std::string_view bot_title(std::string_view level);

// The computer opponents' first names by region. They are the same strings as the face tables, which
// pick a woman's or a man's face by name.
inline constexpr std::array<std::string_view, 30> SOUTH_ASIA = {
    "Rafi",  "Nadia",  "Tanvir", "Sadia", "Arif",   "Mitu",   "Shuvo", "Farhana", "Rumi",    "Imran",
    "Tania", "Sabbir", "Nusrat", "Rakib", "Jannat", "Hasan",  "Mim",   "Fahim",   "Tasnim",  "Rasel",
    "Anika", "Sakib",  "Puja",   "Nabil", "Lamia",  "Shanto", "Riya",  "Tamim",   "Sumaiya", "Ovi"};
inline constexpr std::array<std::string_view, 18> SOUTHEAST_ASIA = {
    "Aiman",  "Nurul", "Hafiz", "Siti",    "Amir",     "Aisyah", "Danial", "Farah",  "Irfan",
    "Liyana", "Haziq", "Alya",  "Wei Jie", "Mei Ling", "Arjun",  "Priya",  "Daniel", "Sarah"};
inline constexpr std::array<std::string_view, 16> WORLD = {
    "Leo",   "Maya", "Omar",  "Sofia", "Lucas", "Aisha", "Noah",  "Elena",
    "Yusuf", "Hana", "Mateo", "Zara",  "Ethan", "Lina",  "Kenji", "Amara"};

inline constexpr int SAVE_VERSION = 4;
inline constexpr std::string_view SIZE = "club4";

// Drawing, board units.
inline constexpr double FRAME = 20.0;
inline constexpr double SPAN = 1000.0 + 2.0 * FRAME;
inline constexpr double SHADOW_SPREAD = 1.7;
inline constexpr double COIN_THICK = 7.5;
inline constexpr double LAMP_DEPTH = 0.4;
inline constexpr std::string_view BRASS = "#F3DFA8";

// Shot playback, seconds.
inline constexpr double EAR_AHEAD = 0.15;
inline constexpr double NET_AFTER = 0.07;
inline constexpr double DROP_T = 1.15;
inline constexpr double DROP_REST = 0.45;
inline constexpr double STRIKER_DROP = DROP_REST + 0.2;
inline constexpr double RESOLVE_AFTER = 0.12;
inline constexpr std::int64_t STILL_MS = 12000;
// Away longer than this, the account's play is claimed again on return.
inline constexpr std::int64_t CLAIM_AFTER_MS = 30000;
inline constexpr std::int64_t UPDATE_CHECK_GAP_MS = 1'200'000;
// A replayed shot's settle time on its own halved clock before the game-over card follows it.
inline constexpr double REPLAY_SETTLE_S = 0.7;
inline constexpr double RETURN_S = 0.46;
inline constexpr double POP_IN_S = 0.32;
inline constexpr double RETURN_FLY_S = 0.7;
inline constexpr double APPEAR_S = 0.3;

// The computer's turn, seconds.
inline constexpr double CPU_THINK = 0.45;
inline constexpr double CPU_SLIDE = 0.35;
inline constexpr double CPU_POWER_RISE = 0.45;
inline constexpr double CPU_SWING_SETTLE = 0.5;
inline constexpr double CPU_FIRE = 0.62;

// The pull drawn behind the striker: a dead length in striker radii, then up to the reach.
inline constexpr double PULL_DEAD = 1.6;
inline constexpr double PULL_REACH = 232.0;
// A dead-centre pot passes this share of the pocket radius from the pocket's centre.
inline constexpr double RELEASE_CENTRE = 0.22;

// The layers of the table, from the bottom up.
inline constexpr std::array<std::string_view, 15> LAYERS = {
    "venue_target", "venue_backdrop", "venue_life", "table_target", "board",   "lamp", "shadows", "under",
    "pieces",       "spotlight",      "dimmer",     "over",         "effects", "hud",  "opening"};

}  // namespace game
