/*
 * Plays whole random matches in every way of playing and checks the bookkeeping after each turn. A
 * seeded dice picks the shots, which go alternately through begin_shot with finish_shot and
 * through shoot, so both routes must keep the same rules. After each shot expect_sound compares
 * the coins, the sunk lists and the queen's state with one another. A match must end within the
 * turn limit, and once over it must refuse further play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "physics/rules/random_shots.h"
#include "physics/rules/rule_fixtures.h"

namespace {

using namespace CarromEngine;

constexpr int MATCHES = 50;
constexpr std::int64_t TURN_LIMIT = 3000;  // far beyond any match seen; a guard against a stuck rule

std::size_t most_sunk(std::string_view way) {
    if (way == "quick") return 6;
    if (way == "freestyle") return 18;  // every coloured coin is anyone's
    return 9;
}

// Without a queen in play the state stays none. In queenlast she is either won or put back within
// the same shot, so pending never outlasts a turn there.
bool queen_allowed(std::string_view way, const QueenState& q) {
    if (way == "noqueen" || way == "quick") return q.state == "none";
    if (way == "queenlast") return q.state == "board" || q.state == "won";
    return q.state == "board" || q.state == "pending" || q.state == "won";
}

bool quick_off(int id) {
    return std::find(QUICK_OFF.begin(), QUICK_OFF.end(), id) != QUICK_OFF.end();
}

// Every coin in exactly one place: on the board, in one sunk list, or out of play.
void expect_sound(const MatchState& s, std::string_view way, const std::string& where) {
    std::vector<int> lists(s.coins.size(), 0);
    for (const std::vector<int>& side : s.sunk) {
        EXPECT_LE(side.size(), most_sunk(way)) << where;
        for (int id : side) {
            // The id indexes the tally on the next line, so a bad one must stop here. Id 0 is
            // refused too, as the queen is tracked by her state and not in a sunk list.
            ASSERT_TRUE(id >= 1 && id < 19) << where;
            ++lists[static_cast<std::size_t>(id)];
        }
    }
    for (const BoardCoin& c : s.coins) {
        const int n = lists[static_cast<std::size_t>(c.id)];
        EXPECT_LE(n, 1) << where << " coin " << c.id << " is credited twice";
        if (c.id == QUEEN_ID) {
            // This also covers the ways without a queen: state none requires her coin to be
            // flagged as off the board.
            EXPECT_EQ(c.in, s.queen.state != "board") << where;
        } else if (way == "quick" && quick_off(c.id)) {
            EXPECT_TRUE(c.in && n == 0) << where << " coin " << c.id << " came into play";
        } else {
            EXPECT_EQ(c.in, n == 1) << where << " coin " << c.id << " is lost or on the board while credited";
        }
    }
    EXPECT_TRUE(queen_allowed(way, s.queen)) << where << " queen " << s.queen.state;
    if (s.queen.state == "pending" && s.phase == "aim") {
        // Pocketing the queen alone earns another turn, and the next shot or pass settles her, so
        // she can only be pending for the seat about to play.
        EXPECT_EQ(s.queen.by, s.turn) << where;
    }
}

MatchState game_match(std::string_view way) {
    MatchOptions o;
    o.size = "club4";
    o.exact = o.real = o.air = true;
    return create(0, way, o);
}

class RandomMatches : public testing::TestWithParam<std::string_view> {};

TEST_P(RandomMatches, EndSoundly) {
    const std::string_view way = GetParam();
    for (int m = 0; m < MATCHES; ++m) {
        MatchState s = game_match(way);
        // The seed depends on the match number alone, 17 for match 0 and 7936 for match 1, so the
        // number in a failure message is enough to replay it.
        ShotDice dice(static_cast<std::uint64_t>(m) * 7919u + 17u);
        std::optional<Sim> spare;
        while (s.phase == "aim" && s.n < TURN_LIMIT) {
            const RandomShot shot = random_shot(s, dice);
            // Half the shots go the way the game plays them, in two halves.
            std::optional<ShotOutcome> out;
            if (s.n % 2 == 0) {
                std::optional<Sim> sim = begin_shot(s, shot.x, shot.aim, shot.power);
                ASSERT_TRUE(sim);
                // Turn 0 is even, so each match fills this on its first shot. The copy is taken
                // before finish_shot receives the simulation.
                if (!spare) spare = *sim;
                out = finish_shot(s, shot.x, shot.aim, shot.power, *sim);
            } else {
                out = shoot(s, shot.x, shot.aim, shot.power);
            }
            ASSERT_TRUE(out);
            EXPECT_EQ(out->won, s.phase == "over");
            expect_sound(s, way,
                         std::string(way) + " match " + std::to_string(m) + " turn " + std::to_string(s.n));
        }
        // The loop also stops at the turn limit; this tells a finished match from a stuck one.
        ASSERT_EQ(s.phase, "over") << way << " match " << m << " did not end";
        EXPECT_TRUE(s.winner == 0 || s.winner == 1);
        ASSERT_TRUE(spare);
        const MatchState over = s;
        // The spare was begun while the match was still open, so finish_shot has to check the
        // state itself and cannot rely on begin_shot having done so.
        EXPECT_FALSE(finish_shot(s, 500.0, {0.0, -1.0}, 0.5, *spare));
        EXPECT_FALSE(pass_turn(s));
        EXPECT_EQ(s, over);
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, RandomMatches, testing::ValuesIn(MODES.begin(), MODES.end()),
                         [](const testing::TestParamInfo<std::string_view>& info) {
                             return std::string(info.param);
                         });

}  // namespace
