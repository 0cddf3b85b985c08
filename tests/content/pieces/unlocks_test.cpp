/*
 * Checks how counters and owned keys decide which catalogue entries a player holds, and what is
 * derived from that: earning rows, the next goal, labels, collection totals and tier colours. Most
 * tests build a small ProgressCounters, pass it to the rule functions and compare the keys that
 * come out. An entry counts as held when it is free, when its rule is met or when its
 * "category:id" key is in `owned`. Many expected numbers depend on the catalogue's contents and
 * order, so a changed row can move them.
 */
#include <gtest/gtest.h>

#include "content/pieces/mastery.h"
#include "content/pieces/unlocks.h"

namespace {

using namespace Pieces;

// Builds counters through set(), leaving `owned` and the mastery bases empty, so what unlocks
// comes from the counters or is free.
ProgressCounters with(std::initializer_list<std::pair<std::string_view, std::int64_t>> values) {
    ProgressCounters c;
    for (auto [k, v] : values) c.set(k, v);
    return c;
}

// The ten free keys are listed in catalogue order. owned() returns the number held and the size of
// the collection, and a free entry has no earning rows and a full share of 1.0.
TEST(Unlocks, FreeEntriesAreHeldWithNoCounters) {
    ProgressCounters none;
    std::vector<std::string> free;
    for (const CatalogueEntry& e : collection()) {
        if (unlocked(e, none)) free.push_back(key(e));
    }
    EXPECT_EQ(free, (std::vector<std::string>{"striker:ivory", "striker:mango", "striker:clubwhite",
                                              "coins:classic", "coins:plastic", "coins:mango", "venue:lagoon",
                                              "aura:none", "aura:ring", "aura:lagoon"}));
    EXPECT_EQ(owned(none), (std::pair<std::int64_t, std::int64_t>{10, 75}));
    EXPECT_TRUE(earning(striker("ivory"), none).empty());
    EXPECT_EQ(share(striker("ivory"), none), 1.0);
}

TEST(Unlocks, KeysCarryTheRecordsOwnCategory) {
    EXPECT_EQ(key(striker("lagoon")), "striker:lagoon");
    EXPECT_EQ(key(coin_set("lagoon")), "coins:lagoon");
    EXPECT_EQ(key(venue("lagoon")), "venue:lagoon");
    EXPECT_EQ(key(aura("lagoon")), "aura:lagoon");
    EXPECT_EQ(key(board("club")), "");
    EXPECT_EQ(key(BLACK), "");
    // A copy at another address still gets its key and loses it once a field differs, so a record
    // is matched by its contents, not by its address.
    StrikerRecord copy = striker("ember");
    EXPECT_EQ(key(copy), "striker:ember");
    copy.tier = 0;  // no longer a catalogue row
    EXPECT_EQ(key(copy), "");
}

// Once its key is in `owned`, an entry stays held even if the counter falls back below the rule,
// and newly_met() no longer offers it.
TEST(Unlocks, OwnedEntriesStayHeldAndOnlyUnderTheirKey) {
    const StrikerRecord& kantha = striker("kantha");  // wins 1
    ProgressCounters c = with({{"wins", 1}});
    EXPECT_TRUE(unlocked(kantha, c));
    ASSERT_FALSE(newly_met(c).empty());
    c.owned["striker:kantha"] = "2026-03-01";
    c.set("wins", 0);
    EXPECT_TRUE(unlocked(kantha, c));
    for (const CatalogueEntry& e : newly_met(c)) EXPECT_NE(key(e), "striker:kantha");

    // The id sundarbans exists as a venue, a striker and a coin set, and owning one must not
    // unlock the others. The unknown key striker:nothing adds nothing to the count: 10 free
    // entries and the venue make 11.
    ProgressCounters venue_only;
    venue_only.owned["venue:sundarbans"] = "v2";
    venue_only.owned["striker:nothing"] = "server";
    EXPECT_TRUE(unlocked(venue("sundarbans"), venue_only));
    EXPECT_FALSE(unlocked(striker("sundarbans"), venue_only));
    EXPECT_FALSE(unlocked(coin_set("sundarbans"), venue_only));
    EXPECT_EQ(owned(venue_only).first, 11);
}

// A board has an empty key, so `owned` can't keep it: the rule for birch holds at 3 games and
// fails again at 2.
TEST(Unlocks, BoardsAreHeldOnlyWhileTheirRuleIsMet) {
    ProgressCounters c = with({{"games", 3}});
    EXPECT_TRUE(unlocked(board("birch"), c));
    c.set("games", 2);
    EXPECT_FALSE(unlocked(board("birch"), c));
}

// A need of 1 has its own wording for several counters, and for mastery the meaning changes too: 1
// is about any single striker, 18 about the sum over them.
TEST(Unlocks, EarningRowsAndTexts) {
    const struct {
        std::string_view counter;
        std::int64_t need;
        std::string text;
    } texts[] = {
        {"hard_wins", 1, "Win once on Hard (Practice)"},
        {"hard_wins", 4, "Win 4 times on Hard (Practice)"},
        {"games", 1, "Play 1 game"},
        {"games", 12, "Play 12 games"},
        {"pocketed", 150, "Pocket 150 of your coins"},
        {"mastery", 1, "Reach Mastery 1 with any striker"},
        {"mastery", 18, "Reach 18 mastery, all your strikers together"},
        {"centres", 1, "Sink 1 dead-centre precision shot"},
    };
    for (const auto& t : texts) EXPECT_EQ(earn_text(t.counter, t.need), t.text);

    // Progress beyond the need is capped, so 200 pocketed shows as 150 of 150.
    auto rows = earning(aura("jamdani"), with({{"pocketed", 200}}));  // pocketed 150
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (EarningRow{"Pocket 150 of your coins", 150, 150, "pocketed"}));
    // wins 10, pocketed 120: half of one, all of the other.
    EXPECT_DOUBLE_EQ(share(striker("neontiger"), with({{"wins", 5}, {"pocketed", 500}})), 0.75);
}

