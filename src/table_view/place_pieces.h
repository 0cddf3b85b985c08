#pragma once
// The pieces between shots: coins popping back onto the board, coins flying back from a tray after
// a foul, and the striker gliding back to its baseline or popping in at a new turn.
#include <map>
#include <optional>
#include <set>

#include "table_view/aim_shown.h"
#include "table_view/piece_sink.h"

namespace table_view {

inline constexpr double RETURN_S = 0.46;  // the striker's glide back at a new turn
inline constexpr double OVERSHOOT = 1.70158;

struct Returning {
    CarromEngine::Point from;
    double t = 0;  // starts below 0: the coin waits, then flies while t runs 0..1
};

// What placing the pieces reads of the game between shots.
struct TurnPose {
    bool aim_mode = true;   // the mode is AIM
    bool cpu_turn = false;  // the mode is CPU_TURN
    int seat = 0;           // the seat on turn
    AimShown aim;
    double striker_in = 1;  // 0..1, the striker's arrival
    std::optional<CarromEngine::Point> ret_from;
    std::map<int, double> appearing;
    std::map<int, Returning> returning;
    std::set<int> sinking;
};

// The back-out easing with its small overshoot.
double back_out(double a);

// Every coin and the striker; nothing without a state or while a simulation runs.
void place_pieces(PieceSink& ps, const PieceFrame& f, const TurnPose& pose);
void place_striker(PieceSink& ps, const PieceFrame& f, const TurnPose& pose);

}  // namespace table_view
