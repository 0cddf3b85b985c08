#pragma once
// The records that the game keeps about the match on the table, the shot being played back and the
// opponent.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/pieces/progress_counters.h"
#include "game_save/records.h"
#include "physics/match_state.h"
#include "table_view/place_pieces.h"

namespace game {

using CarromEngine::MatchState;
using CarromEngine::Point;
using Save::ActiveGame;
using Save::GauntletRun;
using Save::PlayerRecord;

// The shot being played back; rebuilt by every shot start.
struct ShotRecord {
    double x = 500.0;
    Point aim{0.0, -1.0};
    double power = 0.0;
    int who = 0;
    bool precise = false;
    std::int64_t n = 0;
    std::optional<MatchState> before;  // the player's own shots only, for the best-shot replay
    std::string hash;                  // a relayed shot's board hash
    bool told_lip = false;
};

// One piece going down a pocket.
struct SinkingPiece {
    double t = 0.0;  // progress 0 to 1
    Point from;
    Point dir{1.0, 0.0};
    double speed = 0.0;
    double room = 0.0;
    char kind = 'w';
    double r = 0.0;
    int pocket = 0;
    bool far_met = false;
    bool own_material = false;
};

// A coin that the rules sent back, flying from under the shooter's card; its t runs from below 0
// to 1 and it is hidden while t is below 0.
using ReturningCoin = table_view::Returning;

// What the table shows of one piece; the drawing layers read it.
struct PieceSprite {
    Point at;  // board units
    double scale = 1.0;
    double light = 1.0;
    double shadow = 1.0;
    double opacity = 1.0;
    double angle = 0.0;
    double turn = 0.0;        // a fixed random turn offset, 0 to 1
    double shown_turn = 0.0;  // the offset less the spun angle, in turns, wrapped to 0 to 1
    double tilt = 1.0;
    Point tilt_dir{1.0, 0.0};
    bool visible = true;
    bool own_material = false;  // a drop gives it a copy of its kind's material
    // A sinking piece's clip to its pocket's mouth, in the sprite's unit square.
    std::optional<std::array<float, 3>> clip;
    bool dim = false;  // the striker: its spot overlaps a coin
};

struct Layer {
    std::string name;
    bool visible = true;
    double opacity = 1.0;  // the table's fades; the lamp's own depth is the view's
};

// The computer opponent's invented player card.
struct PlayerCard {
    bool ok = true;
    bool bot = true;
    std::int64_t level = 1;
    std::int64_t games = 0;
    std::int64_t rate = 50;
    std::int64_t wins = 0;
    std::int64_t best_streak = 1;
    std::int64_t online_wins = 0;
    std::int64_t queens = 0;
    std::int64_t gold_won = 0;
    int rank = 0;
    int peak_rank = 0;
    std::int64_t since = 0;  // Unix ms
    std::int64_t pieces = 0;
    std::int64_t gauntlets = 0;
    std::optional<std::string> country;

    bool operator==(const PlayerCard&) const = default;
};

struct BotOpponent {
    std::string name;
    std::string avatar;
    PlayerCard stats;

    bool empty() const { return name.empty(); }
};

// Ranked terms of an offline game; the game keeps none while unranked.
struct RankedGame {
    int n = 0;
    std::int64_t win = 0;
    std::int64_t res = 0;
    double skill = 0.6;
    int effort = 14;
    std::string against;
    int rank = 0;
    std::int64_t q = 0;
};

}  // namespace game
