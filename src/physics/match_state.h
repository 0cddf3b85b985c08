#pragma once
// The record of one match and the operations that build and read it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "physics/board_geo.h"
#include "physics/physics_table.h"

namespace CarromEngine {

struct Point {
    double x = 0.0;
    double y = 0.0;

    bool operator==(const Point&) const = default;
};

inline constexpr int COIN_COUNT = 19;
inline constexpr int QUEEN_ID = 0;

struct BoardCoin {
    int id = 0;      // 0 the queen, 1 to 18 the others; also the coin's index in `coins`
    char k = 'w';    // 'q' queen, 'w' white, 'b' black
    double x = 0.0;  // centre, board units; rounded with round3 after every shot
    double y = 0.0;
    bool in = false;  // off the board: pocketed, or out of play in "quick" and "noqueen"

    bool operator==(const BoardCoin&) const = default;
};

struct QueenState {
    std::string state = "board";  // "board", "pending", "won" or "none"
    int by = -1;                  // the seat that pocketed or won her

    bool operator==(const QueenState&) const = default;
};

// The last turn. A passed turn has only `player`, the empty lists, `queen` and `foul` false,
// `notes` and `pass` true.
struct LastShot {
    int player = 0;
    double x = 0.0;  // baseline position, clamped to the baseline's ends
    Point aim;
    double power = 0.0;
    std::vector<int> own;
    std::vector<int> opp;
    bool queen = false;
    bool foul = false;
    std::vector<std::string> notes;
    std::optional<std::int64_t> points;  // freestyle only
    bool pass = false;

    bool operator==(const LastShot&) const = default;
};

struct MatchOptions {
    std::string size;  // "club", "club2", "club3", "club4"; anything else plays "icf"
    bool exact = false;
    bool real = false;  // implies exact
    bool air = false;
    bool big = false;         // the big striker
    int seats = 2;            // 4 for two teams of two
    std::int64_t target = 0;  // freestyle target; 0 or less keeps TARGET
};

struct MatchState {
    std::string size = "icf";
    std::vector<BoardCoin> coins;
    int turn = 0;
    QueenState queen;
    std::array<std::vector<int>, 2> sunk;  // coins credited to team 0 and team 1, in pocketing order
    std::string phase = "aim";             // "aim" or "over"
    int winner = -1;                       // the winning team once over
    std::int64_t n = 0;                    // turns played
    std::optional<LastShot> last;
    std::optional<double> rs;  // the big striker's radius; absent: the geometry's RS
    std::optional<int> seats;  // only ever 4
    bool exact = false;
    bool real = false;
    bool air = false;
    std::optional<std::string> mode;                   // absent: "classic"
    std::optional<int> per;                            // coins a side must pocket; absent: 9
    std::optional<std::array<std::int64_t, 2>> score;  // freestyle points of each team
    std::optional<std::int64_t> target;                // freestyle target; absent: TARGET
    std::optional<PhysicsTable> table;                 // the turn's table, set by the controller
    std::optional<std::int64_t> glide;                 // live games: the server's glide profile

    bool operator==(const MatchState&) const = default;
};

// The table of the match, else TABLE.
PhysicsTable table_of(const MatchState& s);
PhysicsTable table_of(const MatchState* s);

// The geometry of the match's size; no state gives ICF.
const BoardGeo& geo_of(const MatchState& s);
const BoardGeo& geo_of(const MatchState* s);

// A fresh rack for geometry g: the queen on the centre, rings of 6 and 12 around her.
std::vector<BoardCoin> rack(const BoardGeo& g = ICF);

// A new match. A `first` seat outside the match's seats starts at seat 0.
MatchState create(int first = 0, std::string_view mode = "classic", const MatchOptions& opts = {});

// The way of play: `mode`, else "classic".
std::string_view mode_of(const MatchState& s);

double rs_of(const MatchState& s);
int per_of(const MatchState& s);
char colour_of(int team);  // 'w' for team 0, 'b' for any other
int seats_of(const MatchState& s);
int seats_of(const MatchState* s);
int team_of(const MatchState& s, int seat);
int quarter_of(const MatchState& s, int seat);
int next_of(const MatchState& s, int seat);

// A deep copy: shares nothing with `s`.
MatchState copy_state(const MatchState& s);

}  // namespace CarromEngine
