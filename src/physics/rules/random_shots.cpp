/*
 * Makes up a shot for the seat whose turn it is, aimed at a random coin and pocket. The dice give
 * the place, the power, the coin and the pocket in that order, so the same state and dice repeat
 * the same shot, and reordering the draws changes it. The aim runs from the striker to the point
 * where it would send the coin at the pocket. Whether other coins stand in the way is not tested.
 */
#include "physics/rules/random_shots.h"

#include <cmath>
#include <vector>

#include "physics/board_geo.h"
#include "physics/seats.h"

namespace CarromEngine {

namespace {

constexpr int PLACE_TRIES = 24;
constexpr int PLACE_SCAN = 200;  // places tried along the baseline when random ones keep failing
constexpr double POWER_LO = 0.3;
constexpr double POWER_HI = 0.9;

double free_place(const MatchState& s, ShotDice& dice) {
    for (int i = 0; i < PLACE_TRIES; ++i) {
        const double x = dice.between(PLAY_X0, PLAY_X1);
        if (place_ok(s, s.turn, x)) return x;
    }
    // The scan draws nothing from the dice and includes both ends of the baseline, 201 places in
    // all.
    for (int i = 0; i <= PLACE_SCAN; ++i) {
        const double x = PLAY_X0 + (PLAY_X1 - PLAY_X0) * i / PLACE_SCAN;
        if (place_ok(s, s.turn, x)) return x;
    }
    return play_x(W / 2.0);  // the baseline is blocked: shoot from the middle all the same
}

// In freestyle each piece on the board qualifies, otherwise the team's own colour and the queen.
// If none of those is left, whatever is on the board will do, so the list is empty only when the
// board is.
std::vector<int> wanted(const MatchState& s) {
    const bool any = mode_of(s) == "freestyle";
    const char mine = colour_of(team_of(s, s.turn));
    std::vector<int> ids, all;
    for (const BoardCoin& c : s.coins) {
        if (c.in) continue;
        all.push_back(c.id);
        if (any || c.k == mine || c.k == 'q') ids.push_back(c.id);
    }
    return ids.empty() ? all : ids;
}

}  // namespace

// The SplitMix64 step: the state moves by a fixed odd amount and a mixed copy is returned. It
// relies on unsigned 64-bit wrap-around.
std::uint64_t ShotDice::next() {
    _state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = _state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double ShotDice::unit() {
    // Dropping 11 bits leaves 53, as many as a double holds exactly, so the result can reach 0 but
    // never 1.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

double ShotDice::between(double lo, double hi) {
    return lo + (hi - lo) * unit();
}

int ShotDice::below(int n) {
    // An n of zero or less returns 0 without using up a draw.
    return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n));
}

RandomShot random_shot(const MatchState& s, ShotDice& dice) {
    RandomShot shot;
    shot.x = free_place(s, dice);
    shot.power = dice.between(POWER_LO, POWER_HI);
    const Point from = striker_at(s.turn, shot.x, s);
    const std::vector<int> ids = wanted(s);
    const BoardGeo& g = geo_of(s);
    Point to{W / 2.0, W / 2.0};
    if (!ids.empty()) {
        // The id serves as the index into the coins, so the two must agree.
        const BoardCoin& c = s.coins[static_cast<std::size_t>(
            ids[static_cast<std::size_t>(dice.below(static_cast<int>(ids.size())))])];
        const auto& pocket = g.POCKETS[static_cast<std::size_t>(dice.below(4))];
        const double dx = pocket[0] - c.x;
        const double dy = pocket[1] - c.y;
        const double len = std::sqrt(dx * dx + dy * dy);
        // The ghost place: where the striker's centre touches the coin to send it at the pocket.
        const double reach = g.R + rs_of(s);
        // A coin exactly on the pocket's centre has no direction to it, so the aim is the coin
        // itself.
        to = len > 0.0 ? Point{c.x - dx / len * reach, c.y - dy / len * reach} : Point{c.x, c.y};
    }
    shot.aim = {to.x - from.x, to.y - from.y};
    // A zero aim has no direction, so the shot goes straight across the board, away from the
    // shooter's half.
    if (shot.aim.x == 0.0 && shot.aim.y == 0.0) shot.aim = {0.0, from.y > W / 2.0 ? -1.0 : 1.0};
    return shot;
}

}  // namespace CarromEngine
