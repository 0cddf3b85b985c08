/*
 * Checks the text lines of a match as one seat sees them: whose turn it is or who lost, the score
 * with the viewer's side first, and a banner joined from a title and a detail.
 */
#include <gtest/gtest.h>

#include "table_view/stand_in_hud.h"

namespace {

TEST(StandInHud, TurnScoreAndOutcome) {
    CarromEngine::MatchState s = CarromEngine::create(0, "classic");
    s.sunk[0] = {1, 3};
    s.sunk[1] = {2};
    auto t = table_view::stand_in_text(s, 0, "Foul", "The striker fell");
    EXPECT_EQ(t.turn, "Your turn");
    EXPECT_EQ(t.score, "You 2 · 1 Them");
    EXPECT_EQ(t.banner, "Foul: The striker fell");

    t = table_view::stand_in_text(s, 1);
    EXPECT_EQ(t.turn, "Their turn") << "seen from the other seat";
    EXPECT_EQ(t.score, "You 1 · 2 Them");
    EXPECT_TRUE(t.banner.empty());

    CarromEngine::MatchState f = CarromEngine::create(1, "freestyle");
    // Here the score field supplies both numbers, where the classic match above counts the sunk
    // ids.
    f.score = std::array<std::int64_t, 2>{40, 70};
    f.phase = "over";
    f.winner = 1;
    t = table_view::stand_in_text(f, 0);
    EXPECT_EQ(t.turn, "You lost");
    EXPECT_EQ(t.score, "You 40 · 70 Them");
}

}  // namespace
