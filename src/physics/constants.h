#pragma once
// Board space, shot limits and the pocket models' constants. Each is computed from its defining
// expression in double arithmetic at compile time, so every build holds the same bits.
#include <array>
#include <cstdint>
#include <string_view>

namespace CarromEngine {

inline constexpr double CM = 1000.0 / 74.0;  // board units per centimetre: the surface is 74 cm
inline constexpr double W = 1000.0;
inline constexpr double VMIN = 20.0 * CM;
inline constexpr double VMAX = 420.0 * CM;
inline constexpr double DT = 1.0 / 240.0;
inline constexpr double MAX_T = 18.0;
inline constexpr double BASE_Y = W - (10.15 + 3.18 / 2.0) * CM;
inline constexpr double BASE_X0 = (13.5 + 1.59) * CM;
inline constexpr double BASE_X1 = W - (13.5 + 1.59) * CM;
inline constexpr double PLAY_IN = 20.0;
inline constexpr double PLAY_X0 = BASE_X0 + PLAY_IN;
inline constexpr double PLAY_X1 = BASE_X1 - PLAY_IN;

// Pocket models.
inline constexpr double DIP_IN = 2.5;
inline constexpr double DIP_IN_S = 4.0;
inline constexpr double G_DIP = 981.0 * CM;
inline constexpr double JUMP4_LO = 200.0 * CM;
inline constexpr double JUMP4_HI = 420.0 * CM;
inline constexpr double TIP_IN = 0.5;
inline constexpr double TIP_MIN = 0.3;
inline constexpr double JUMP_LO = 300.0 * CM;
inline constexpr double JUMP_HI = 650.0 * CM;
inline constexpr double RATTLE = 0.55;
inline constexpr double RATTLE_IN = 0.6;

// Ways of play, in their fixed order; any other name plays "classic".
inline constexpr std::array<std::string_view, 5> MODES = {"classic", "noqueen", "queenlast", "freestyle",
                                                          "quick"};
// Coins off the board from the start of "quick": three white, three black.
inline constexpr std::array<int, 6> QUICK_OFF = {7, 9, 11, 13, 15, 17};
struct KindPoints {
    char k;
    std::int64_t points;
};
// Freestyle points of a white coin, a black coin and the queen.
inline constexpr std::int64_t POINTS_W = 20;
inline constexpr std::int64_t POINTS_B = 10;
inline constexpr std::int64_t POINTS_Q = 50;
inline constexpr std::array<KindPoints, 3> POINTS = {{{'w', POINTS_W}, {'b', POINTS_B}, {'q', POINTS_Q}}};
inline constexpr std::int64_t TARGET = 160;
inline constexpr double BIG = 1.18;  // radius factor of the big striker

// Freestyle points of a coin kind; 0 for anything else.
constexpr std::int64_t points_of(char kind) {
    for (const KindPoints& p : POINTS) {
        if (p.k == kind) return p.points;
    }
    return 0;
}

// Whether `mode` names one of the ways of play.
constexpr bool known_mode(std::string_view mode) {
    for (std::string_view m : MODES) {
        if (m == mode) return true;
    }
    return false;
}

}  // namespace CarromEngine
