/*
 * Checks the medal table and what is computed from it: the lines that gather rows of rising need,
 * the values worked out from progress counters, and the level reached on a line. A medal's row
 * index is its identity, and line_of leads from that index to the line which holds it. Values
 * depend on the counters and on the current season number, because a season counts only once it is
 * over.
 */
#include "content/score/medals.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Builds counters from key and value pairs. Keys left out behave as 0: "lg1" is never set below
// and its medal value is 0.
Pieces::ProgressCounters counters(std::initializer_list<std::pair<const char*, std::int64_t>> values) {
    Pieces::ProgressCounters c;
    for (const auto& [key, value] : values) c.set(key, value);
    return c;
}

TEST(Medals, CountsByGroupAndGrade) {
    std::map<std::string_view, int> groups;
    std::array<int, 5> grades{};
    for (const Score::MedalRow& row : Score::MEDALS) {
        // Indexing the map creates missing entries, so a misspelt or new group name shows up as an
        // extra key and fails the comparison. Both tallies add up to 72 rows.
        ++groups[row.group];
        // The array has five slots and this access is unchecked, so grades must lie from 0 to 4.
        ++grades[row.grade];
    }
    EXPECT_EQ(groups, (std::map<std::string_view, int>{
                          {"explore", 12}, {"plays", 17}, {"milestones", 22}, {"legends", 21}}));
    EXPECT_EQ(grades, (std::array<int, 5>{8, 17, 16, 18, 13}));
}

// No line belongs to "legends", although 21 rows do. Those rows sit in lines of other groups: the
// lines hold 12 + 29 + 31 = 72 rows, while only 17 rows are marked "plays" and 22 "milestones".
TEST(Medals, ThirtyTwoLinesInGroupOrderCoverEveryRow) {
    struct Want {
        const char* id;
        const char* name;
        const char* group;
        std::vector<std::int64_t> needs;
    };
    const std::vector<Want> want = {
        {"ways", "Three ways", "explore", {3}},
        {"x:look", "Your look", "explore", {1}},
        {"x:kept", "Kept safe", "explore", {1}},
        {"hard_games", "Up against it", "explore", {1}},
        {"venues", "Venues", "explore", {3, 11}},
        {"x:tuned", "Fine-tuned", "explore", {1}},
        {"x:buddy", "Good company", "explore", {1}},
        {"x:friend", "Face to face", "explore", {1}},
        {"x:code", "By invitation", "explore", {1}},
        {"seasons", "Seasoned", "explore", {1}},
        {"x:bought", "First purchase", "explore", {1}},
        {"queens", "Queens", "plays", {1, 10, 50}},
        {"centres", "Dead centre", "plays", {10, 50, 100}},
        {"doubles", "Doubles", "plays", {1, 10, 25}},
        {"cushions", "Cushion shots", "plays", {1, 10, 50}},
        {"openers", "Opening strike", "plays", {1}},
        {"clean_wins", "Clean wins", "plays", {1, 10, 50}},
        {"trebles", "Trebles", "plays", {1, 10}},
        {"whitewashes", "Whitewashes", "plays", {1, 10}},
        {"queen_flicks", "Queen and cover", "plays", {1}},
        {"quick_wins", "Quick wins", "plays", {1, 10}},
        {"fulls", "Full houses", "plays", {1, 5}},
        {"pocketed", "Coins pocketed", "plays", {250, 1000, 5000}},
        {"gauntlets", "The gauntlet", "plays", {1}},
        {"wins", "Wins", "milestones", {1, 10, 50, 100, 250, 500, 1000}},
        {"best_streak", "Win streak", "milestones", {3, 5, 8, 10, 15}},
        {"collected", "Collection", "milestones", {15, 30, 55}},
        {"hard_wins", "Hard wins", "milestones", {10, 25, 50, 250}},
        {"games", "Games played", "milestones", {1, 10, 100, 500, 1000}},
        {"level", "Player level", "milestones", {10, 25, 50, 100}},
        {"season_tier", "Best season", "milestones", {3, 4}},
        {"lg1", "League winner", "milestones", {1}},
    };
    const auto& lines = Score::lines();
    // Must stop the test on a mismatch, because the loop uses the same index for both lists.
    ASSERT_EQ(lines.size(), want.size());
    std::set<int> rows;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(want[i].id);
        EXPECT_EQ(lines[i].id, want[i].id);
        EXPECT_EQ(lines[i].name, want[i].name);
        EXPECT_EQ(lines[i].group, want[i].group);
        std::vector<std::int64_t> needs;
        for (int row : lines[i].rows) {
            needs.push_back(Score::MEDALS[row].need);
            rows.insert(row);
            // Checks the way back as well: each row listed by a line must name that line's
            // position.
            EXPECT_EQ(Score::line_of(row), static_cast<int>(i));
        }
        EXPECT_EQ(needs, want[i].needs);
    }
    // The expected needs total 72 and the set drops repeats, so reaching 72 here proves that no
    // row is missing or sits in two lines.
    EXPECT_EQ(rows.size(), Score::MEDALS.size());
    // Compares addresses: repeated calls must hand out the same list, so references to it stay
    // good.
    EXPECT_EQ(&Score::lines(), &lines);
    EXPECT_EQ(Score::line_of(-1), -1);
    // Rows run from 0 to 71, so 72 is the first index past the end.
    EXPECT_EQ(Score::line_of(72), -1);
}

