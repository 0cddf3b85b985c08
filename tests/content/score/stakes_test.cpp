/*
 * Checks the gold economy: what a venue's table costs and pays, how strong the opponent there is,
 * and what shelf goods cost and under which counter they are kept. The expected figures are
 * written out rather than computed, so a changed constant fails here. Stakes, cuts and the venue
 * catalogue are matched by index, which makes their order part of the contract. Unknown input gets
 * a fallback (the first stake, a zero price, an empty key or a transparent colour), not an error.
 */
#include "content/score/stakes.h"

#include <gtest/gtest.h>

#include <set>

#include "content/pieces/venues.h"
#include "content/score/looks.h"

namespace {

// The columns hang together: pot is twice the stake, win is the pot less cut percent, patron costs
// 20 stakes and rim 10, and skill grows by 0.04 a row. For kl, 2 x 600 = 1200 and 3% of that is
// 36, so win is 1164.
struct StakeCase {
    std::string_view venue;
    std::int64_t stake, pot;
    int cut;
    std::int64_t win;
    double skill;
    std::int64_t patron, rim;
};

TEST(Stakes, EveryVenueRowPricesItsTable) {
    const StakeCase cases[] = {
        {"lagoon", 50, 100, 0, 100, 0.48, 1000, 500},
        {"dhaka", 100, 200, 0, 200, 0.52, 2000, 1000},
        {"tea", 250, 500, 2, 490, 0.56, 5000, 2500},
        {"kl", 600, 1200, 3, 1164, 0.60, 12000, 6000},
        {"pattaya", 1500, 3000, 4, 2880, 0.64, 30000, 15000},
        {"coxs", 4000, 8000, 5, 7600, 0.68, 80000, 40000},
        {"marina", 10000, 20000, 6, 18800, 0.72, 200000, 100000},
        {"hongkong", 25000, 50000, 7, 46500, 0.76, 500000, 250000},
        {"sundarbans", 75000, 150000, 8, 138000, 0.80, 1500000, 750000},
        {"dubai", 250000, 500000, 9, 455000, 0.84, 5000000, 2500000},
        {"newyork", 800000, 1600000, 10, 1440000, 0.88, 16000000, 8000000},
    };
    int rank = 0;
    for (const StakeCase& c : cases) {
        SCOPED_TRACE(std::string(c.venue));
        // The expected rank is the row's position in this list, so a new venue must be inserted at
        // its place in the order, not appended.
        EXPECT_EQ(Bazaar::stake_rank(c.venue), rank++);
        EXPECT_EQ(Bazaar::stake(c.venue), c.stake);
        EXPECT_EQ(Bazaar::pot(c.venue), c.pot);
        EXPECT_EQ(Bazaar::cut(c.venue), c.cut);
        EXPECT_EQ(Bazaar::win_of(c.venue), c.win);
        EXPECT_DOUBLE_EQ(Bazaar::stake_skill(c.venue, 0), c.skill);
        EXPECT_EQ(Bazaar::shelf_price("patron:" + std::string(c.venue)), c.patron);
        EXPECT_EQ(Bazaar::shelf_price("rim:" + std::string(c.venue)), c.rim);
    }
}

TEST(Stakes, StakeOrderIsTheVenueCatalogueOrder) {
    // Fatal, because with tables of unequal length the loop would index past the end of the
    // shorter one.
    ASSERT_EQ(Bazaar::STAKES.size(), Pieces::VENUES.size());
    for (std::size_t i = 0; i < Bazaar::STAKES.size(); ++i) {
        EXPECT_EQ(Bazaar::STAKES[i].venue, Pieces::VENUES[i].id);
        EXPECT_EQ(Bazaar::STAKES[i].cut, Bazaar::CUTS[i]);
    }
}

TEST(Stakes, UnknownVenuePlaysAsTheFirstStakeWithNoCut) {
    EXPECT_EQ(Bazaar::stake("atlantis"), 50);
    EXPECT_EQ(Bazaar::cut("atlantis"), 0);
    EXPECT_EQ(Bazaar::win_of("atlantis"), 100);
    // Rank 0 is also lagoon's own, so a rank cannot tell an unknown venue from the first one.
    EXPECT_EQ(Bazaar::stake_rank("atlantis"), 0);
    EXPECT_EQ(Bazaar::stake_rank(""), 0);
}

TEST(Stakes, WinRoundsTheHouseCutHalvesAwayFromZero) {
    // 2 x 25 = 50 at 3% is a cut of 1.5, which rounds to 2.
    EXPECT_EQ(Bazaar::win_for(25, 3), 48);
    EXPECT_EQ(Bazaar::win_for(0, 10), 0);
    // A negative stake pays nothing; plain arithmetic would give -10 + 1 = -9.
    EXPECT_EQ(Bazaar::win_for(-5, 10), 0);
}

// Each win in a row adds 0.015: 0.76 + 2 x 0.015 = 0.79 for hongkong. The growth is capped, so
// newyork has 0.88 + 0.06 = 0.94 after four wins and no more after a million. A negative run
// counts as none.
TEST(Stakes, RunOfWinsStrengthensTheStakedOpponent) {
    EXPECT_DOUBLE_EQ(Bazaar::stake_skill("hongkong", 2), 0.79);
    EXPECT_DOUBLE_EQ(Bazaar::stake_skill("hongkong", 3), 0.805);
    EXPECT_DOUBLE_EQ(Bazaar::stake_skill("newyork", 4), 0.94);
    EXPECT_DOUBLE_EQ(Bazaar::stake_skill("newyork", 1000000), 0.94);
    EXPECT_DOUBLE_EQ(Bazaar::stake_skill("lagoon", -3), 0.48);
    // The controller counts 0.8 and up as a hard opponent: the boundary must not fall short of it.
    EXPECT_GE(Bazaar::stake_skill("sundarbans", 0), 0.8);
    EXPECT_LT(Bazaar::stake_skill("hongkong", 2), 0.8);
}

// A price of 0 is the answer for anything not sold here: an unknown id, an unknown kind, a missing
// colon or one colon too many.
TEST(Shelf, PricesOnlyWellFormedKeysOfKnownItems) {
    EXPECT_EQ(Bazaar::shelf_price("plate:gold"), 1000000);
    EXPECT_EQ(Bazaar::shelf_price("plate:nacre"), 10000000);
    EXPECT_EQ(Bazaar::shelf_price("theme:golden"), 25000);
    EXPECT_EQ(Bazaar::shelf_price("patron:atlantis"), 0);
    EXPECT_EQ(Bazaar::shelf_price("plate:bronze"), 0);
    EXPECT_EQ(Bazaar::shelf_price("patron:lagoon:x"), 0);
    EXPECT_EQ(Bazaar::shelf_price("lagoon"), 0);
    EXPECT_EQ(Bazaar::shelf_price("look:halo"), 0);
    EXPECT_EQ(Bazaar::shelf_price(""), 0);
}

TEST(Shelf, KeysJoinKindAndIdWithoutSeparator) {
    EXPECT_EQ(Bazaar::shelf_key("plate:nacre"), "b:platenacre");
    EXPECT_EQ(Bazaar::patron_key("lagoon"), "b:patronlagoon");
    EXPECT_EQ(Bazaar::rim_key("kl"), "b:rimkl");
    EXPECT_EQ(Bazaar::plate_key("silver"), "b:platesilver");
    EXPECT_EQ(Bazaar::shelf_key("theme:neon"), "b:themeneon");
    EXPECT_EQ(Bazaar::shelf_key("plate"), "");
    EXPECT_EQ(Bazaar::shelf_key("a:b:c"), "");
    // An id that names nothing still has its key; it simply has no price.
    EXPECT_EQ(Bazaar::shelf_key("patron:atlantis"), "b:patronatlantis");
    EXPECT_EQ(Bazaar::shelf_price("patron:atlantis"), 0);
    // The colon makes the key well formed, even with an empty id after it; "plate" alone yields no
    // key.
    EXPECT_EQ(Bazaar::shelf_key("plate:"), "b:plate");
    // An unknown kind would otherwise name a look's counter.
    EXPECT_EQ(Bazaar::shelf_key("hal:o"), "");
}

TEST(Shelf, NoShelfKeyCollidesWithALookKey) {
    std::set<std::string> look_keys;
    for (const Bazaar::LookRow& row : Bazaar::ITEMS) look_keys.insert(Bazaar::bought_key(row.id));
    std::set<std::string> shelf_keys;
    for (const auto& row : Bazaar::STAKES) {
        shelf_keys.insert(Bazaar::patron_key(row.venue));
        shelf_keys.insert(Bazaar::rim_key(row.venue));
    }
    for (const auto& row : Bazaar::PLATES) shelf_keys.insert(Bazaar::plate_key(row.tier));
    for (const auto& row : Bazaar::THEMES)
        shelf_keys.insert(Bazaar::shelf_key("theme:" + std::string(row.id)));
    // A set drops duplicates, so the sizes add up only if no two shelf keys are equal. Stakes
    // count twice, once for patron and once for rim.
    EXPECT_EQ(shelf_keys.size(), 2 * Bazaar::STAKES.size() + Bazaar::PLATES.size() + Bazaar::THEMES.size());
    for (const std::string& key : shelf_keys) {
        EXPECT_FALSE(key.empty());
        EXPECT_FALSE(look_keys.contains(key)) << key;
    }
}

TEST(Shelf, BestPlateIsTheHighestOwned) {
    Pieces::ProgressCounters c;
    EXPECT_EQ(Bazaar::best_plate(c), "");
    c.set("b:platesilver", 1);
    c.set("b:platenacre", 1);
    // Gold is not owned here, so the best plate does not depend on holding the others.
    EXPECT_EQ(Bazaar::best_plate(c), "nacre");
}

TEST(Shelf, ThemeLightIsTransparentForAnythingButATheme) {
    EXPECT_EQ(Bazaar::theme_light("moonlit"), "#8FB4FF");
    EXPECT_EQ(Bazaar::theme_light(""), "#00000000");
    EXPECT_EQ(Bazaar::theme_light("lagoon"), "#00000000");
}

}  // namespace
