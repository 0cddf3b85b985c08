// Which coins the planner aims at, by way of play, credited coins and the queen's standing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "physics/planner/cpu_match.h"
#include "physics/planner/planner.h"
#include "physics/rules/rule_fixtures.h"

namespace {

using namespace CarromEngine;

// Builds match states from a way of play, a credit count and the queen's standing, and compares
// the planner's target list with one worked out from the coins still on the board. A table row
// names only the expected group, which expected() turns into coin ids. The later tests put a queen
// awaiting cover on the board, and check that shot candidates stay within the target list and come
// best first.
enum class Want { MINE, QUEEN, QUEEN_AND_MINE, ALL };

struct Case {
    const char* name;
    const char* way;
    int seat;
    int credited;             // coins credited to the seat's team
    const char* queen_state;  // "board", or the queen pocketed: "pending" or "won"
    // Read only when queen_state is "pending" or "won"; the other rows hold -1.
    int queen_by;
    Want want;
};

// Ids come out in the order of s.coins, and the vectors are compared whole, so _targets must keep
// that order too.
std::vector<int> expected(const MatchState& s, Want want) {
    std::vector<int> ids;
    const char mine = colour_of(team_of(s, s.turn));
    for (const BoardCoin& c : s.coins) {
        if (c.in) continue;
        const bool queen = c.id == QUEEN_ID;
        // QUEEN_AND_MINE takes the queen from the third clause and own coins from the last, which
        // only QUEEN shuts out.
        if ((want == Want::ALL) || (want == Want::QUEEN && queen) ||
            (want == Want::QUEEN_AND_MINE && queen) || (want != Want::QUEEN && c.k == mine))
            ids.push_back(c.id);
    }
    return ids;
}

TEST(Targets, ByWayCreditsAndQueen) {
    const Case cases[] = {
        {"classic, nothing credited: own colour only", "classic", 0, 0, "board", -1, Want::MINE},
        {"classic, one credited: the queen joins", "classic", 0, 1, "board", -1, Want::QUEEN_AND_MINE},
        {"classic, black side with one credited", "classic", 1, 1, "board", -1, Want::QUEEN_AND_MINE},
        {"classic, eight credited and the queen out: queen alone", "classic", 0, 8, "board", -1, Want::QUEEN},
        {"classic, queen pending by the shooter: cover with own colour", "classic", 0, 3, "pending", 0,
         Want::MINE},
        {"classic, eight credited with the queen pending: still cover", "classic", 0, 8, "pending", 0,
         Want::MINE},
        {"classic, eight credited and the queen won by the other side", "classic", 0, 8, "won", 1,
         Want::MINE},
        {"classic, queen pending by the other seat", "classic", 1, 2, "pending", 0, Want::MINE},
        {"queen last, nine credited: the queen alone", "queenlast", 0, 9, "board", -1, Want::QUEEN},
        {"queen last, eight credited: own colour only", "queenlast", 0, 8, "board", -1, Want::MINE},
        {"queen last, black side, nothing credited", "queenlast", 1, 0, "board", -1, Want::MINE},
        {"freestyle: every coin", "freestyle", 0, 0, "board", -1, Want::ALL},
        {"freestyle with credits: every coin", "freestyle", 1, 4, "board", -1, Want::ALL},
        {"no queen: own colour", "noqueen", 1, 2, "none", -1, Want::MINE},
        {"quick: own colour", "quick", 0, 2, "none", -1, Want::MINE},
    };
    for (const Case& c : cases) {
        MatchState s = game_match(c.way, c.seat);
        rule_fixtures::credit(s, team_of(s, c.seat), c.credited);
        // The queen's coin and her record change together, since both describe a pocketed queen;
        // "board" and "none" rows keep what game_match set up.
        if (std::string(c.queen_state) == "pending" || std::string(c.queen_state) == "won") {
            s.coins[QUEEN_ID].in = true;
            s.queen = {c.queen_state, c.queen_by};
        }
        ASSERT_TRUE(check_state(s).ok()) << c.name << ": " << check_state(s).why;
        const std::vector<int> want = expected(s, c.want);
        // An empty expectation would also match a planner that found nothing, so every row must
        // name at least one coin.
        ASSERT_FALSE(want.empty()) << c.name;
        EXPECT_EQ(_targets(s), want) << c.name;
    }
}

TEST(Targets, FreestyleNeverAimsAtTheQueenItMustCover) {
    // A pending queen is off the board in every state the rules make; a state that shows her on the
    // board all the same must still not make her a target while she waits to be covered.
    MatchState s = game_match("freestyle", 0);
    s.queen = {"pending", 0};
    const std::vector<int> t = _targets(s);
    // Every coin is still on the board here, so leaving out the queen alone gives 18.
    EXPECT_EQ(t.size(), 18u);
    EXPECT_EQ(std::count(t.begin(), t.end(), QUEEN_ID), 0);
}

TEST(Targets, CandidatesAimOnlyAtTargetsAndNeverCutTooThin) {
    for (const char* way : {"classic", "freestyle", "queenlast"}) {
        MatchState s = game_match(way, 1);
        // Nine credits use up a side's own colour, so in queenlast only the queen is left to aim
        // at, while freestyle still offers every coin on the board.
        rule_fixtures::credit(s, 1, 9);
        const std::vector<int> targets = _targets(s);
        const std::vector<PlanCandidate> list = _candidates(s);
        ASSERT_FALSE(list.empty()) << way;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const PlanCandidate& c = list[i];
            // A negative target is no coin's id, so the membership check below would fail on it.
            if (c.target < 0) continue;  // the fallback
            EXPECT_NE(std::find(targets.begin(), targets.end(), c.target), targets.end()) << way;
            EXPECT_GE(c.cut, 0.2) << way;
            EXPECT_TRUE(place_ok(s, s.turn, c.x)) << way;
            if (i > 0) {
                // Equal scores may stand in either order; only a rise from one entry to the next
                // fails.
                EXPECT_GE(list[i - 1].score, c.score) << way << ": not sorted best first";
            }
        }
    }
}

}  // namespace