// With no counters the entries still to be earned tie at a share of 0, and the first in catalogue
// order wins. After one game tiger stands at 1 of 2, a share of 0.5, and passes jamdani.
TEST(Unlocks, NextUpTakesTheFirstOfEqualShares) {
    auto next = next_up(ProgressCounters{});
    ASSERT_TRUE(next);
    EXPECT_EQ(key(*next), "striker:jamdani");
    // One game met the coins "mosaic" (held now, so passed over) and half of tiger's two.
    auto after = next_up(with({{"games", 1}}));
    EXPECT_EQ(key(*after), "striker:tiger");

    // With each key of the collection owned there is no next goal, so the result is empty.
    ProgressCounters all;
    for (const CatalogueEntry& e : collection()) all.owned[key(e)] = "x";
    EXPECT_FALSE(next_up(all));
    EXPECT_EQ(owned(all).first, 75);
}

TEST(Unlocks, Find) {
    const struct {
        std::string_view key;
        std::string_view category;
        std::string_view id;
    } found[] = {
        {"board:club", "board", "club"},
        {"venue:lagoon", "venue", "lagoon"},
        {"coins:lagoon", "coins", "lagoon"},
        {"aura:galaxy", "aura", "galaxy"},
    };
    for (const auto& f : found) {
        auto e = find(f.key);
        ASSERT_TRUE(e) << f.key;
        EXPECT_EQ(e->category, f.category);
        EXPECT_EQ(e->id(), f.id);
    }
    // These cover a missing colon, an unknown id, a second colon, an empty category or id, and an
    // unknown category. Each has to give an empty result instead of a near match.
    for (std::string_view missing :
         {"board", "striker:nope", "striker:ivory:x", "", ":", "lamp:club", "coins:"}) {
        EXPECT_FALSE(find(missing)) << missing;
    }
}

// tier_of_label() goes from the shown text back to a tier. Its 0 can mean tier 0, a board or an
// unknown text, so it can't serve as a check that a label exists.
TEST(Unlocks, LabelsAndTheirTiers) {
    EXPECT_EQ(label(*find("striker:gold")), "Sovereign Gold striker");
    EXPECT_EQ(label(*find("coins:opal")), "Fire Opal coins");
    EXPECT_EQ(label(*find("board:club")), "Club Maple board");
    EXPECT_EQ(label(*find("aura:galaxy")), "Galaxy aura");
    EXPECT_EQ(label(*find("venue:dubai")), "Dubai");
    EXPECT_EQ(tier_of_label("Sovereign Gold striker"), 4);
    EXPECT_EQ(tier_of_label("Jamdani aura"), 1);
    EXPECT_EQ(tier_of_label("Club Maple board"), 0);  // boards are not scanned
    EXPECT_EQ(tier_of_label("nothing"), 0);
}

