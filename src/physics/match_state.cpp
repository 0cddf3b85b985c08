/*
 * Builds the opening state of a match and answers questions about a state whose optional fields
 * may be absent. create() settles the size first, since the rack and the big striker's radius come
 * from its geometry, then seats, turn and the changes each way of play makes. The small readers
 * supply the default for an absent field, so callers should go through them rather than read the
 * optionals.
 */
#include "physics/match_state.h"

#include "physics/constants.h"
#include "physics/rounding.h"

namespace CarromEngine {

namespace {

// Directions are literals, not computed, so that every build racks the same bits.
constexpr double C = 0.8660254037844386;
constexpr double SQRT3 = 1.7320508075688772;

// Unit directions 60 degrees apart, in the order of ids 1 to 6.
constexpr std::array<Point, 6> INNER = {{{1, 0}, {0.5, C}, {-0.5, C}, {-1, 0}, {-0.5, -C}, {0.5, -C}}};
// Unit directions 30 degrees apart, in the order of ids 7 to 18.
constexpr std::array<Point, 12> OUTER = {{{1, 0},
                                          {C, 0.5},
                                          {0.5, C},
                                          {0, 1},
                                          {-0.5, C},
                                          {-C, 0.5},
                                          {-1, 0},
                                          {-C, -0.5},
                                          {-0.5, -C},
                                          {0, -1},
                                          {0.5, -C},
                                          {C, -0.5}}};

}  // namespace

// Returns a copy, so changing the result does not touch the state.
PhysicsTable table_of(const MatchState& s) {
    return s.table ? *s.table : TABLE;
}
PhysicsTable table_of(const MatchState* s) {
    return s ? table_of(*s) : TABLE;
}

// The reference is to a shared constant and stays valid after the state is gone.
const BoardGeo& geo_of(const MatchState& s) {
    return size_geo(s.size);
}
const BoardGeo& geo_of(const MatchState* s) {
    return s ? geo_of(*s) : ICF;
}

// Coins are appended in id order, so that a coin's id is also its index. The inner ring sits 2R
// from the queen, one coin's width, so each of its coins touches her and its neighbours.
std::vector<BoardCoin> rack(const BoardGeo& g) {
    const double R = g.R;
    std::vector<BoardCoin> coins;
    coins.reserve(COIN_COUNT);
    coins.push_back({QUEEN_ID, 'q', 500.0, 500.0, false});
    for (int i = 0; i < 6; ++i) {
        const Point d = INNER[static_cast<std::size_t>(i)];
        coins.push_back({i + 1, i % 2 == 0 ? 'w' : 'b', 500.0 + d.x * 2.0 * R, 500.0 + d.y * 2.0 * R, false});
    }
    // Even places are the corners of a hexagon at 4R, odd ones the middles of its sides at about
    // 3.46R. With these two distances neighbours in the outer ring are 2R apart and just touch.
    const double far = 4.0 * R;
    const double near = 2.0 * R * SQRT3;
    for (int j = 0; j < 12; ++j) {
        const Point d = OUTER[static_cast<std::size_t>(j)];
        const double dist = j % 2 == 1 ? near : far;
        coins.push_back({7 + j, j % 4 < 2 ? 'w' : 'b', 500.0 + d.x * dist, 500.0 + d.y * dist, false});
    }
    for (BoardCoin& c : coins) {
        c.x = round3(c.x);
        c.y = round3(c.y);
    }
    return coins;
}

MatchState create(int first, std::string_view mode, const MatchOptions& opts) {
    const std::string_view way = known_mode(mode) ? mode : "classic";
    const bool club =
        opts.size == "club" || opts.size == "club2" || opts.size == "club3" || opts.size == "club4";
    MatchState s;
    s.size = club ? opts.size : "icf";
    const BoardGeo& g = size_geo(s.size);
    s.coins = rack(g);
    if (opts.big) s.rs = g.RS * BIG;
    // Must come before the turn is set, because seats_of reads it.
    if (opts.seats == 4) s.seats = 4;
    // The turn indexes seats and teams; a seat the match does not have would index past them.
    s.turn = first >= 0 && first < seats_of(s) ? first : 0;
    if (opts.exact) s.exact = true;
    // real switches exact on as well, even when opts.exact is false.
    if (opts.real) {
        s.exact = true;
        s.real = true;
    }
    if (opts.air) s.air = true;
    if (way != "classic") s.mode = std::string(way);
    if (way == "noqueen" || way == "quick") {
        s.coins[QUEEN_ID].in = true;
        s.queen = {"none", -1};
    }
    if (way == "quick") {
        // Takes three coins from each colour's nine, which leaves the six that per is set to.
        for (int id : QUICK_OFF) s.coins[static_cast<std::size_t>(id)].in = true;
        s.per = 6;
    }
    if (way == "freestyle") {
        s.score = std::array<std::int64_t, 2>{0, 0};
        if (opts.target > 0) s.target = opts.target;
    }
    return s;
}

// The view points into the state's own string when a mode is set, so it must not outlive the state
// or a change of mode.
std::string_view mode_of(const MatchState& s) {
    return s.mode ? std::string_view(*s.mode) : "classic";
}

double rs_of(const MatchState& s) {
    return s.rs && *s.rs != 0.0 ? *s.rs : geo_of(s).RS;
}

int per_of(const MatchState& s) {
    return s.per.value_or(9);
}

char colour_of(int team) {
    return team == 0 ? 'w' : 'b';
}

int seats_of(const MatchState& s) {
    return s.seats.value_or(2);
}
int seats_of(const MatchState* s) {
    return s ? seats_of(*s) : 2;
}

// With four seats, 0 and 2 play together against 1 and 3; with two, the seat is the team.
int team_of(const MatchState& s, int seat) {
    return seats_of(s) == 4 ? seat % 2 : seat;
}

// Two players get quarters 0 and 2, so they sit opposite each other.
int quarter_of(const MatchState& s, int seat) {
    return seats_of(s) == 4 ? seat : seat * 2;
}

// Four seats go round, 3 back to 0; two seats swap.
int next_of(const MatchState& s, int seat) {
    return seats_of(s) == 4 ? (seat + 1) % 4 : 1 - seat;
}

MatchState copy_state(const MatchState& s) {
    return s;
}

}  // namespace CarromEngine
