/*
 * Pins the numbers that turn a player's chosen pieces into physics. table() combines striker,
 * board, coin sides and a glide profile into the engine's table, gear() turns a striker and its
 * tune into force, aim and time, and the ratings condense such values into scores from 1 to 99.
 * Unknown ids and odd indices must fall back, not fail. The expected values are worked examples,
 * so a deliberate change of balance has to be carried into them by hand.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "content/pieces/coin_sets.h"
#include "content/pieces/kit_physics.h"
#include "content/pieces/strikers.h"
#include "content/pieces/table_fields.h"

namespace {

using namespace Pieces;

TEST(KitTable, CurrentProfileWorkedExample) {
    auto t = table("ivory", "club", {"classic", "classic"});
    EXPECT_DOUBLE_EQ(t.board.mu, 0.03);
    EXPECT_DOUBLE_EQ(*t.board.drag, 0.00005);
    EXPECT_DOUBLE_EQ(t.frame.e, 0.65);
    EXPECT_DOUBLE_EQ(t.coin.e, 0.774);
    // The played mass is 0.6 of the striker's nominal weight: 15 becomes 9 here, and gold's 20
    // becomes 12 further down. The first profile uses the full 15.
    EXPECT_DOUBLE_EQ(t.striker.mass, 9.0);
    EXPECT_DOUBLE_EQ(t.striker.thick, 0.7);
    EXPECT_DOUBLE_EQ(t.striker.e, 0.68);
    EXPECT_DOUBLE_EQ(t.striker.grip, 0.018);
    EXPECT_NEAR(*t.striker.mu, 0.0325494, 5e-8);
    EXPECT_DOUBLE_EQ(*t.striker.rebound, 0.88);
    EXPECT_DOUBLE_EQ(*t.flick->top, 194.4);
    EXPECT_DOUBLE_EQ(*t.flick->soft, 13.5);
    EXPECT_DOUBLE_EQ(*t.hole.inset_s, 1.0);
    EXPECT_DOUBLE_EQ(*t.hole.fall_s, 0.1);
    // The side entries are optional, and ASSERT ends the test before an absent one is
    // dereferenced.
    ASSERT_TRUE(t.coin.side_w && t.coin.side_b);
    EXPECT_NEAR(t.coin.side_w->mu, 1.05742, 5e-6);
    EXPECT_DOUBLE_EQ(t.coin.side_w->e, 0.985);
    EXPECT_EQ(t.coin.side_w->mu, t.coin.side_b->mu);
    // Untouched fields keep the engine's defaults.
    EXPECT_EQ(t.impact.at, CarromEngine::TABLE.impact.at);
    EXPECT_EQ(t.coin.mass, CarromEngine::TABLE.coin.mass);
    EXPECT_EQ(t.hole.fall, CarromEngine::TABLE.hole.fall);
}

TEST(KitTable, FirstProfileWorkedExample) {
    auto t = table("ivory", "club", {"classic", "classic"}, 1);
    EXPECT_DOUBLE_EQ(t.board.mu, 0.045);
    EXPECT_DOUBLE_EQ(*t.board.drag, 0.00008);
    EXPECT_DOUBLE_EQ(t.striker.mass, 15.0);
    EXPECT_NEAR(*t.striker.mu, 0.0462975, 5e-8);
    EXPECT_DOUBLE_EQ(*t.flick->top, 180.0);
    // The side's mu is relative to 0.06: classic's 0.06067 / 0.06 gives 1.0111667. The current
    // profile arrives at a higher figure, 1.05742, for the same set.
    EXPECT_NEAR(t.coin.side_w->mu, 1.0111667, 5e-8);
}

TEST(KitTable, HeavyMetalStrikerOnSilverCapsItsRebound) {
    auto t = table("gold", "silver");
    EXPECT_DOUBLE_EQ(t.frame.e, 0.74);
    EXPECT_DOUBLE_EQ(t.striker.mass, 12.0);
    EXPECT_DOUBLE_EQ(t.striker.thick, 0.6);
    EXPECT_DOUBLE_EQ(t.striker.e, 0.748);
    EXPECT_DOUBLE_EQ(t.striker.grip, 0.012);
    // Compared exactly, since a capped value is the limit itself and not the result of a rounded
    // calculation.
    EXPECT_EQ(*t.striker.rebound, 0.95);
}

TEST(KitTable, Sides) {
    // Each side is filled in only when a set is named for it, so a missing name leaves that side's
    // entry unset rather than classic.
    auto black = table("ivory", "club", {std::nullopt, "black"});
    EXPECT_FALSE(black.coin.side_w);
    ASSERT_TRUE(black.coin.side_b);
    EXPECT_NEAR(black.coin.side_b->mu, 1.02908, 5e-6);
    EXPECT_EQ(black.coin.side_b->e, 1.0);

    auto empty = table("ivory", "club");
    EXPECT_FALSE(empty.coin.side_w);
    EXPECT_FALSE(empty.coin.side_b);

    // An unknown set plays as the default one.
    auto unknown = table("ivory", "club", {"nope", std::nullopt});
    EXPECT_EQ(unknown.coin.side_w->mu, table("ivory", "club", {"classic", std::nullopt}).coin.side_w->mu);
}

TEST(KitTable, UnknownIdsAndGlideIndicesFallBack) {
    // Flattening both tables to field lists lets one comparison cover the names and values
    // together.
    auto fields = [](std::string_view s, std::string_view b, int glide) {
        return table_fields(table(s, b, {"classic", "black"}, glide));
    };
    // The index is clamped to 1 through 3: 0 and -100 play as 1, and 7 plays as 3. The inequality
    // of 2 and 3 below shows that the index has an effect at all.
    EXPECT_EQ(fields("ivory", "club", 0), fields("ivory", "club", 1));
    EXPECT_EQ(fields("ivory", "club", 7), fields("ivory", "club", 3));
    EXPECT_EQ(fields("ivory", "club", -100), fields("ivory", "club", 1));
    EXPECT_NE(fields("ivory", "club", 2), fields("ivory", "club", 3));
    EXPECT_EQ(fields("nope", "nope", 3), fields("ivory", "club", 3));
}

TEST(KitPhysics, MaterialFamilies) {
    const struct {
        std::string_view material;
        Fam fam;
    } cases[] = {
        {"Gold and steel, lacquered", Fam::LACQUER},
        {"Polished steel, chromed", Fam::METAL},
        {"Jamdani muslin and gold zari, lacquered on maple", Fam::LACQUER},
        {"Black resin, nacre heart", Fam::RESIN},
        {"Jade, polished", Fam::STONE},
        {"Ebony-stained wood", Fam::WOOD},
        {"Mother-of-orbel, a orbel set in each", Fam::STONE},
        {"Brushed brass, engine-turned", Fam::METAL},
        {"Rose-gold bronze, rose-engine engraved", Fam::METAL},
        {"Goldfish", Fam::WOOD},     // "gold" counts only as a word
        {"Silverware", Fam::METAL},  // the leading word test is a prefix test
        {"Glass tesserae", Fam::RESIN},
        {"", Fam::WOOD},
    };
    for (const auto& c : cases) EXPECT_EQ(family(c.material), c.fam) << c.material;
}

TEST(KitPhysics, PairFactorOnlyUnderTheProfileThatHasIt) {
    EXPECT_EQ(pair(Fam::METAL, "silver", glide_profile(3)), 1.04);
    // 1.0 is the neutral factor of a profile without pairings. Under profile 3 an unknown board
    // still gives wood its 1.04 instead of dropping to neutral.
    EXPECT_EQ(pair(Fam::METAL, "silver", glide_profile(2)), 1.0);
    EXPECT_EQ(pair(Fam::STONE, "carrara", glide_profile(3)), 0.91);
    EXPECT_EQ(pair(Fam::WOOD, "nope", glide_profile(3)), 1.04);
}

TEST(KitGear, WorkedValues) {
    auto ivory = gear("ivory");
    EXPECT_EQ(ivory.id, "ivory");
    EXPECT_NEAR(ivory.force, 0.9728 * std::sqrt(1.0), 1e-12);
    EXPECT_NEAR(ivory.aim, 0.896, 1e-12);
    EXPECT_EQ(ivory.time, 14100);

    auto gold = gear("gold");
    EXPECT_NEAR(gold.force, 0.8868, 5e-5);

    // One step up in power and one down in aim: force rises from 0.9728 to 0.9928 and aim drops
    // from 0.896 to 0.846. Time has no step and stays at 14100.
    auto tuned = gear("ivory", {1, -1, 0});
    EXPECT_NEAR(tuned.points[0], 2.91, 1e-12);
    EXPECT_NEAR(tuned.points[1], 2.23, 1e-12);
    EXPECT_NEAR(tuned.points[2], 2.35, 1e-12);
    EXPECT_NEAR(tuned.force, 0.9928, 1e-12);
    EXPECT_NEAR(tuned.aim, 0.846, 1e-12);
    EXPECT_EQ(tuned.time, 14100);

    auto unknown = gear("nope");
    EXPECT_EQ(unknown.id, "ivory");
    EXPECT_EQ(unknown.force, ivory.force);
}

TEST(KitGear, ARelayedTuneOutsideItsRangeIsReadAtTheCurveEnds) {
    const double inf = std::numeric_limits<double>::infinity();
    // Huge but finite steps are accepted and the resulting points held between 2 and 5, so force
    // and time come out at the top of their curves.
    auto top = gear("ivory", {1e300, -1e300, 40});
    EXPECT_EQ(top.points, (std::array<double, 3>{5.0, 2.0, 5.0}));
    EXPECT_NEAR(top.force, 1.1, 1e-12);
    EXPECT_EQ(top.time, 24000);
    // A tune with an infinite or NaN step, or with only two numbers, is ignored as a whole and the
    // striker plays untuned.
    for (const StrikerTune& t :
         {StrikerTune{inf, 0, 0}, StrikerTune{std::nan(""), 0, 0}, StrikerTune{1, 2}}) {
        EXPECT_EQ(gear("ivory", t).points, gear("ivory").points);
    }
}

TEST(KitRatings, WorkedValues) {
    const struct {
        std::string_view id;
        StrikerTune tune;
        StrikerRatings r;
        int overall;
    } cases[] = {
        {"gold", {}, {90, 80, 78, 84}, 83},
        {"ivory", {}, {34, 34, 34, 33}, 34},
        {"ivory", {1, -1, 0}, {39, 27, 34, 33}, 33},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ratings(c.id, c.tune), c.r) << c.id;
        EXPECT_EQ(overall("striker", c.id, c.tune), c.overall) << c.id;
    }
    EXPECT_EQ(overall("striker", "neontiger"), 63);  // mean 62.5 goes up
    for (const auto& s : STRIKERS) {
        auto r = ratings(s.id);
        for (int v : {r.power, r.aim, r.time, r.glide}) {
            EXPECT_GE(v, 1);
            EXPECT_LE(v, 99);
        }
    }
}

TEST(KitRatings, CoinSets) {
    // From each set's feel: glide 20 + (0.06 / mu - 0.97) x 80 / 0.15, bounce 20 + (e - 0.97) x 80 / 0.12.
    const struct {
        std::string_view id;
        CoinRatings r;
        int overall;
    } cases[] = {
        {"classic", {30, 30}, 30},  // mu 0.06067, e 0.985
        {"plastic", {36, 26}, 31},  // mu 0.05995, e 0.979
        {"ember", {70, 58}, 64},    // mu 0.05644, e 1.027
        {"jade", {82, 64}, 73},     // mu 0.05524, e 1.036
    };
    for (const auto& c : cases) {
        EXPECT_EQ(coin_ratings(c.id), c.r) << c.id;
        EXPECT_EQ(overall("coins", c.id), c.overall) << c.id;
    }
    for (const auto& s : SETS) {
        auto r = coin_ratings(s.id);
        for (int v : {r.glide, r.bounce}) {
            EXPECT_GE(v, 1) << s.id;
            EXPECT_LE(v, 99) << s.id;
        }
    }
    EXPECT_EQ(coin_ratings("nope"), coin_ratings("classic"));
    EXPECT_DOUBLE_EQ(coin_feel("black").bounce, 1.0);
}

TEST(KitRatings, PlayedWeightAndStats) {
    char shown[16];
    // Compared as text with one decimal, so tiny floating-point differences in the weight do not
    // matter.
    std::snprintf(shown, sizeof shown, "%.1f g", played_weight("ivory"));
    EXPECT_STREQ(shown, "9.0 g");
    auto s = stats("gold");
    EXPECT_NEAR(s.power, 0.8868 * 20.0 / 15.0, 1e-4) << "the force times the weight over 15";
    // stats() gives time in thousandths of the gear's figure: ivory's 14100 becomes 14.1.
    EXPECT_DOUBLE_EQ(stats("ivory").time, 14.1);
}

}  // namespace
