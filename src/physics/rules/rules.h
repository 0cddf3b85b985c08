#pragma once
// The rules of the ways of play: what a simulated shot or a passed turn does to the match.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "physics/board_geo.h"
#include "physics/match_state.h"
#include "physics/sim/sim.h"

namespace CarromEngine {

// The words of a turn's notes, in the order the rules add them.
namespace ShotNote {
inline constexpr std::string_view FOUL = "foul";
inline constexpr std::string_view PENALTY = "penalty";
inline constexpr std::string_view PENALTY_POINTS = "penalty-points";
inline constexpr std::string_view QUEEN_BACK = "queen-back";
inline constexpr std::string_view QUEEN_PENDING = "queen-pending";
inline constexpr std::string_view QUEEN_COVERED = "queen-covered";
inline constexpr std::string_view LAST_BACK = "last-back";
inline constexpr std::string_view QUEEN_LAST = "queen-last";
inline constexpr std::string_view QUEEN_EARLY = "queen-early";
inline constexpr std::string_view POINTS = "points";
inline constexpr std::string_view TIME = "time";
}  // namespace ShotNote

struct ShotOutcome {
    SimResult sim;
    std::vector<int> own;  // the shooter's colour, in drop order (freestyle: every coin but the queen)
    std::vector<int> opp;  // the other colour, in drop order (freestyle: always empty)
    bool queen = false;    // the queen dropped
    bool foul = false;     // the striker dropped
    std::vector<std::string> notes;
    bool again = false;       // the shooter plays again
    bool won = false;         // the match is over
    std::int64_t points = 0;  // freestyle only: what the shot scored
};

struct PassResult {
    std::vector<std::string> notes;
};

// Every entry point below refuses (nullopt, nothing changed) a match that is not in phase "aim" or
// whose turn is not one of its seats; the shots also refuse a non-finite x, aim or power.

// Simulates the whole shot of the seat on turn from baseline position x and applies it.
std::optional<ShotOutcome> shoot(MatchState& s, double x, Point aim, double power,
                                 const ShotOptions& opts = {});

// The simulation of that shot, ready to run; the state does not change.
std::optional<Sim> begin_shot(const MatchState& s, double x, Point aim, double power,
                              const ShotOptions& opts = {});

// Runs `sim` (made by begin_shot with the same x, aim and power) to its end and applies it. A
// simulation that refused its inputs is refused here too.
std::optional<ShotOutcome> finish_shot(MatchState& s, double x, Point aim, double power, Sim& sim);

// Applies a finished simulation's result, however it was made: the rules without the physics.
// Bodies and pieces whose ids the match lacks are ignored.
std::optional<ShotOutcome> apply_shot(MatchState& s, double x, Point aim, double power, SimResult result);

// Gives up the turn of the seat on turn (its time ran out).
std::optional<PassResult> pass_turn(MatchState& s);

// Puts coin `id` back on the board at the centre spot; an id the match lacks changes nothing.
void back(MatchState& s, int id);

// The free spot nearest the centre: the centre, else the first free spot of the rings around it.
Point centre_spot(std::span<const BoardCoin> coins, const BoardGeo& g = ICF);

// Whether a coin of radius R at (x, y) would overlap no coin on the board.
bool _free(std::span<const BoardCoin> coins, double x, double y, double R);

// The ids of the pieces of kind k, in drop order.
std::vector<int> _ids_of(std::span<const PocketedPiece> fell, char k);

}  // namespace CarromEngine
