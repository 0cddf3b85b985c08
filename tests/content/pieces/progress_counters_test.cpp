/*
 * Checks the counters' limits at both edges: reading values back from the maps, and turning them
 * into text and back. A read is held between 0 and COUNTER_MAX whatever the map contains, and
 * read_counters returns either counters or an error text. The tests therefore check that the
 * optional is set before they use it, and print the error when it isn't.
 */
#include "content/pieces/progress_counters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Pieces::COUNTER_MAX;
using Pieces::ProgressCounters;

// The maps are filled directly here, so the clamping seen is done by the read. A stored base of -1
// reads as 0, while a base that isn't stored gives nullopt, so callers can tell the two apart.
TEST(ProgressCounters, ReadsMissingAsZeroAndClampsEveryRead) {
    ProgressCounters c;
    c.counts["games"] = -5;
    c.counts["wins"] = COUNTER_MAX * 3;
    EXPECT_EQ(c.get("nothing"), 0);
    EXPECT_EQ(c.get("games"), 0);
    EXPECT_EQ(c.get("wins"), COUNTER_MAX);
    c.mbase["ivory"] = -1;
    EXPECT_EQ(c.base_of("ivory"), 0);
    EXPECT_EQ(c.base_of("mango"), std::nullopt);
}

TEST(ProgressCounters, AddSaturatesInsteadOfWrapping) {
    ProgressCounters c;
    // A plain sum of two INT64_MAX would overflow a signed integer, which is undefined. The total
    // has to stop at COUNTER_MAX, and adding INT64_MIN to that has to stop at 0.
    c.add("games", INT64_MAX);
    c.add("games", INT64_MAX);
    EXPECT_EQ(c.get("games"), COUNTER_MAX);
    c.add("games", INT64_MIN);
    EXPECT_EQ(c.get("games"), 0);
    c.add("wins", 3);
    c.add("wins", 4);
    EXPECT_EQ(c.get("wins"), 7);
}

TEST(ProgressCounters, RoundTripsThroughText) {
    ProgressCounters c;
    c.set("games", 12);
    c.set("m:ivory", 400);
    c.owned["venue:lagoon"] = "2026-01-02";
    c.mbase["ember"] = 90;
    auto back = Pieces::read_counters(Pieces::write_counters(c));
    ASSERT_TRUE(back.counters) << back.error;
    EXPECT_EQ(*back.counters, c);
}

TEST(ProgressCounters, ReadsRealsAndHugeNumbersAsClampedWholes) {
    // Reals are cut to wholes (12.9 to 12, 7.5 to 7). The value of queens is 2^64 - 1, too large
    // for an int64, and has to end at the cap instead of turning negative.
    auto r = Pieces::read_counters(
        R"({"games": 12.9, "wins": -3, "pocketed": 1e300, "queens": 18446744073709551615,
            "mbase": {"ivory": 7.5}, "owned": {"striker:ember": "v1"}})");
    ASSERT_TRUE(r.counters) << r.error;
    const ProgressCounters& c = *r.counters;
    EXPECT_EQ(c.get("games"), 12);
    EXPECT_EQ(c.get("wins"), 0);
    EXPECT_EQ(c.get("pocketed"), COUNTER_MAX);
    EXPECT_EQ(c.get("queens"), COUNTER_MAX);
    EXPECT_EQ(c.base_of("ivory"), 7);
    EXPECT_TRUE(c.owns("striker:ember"));
    EXPECT_FALSE(c.owns("coins:ember"));
}

TEST(ProgressCounters, RefusesHostileTextWithAReason) {
    // A parser that recurses once per bracket could run out of stack on 100000 levels, so the
    // depth has to be refused with an error.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // `why` is a part of the error text: the kind of fault, or the key whose value has the wrong
    // type.
    const struct {
        std::string text;
        std::string why;
    } cases[] = {
        {"", "malformed"},
        {"{\"games\": 1", "malformed"},
        {"[1, 2]", "not an object"},
        {"{\"games\": \"12\"}", "\"games\""},
        {"{\"games\": true}", "\"games\""},
        {"{\"owned\": []}", "\"owned\""},
        {"{\"owned\": {\"striker:ember\": 3}}", "striker:ember"},
        {"{\"mbase\": {\"ivory\": null}}", "ivory"},
        {deep, "deep"},
        {"{\"a\": \"" + std::string(5 * 1024 * 1024, 'x') + "\"}", "too long"},
    };
    for (const auto& c : cases) {
        auto r = Pieces::read_counters(c.text);
        EXPECT_FALSE(r.counters) << c.text.substr(0, 40);
        EXPECT_NE(r.error.find(c.why), std::string::npos) << r.error;
    }
}

// An array for mbase counts as no bases at all and the rest is still read, unlike a map with a bad
// value in it, which refuses the text.
TEST(ProgressCounters, AMasteryBaseThatIsNoMapConvertsNothing) {
    auto r = Pieces::read_counters(R"({"m:ivory": 10, "mbase": [5]})");
    ASSERT_TRUE(r.counters) << r.error;
    EXPECT_TRUE(r.counters->mbase.empty());
    EXPECT_EQ(r.counters->get("m:ivory"), 10);
}

TEST(ProgressCounters, BracketsInsideStringsDoNotCountAsNesting) {
    // The value also holds an escaped quote before its brackets, so a scan that ended the string
    // there would count them as nesting.
    auto r = Pieces::read_counters(R"({"owned": {"striker:[[[[[[{{{{": "x\"[[[["}})");
    ASSERT_TRUE(r.counters) << r.error;
    EXPECT_TRUE(r.counters->owns("striker:[[[[[[{{{{"));
}

TEST(ProgressCounters, WritesInvalidUtf8WithoutThrowing) {
    ProgressCounters c;
    // The byte 0xFF can't occur in valid UTF-8, and a strict JSON writer would throw on it.
    c.owned["striker:\xff"] = "day";
    c.set("games", 3);
    auto back = Pieces::read_counters(Pieces::write_counters(c));
    ASSERT_TRUE(back.counters) << back.error;
    // The stray byte comes back as U+FFFD; the rest as it was.
    EXPECT_EQ(back.counters->owned, (Pieces::OwnedItems{{"striker:\xEF\xBF\xBD", "day"}}));
    EXPECT_EQ(back.counters->get("games"), 3);
}

}  // namespace

namespace {

TEST(ProgressCounters, ReadsAFileOfManyKeys) {
    std::string text = "{";
    for (int i = 0; i < 200000; ++i) text += "\"k" + std::to_string(i) + "\":1,";
    text += "\"games\":2}";
    auto r = Pieces::read_counters(text);
    ASSERT_TRUE(r.counters);
    EXPECT_EQ(r.counters->get("games"), 2);
    EXPECT_EQ(r.counters->get("k199999"), 1);
    EXPECT_EQ(r.counters->counts.size(), 200001u);
}

}  // namespace