TEST(Medals, DerivedValues) {
    const auto c = counters({{"w:quick", 2},
                             {"w:classic", 1},
                             {"w:freestyle", 0},
                             {"w:queenlast", 5},
                             {"v:lagoon", 1},
                             {"v:kl", 3},
                             {"v:tea", 0},
                             {"vx", 4},
                             {"u:x", 9},
                             {"points", 2700},
                             {"s:1", 800},
                             {"s:2", 150},
                             {"sz:3", 4}});
    // Two ways count, "quick" and "classic": a counter of 0 is not a way won, and "w:queenlast" is
    // not among the three. Venues likewise skip "v:tea" at 0 and "vx", which lacks the colon.
    EXPECT_EQ(Score::medal_value("ways", c, 4), 2);
    EXPECT_EQ(Score::medal_value("venues", c, 4), 2);
    EXPECT_EQ(Score::medal_value("level", c, 4), 10);
    EXPECT_EQ(Score::medal_value("seasons", c, 4), 2);  // season 1 at Rare and season 3 at Legendary
    EXPECT_EQ(Score::medal_value("season_tier", c, 4), 3);
    EXPECT_EQ(Score::medal_value("season_tier", c, 3), 1);  // season 3 has not finished yet
    EXPECT_EQ(Score::medal_value("lg1", c, 4), 0);
    // The value is exactly the need of 10 here, so reaching a need is enough to win.
    EXPECT_TRUE(Score::medal_won(Score::MEDALS[34], c, 4));   // Level 10
    EXPECT_TRUE(Score::medal_won(Score::MEDALS[38], c, 4));   // Legendary season
    EXPECT_FALSE(Score::medal_won(Score::MEDALS[39], c, 4));  // Mythic season
}

TEST(Medals, LineLevelsCountRowsWon) {
    const auto c = counters({{"wins", 120}, {"best_streak", 2}});
    const int wins = Score::line_of(0);
    // 120 wins pass the needs 1, 10, 50 and 100 but not 250, hence level 4.
    EXPECT_EQ(Score::line_level(wins, c, 3), 4);
    EXPECT_EQ(Score::line_level(Score::line_of(3), c, 3), 0);
    // Positions outside the list give level 0, so the -1 that line_of returns for an unknown row
    // can be passed straight in.
    EXPECT_EQ(Score::line_level(-1, c, 3), 0);
    EXPECT_EQ(Score::line_level(99, c, 3), 0);
}

TEST(Medals, RomanNumeralsClampToTen) {
    EXPECT_EQ(Score::roman(0), "");
    EXPECT_EQ(Score::roman(-3), "");
    EXPECT_EQ(Score::roman(4), "IV");
    EXPECT_EQ(Score::roman(9), "IX");
    EXPECT_EQ(Score::roman(12), "X");
}

}  // namespace
