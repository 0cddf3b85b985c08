/*
 * Pins the looks catalogue, the rules for owning a look and the timing of drop effects. Ownership
 * is worked out from progress counters plus the number of the current season, so the ownership
 * tests build counters by hand and pass a season along. In the keys, b: and a look's id records a
 * purchase, while s: or sz: and a season number carries that season's result. Unknown ids are
 * expected to give fallbacks instead of failures.
 */
#include "content/score/looks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

Pieces::ProgressCounters counters(std::initializer_list<std::pair<const char*, std::int64_t>> values) {
    Pieces::ProgressCounters c;
    for (const auto& [key, value] : values) c.set(key, value);
    return c;
}

TEST(LooksCatalogue, KindsGradesAndIdsAsListed) {
    std::set<std::string_view> ids;
    std::map<std::string_view, std::array<int, 5>> grades;
    for (const Bazaar::LookRow& row : Bazaar::ITEMS) {
        // insert reports false for a repeated id, which would make a lookup by id ambiguous.
        EXPECT_TRUE(ids.insert(row.id).second) << row.id;
        ++grades[row.kind][row.grade];
    }
    // The index is the grade, 0 to 4. The counts for frame add up to the 21 checked below.
    EXPECT_EQ(grades["drop"], (std::array<int, 5>{1, 4, 4, 4, 2}));
    EXPECT_EQ(grades["frame"], (std::array<int, 5>{1, 3, 6, 6, 5}));
    EXPECT_EQ(grades["trail"], (std::array<int, 5>{1, 4, 4, 4, 2}));
    EXPECT_EQ(grades["win"], (std::array<int, 5>{1, 1, 1, 1, 1}));
    for (const auto& d : Bazaar::DEFAULT) {
        const auto& row = Bazaar::item(d.id);
        EXPECT_EQ(row.kind, d.kind);
        // The counts above allow one look of grade 0 per kind, so the default has to be that one.
        EXPECT_EQ(row.grade, 0);
    }
    EXPECT_EQ(Bazaar::of_kind("win").front().id, "rays");
    EXPECT_EQ(Bazaar::of_kind("frame").size(), 21u);
    EXPECT_EQ(Bazaar::item("nacreseason").note, "Finish a season at Mythic");
}

TEST(LooksCatalogue, PricesByGrade) {
    EXPECT_EQ(Bazaar::price(Bazaar::item("supernova")), 1000);
    EXPECT_EQ(Bazaar::price(Bazaar::item("ripple")), 0);
    EXPECT_EQ(Bazaar::price(Bazaar::item("halo")), 150);
}

TEST(LookOwnership, UnknownIdsAndWrongKindsFallBackToTheDefault) {
    const auto none = counters({});
    EXPECT_TRUE(Bazaar::item("sparkly").empty());
    EXPECT_FALSE(Bazaar::owned(Bazaar::item("sparkly"), none, 3));
    EXPECT_EQ(Bazaar::in_use("frame", "sparkly", none, 3), "plain");
    EXPECT_EQ(Bazaar::in_use("trail", "comet", none, 3), "shadow");
    // ripple costs nothing, but it is not a trail, so being free does not let it through.
    EXPECT_EQ(Bazaar::in_use("trail", "ripple", none, 3), "shadow");
    EXPECT_EQ(Bazaar::in_use("trail", "comet", counters({{"b:comet", 1}}), 3), "comet");
    // An unknown kind has no default to fall back to, so the answer is empty.
    EXPECT_EQ(Bazaar::in_use("nothing", "comet", none, 3), "");
}

TEST(LookOwnership, RetiredLooksShowOnlyToTheirOwners) {
    EXPECT_EQ(Bazaar::shown("drop", counters({}), 3).size(), 12u);
    const auto shown = Bazaar::shown("drop", counters({{"b:goldrain", 1}}), 3);
    ASSERT_EQ(shown.size(), 13u);
    // With 13 looks shown, one merely appended for its owner would sit at index 12.
    EXPECT_EQ(shown[9].id, "goldrain");  // in catalogue order
    EXPECT_EQ(Bazaar::shown("frame", counters({}), 3).size(), 21u);
}

TEST(LookOwnership, SeasonFramesComeOnlyFromFinishedSeasons) {
    const auto& gold = Bazaar::item("goldseason");
    const auto& nacre = Bazaar::item("nacreseason");
    const auto bought = counters({{"b:goldseason", 1}, {"b:nacreseason", 1}});
    // A purchase counter grants comet above, but it must not grant a season frame.
    EXPECT_FALSE(Bazaar::owned(gold, bought, 3));
    EXPECT_FALSE(Bazaar::owned(nacre, bought, 3));
    const auto legendary = counters({{"s:1", 6000}});
    // With season 2 current, season 1 is over. Its 6000 is enough for the gold frame but not for
    // the nacre one.
    EXPECT_TRUE(Bazaar::owned(gold, legendary, 2));
    EXPECT_FALSE(Bazaar::owned(nacre, legendary, 2));
    EXPECT_FALSE(Bazaar::owned(gold, legendary, 1));  // season 1 is still running
    const auto mythic = counters({{"sz:3", 5}});
    // A Mythic finish grants the gold frame as well as its own.
    EXPECT_TRUE(Bazaar::owned(gold, mythic, 4));
    EXPECT_TRUE(Bazaar::owned(nacre, mythic, 4));
}

TEST(DropTiming, TablesWithTheirFallbacks) {
    EXPECT_DOUBLE_EQ(Bazaar::drop_s("fireflies"), 1.4);
    EXPECT_DOUBLE_EQ(Bazaar::impact_s("thunder"), 0.85);
    EXPECT_DOUBLE_EQ(Bazaar::drop_length("ripple"), 0.9);
    EXPECT_DOUBLE_EQ(Bazaar::drop_length("fireflies"), 1.4);
    EXPECT_EQ(Bazaar::drop_colours("prism")[1], Bazaar::NACRE);
    EXPECT_DOUBLE_EQ(Bazaar::drop_s("sparkly"), 0.6);
    EXPECT_DOUBLE_EQ(Bazaar::impact_s("sparkly"), 0.85);
    EXPECT_EQ(Bazaar::drop_colours("sparkly"), (std::array<std::string_view, 2>{"#FFFFFF", "#FFE0A0"}));
    // Every drop look has its own row in the timing tables.
    for (const auto& row : Bazaar::of_kind("drop")) {
        // The lookups answer unknown ids with default values, and thunder's 0.85 equals the
        // default, so a missing row could go unnoticed without this search of the table itself.
        EXPECT_TRUE(std::any_of(Bazaar::DROP_TIMING.begin(), Bazaar::DROP_TIMING.end(), [&](const auto& t) {
            return t.id == row.id;
        })) << row.id;
    }
}

}  // namespace