TEST(Unlocks, WithCollectionCountsPiecesAndVenuesOnly) {
    // 40 xp is level 2 and 20 xp is level 1, which gives the mastery total of 3. The owned aura is
    // there to show that it doesn't raise `collected`.
    ProgressCounters c = with({{mastery_key("ivory"), 40}, {mastery_key("gold"), 20}});
    c.owned["aura:galaxy"] = "x";
    c.owned["striker:gold"] = "x";
    ProgressCounters out = with_collection(c);
    EXPECT_EQ(out.get("mastery"), 3);
    EXPECT_EQ(out.get("collected"), 8);  // 7 free strikers, sets and venues, and gold
    EXPECT_EQ(out.owned, c.owned);
    ProgressCounters all;
    for (const CatalogueEntry& e : collection()) all.owned[key(e)] = "x";
    // Of the 75 entries 56 count, so owning the whole collection must not give 75 here.
    EXPECT_EQ(with_collection(all).get("collected"), 56);
}

// The same counters earn different keys under the two older rule sets, so each list is checked by
// itself, order included.
TEST(Unlocks, OlderRules) {
    ProgressCounters c = with({{"wins", 30}, {"queens", 10}, {"games", 2}});
    EXPECT_EQ(earned_v1(c),
              (std::vector<std::string_view>{"striker:aurora", "coins:ember", "coins:guilloche"}));
    EXPECT_EQ(earned_v2(c),
              (std::vector<std::string_view>{"striker:sundarbans", "striker:aurora", "coins:nacre"}));
    EXPECT_TRUE(earned_v1(ProgressCounters{}).empty());
    // A key in an older table that no longer resolves would name an entry that can't be looked up,
    // so renaming a catalogue id has to fail here.
    for (const auto& r : EARN_V1) EXPECT_TRUE(find(r.key)) << r.key;
    for (const auto& r : EARN_V2) EXPECT_TRUE(find(r.key)) << r.key;
}

// A tier above 4 is treated as 4 and one below 0 as 0. Only the top tier is shown changing with t:
// its colours are 1.8 apart and the first is back at 9.0. On that cycle -1.8 is the same moment as
// 7.2, so negative times have to wrap as well.
TEST(Unlocks, TierColours) {
    const struct {
        int tier;
        double t;
        std::string hex;
    } cases[] = {
        {0, 0.0, "#B9C1C5"},   {1, 5.0, "#4A90FF"}, {2, 0.0, "#A665FF"},  {3, 0.0, "#FFBE3B"},
        {4, 0.0, "#FF7AC0"},   {7, 0.0, "#FF7AC0"}, {-1, 3.0, "#B9C1C5"}, {4, 1.8, "#FFB3A0"},
        {4, 3.6, "#F4EEF8"},   {4, 5.4, "#5BE3D3"}, {4, 9.0, "#FF7AC0"},  {4, -1.8, "#F4EEF8"},
        {4, 1e300, "#FF7AC0"},
    };
    for (const auto& c : cases) EXPECT_EQ(hex(tier_color(c.tier, c.t)), c.hex) << c.tier << " " << c.t;
    // Halfway through a blend every channel sits halfway between the two colours.
    Rgb mid = tier_color(4, 0.9);
    // 0.9 is half of the 1.8 step, so the blend lies between the first two colours. The tolerance
    // allows for rounding in the floating-point channels.
    Rgb a = rgb("#FF7AC0"), b = rgb("#FFB3A0");
    EXPECT_NEAR(mid.g, (a.g + b.g) / 2.0, 1e-12);
    // NaN has no place in the cycle and has to give the first colour.
    EXPECT_EQ(hex(tier_color(4, std::nan(""))), "#FF7AC0");
}

}  // namespace
