#pragma once
// The daily trick board: a solo puzzle laid out from the day's number, the same on every device, with
// three marked white coins that each have a clear shot from the bottom baseline.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "physics/match_state.h"
#include "physics/sim/sim.h"

namespace CarromEngine {

inline constexpr int TRICK_SHOTS = 10;              // shots allowed to clear the board
inline constexpr std::int64_t TRICK_FIRST = 20774;  // day of the first board, 17 November 2026 UTC
inline constexpr int TRICK_MARKED = 3;

struct TrickCoin {
    int id = 0;    // its index
    char k = 'b';  // 'w' marked, 'b' plain
    int mark = 0;  // 1 marked, 0 plain
    double x = 0.0;
    double y = 0.0;
    bool in = false;

    bool operator==(const TrickCoin&) const = default;
};

struct TrickBoard {
    std::int64_t day = 0;  // whole days since 1970-01-01 UTC
    std::string size = "club";
    std::vector<TrickCoin> coins;
    int shots = 0;
    std::string phase = "aim";  // "aim", then "over"
    bool cleared = false;       // every marked coin pocketed
    std::string log;            // per shot: 'f' a foul, 'h' a marked coin pocketed, 'm' anything else

    bool operator==(const TrickBoard&) const = default;
};

struct TrickOptions {
    std::vector<SimEvent>* events = nullptr;
    SimFrames frames;
    int every = 0;  // 0: 4
};

struct TrickResult {
    // "place" when the striker may not stand there, "input" for a non-finite place, aim or power;
    // nothing changed then and the rest is empty.
    std::string bad;
    SimResult sim;
    std::vector<PocketedPiece> fell;  // the coins, in drop order
    bool foul = false;                // the striker dropped
    std::vector<int> got;             // the marked coins pocketed; empty on a foul
    int left = 0;                     // the marked coins still on the board
    bool over = false;
};

// Unix time in milliseconds, from whatever clock the caller trusts.
class UnixClock {
  public:
    virtual ~UnixClock() = default;
    virtual std::int64_t now_ms() const = 0;
};

// Whole days since the epoch of a time in Unix milliseconds; a negative ms reads the clock instead.
std::int64_t trick_day(std::int64_t ms, const UnixClock& clock);

// The board of that day.
TrickBoard trick_board(std::int64_t day);

// One shot from seat 0's baseline; nullopt once the board is over.
std::optional<TrickResult> trick_shot(TrickBoard& t, double x, Point aim, double power,
                                      const TrickOptions& opts = {});

// The shots used when cleared, else TRICK_SHOTS + 1.
int trick_score(const TrickBoard& t);

// The squared distance from p to the segment from a to b.
double near2(double px, double py, double ax, double ay, double bx, double by);

// Whether the board's coin `id` has a pocket with a clear way and a spot on the bottom baseline from
// which the striker reaches its ghost past every other coin.
bool _clear_shot(const TrickBoard& t, int id);

// The board as a match state of two seats on "club", for the seat and place questions.
MatchState _trick_match(const TrickBoard& t);

}  // namespace CarromEngine
