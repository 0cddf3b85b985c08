#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "content/pieces/mastery.h"
#include "content/pieces/strikers.h"

namespace {

using namespace Pieces;

ProgressCounters xp(std::string_view id, std::int64_t counter,
                    std::optional<std::int64_t> base = std::nullopt) {
    ProgressCounters c;
    c.set(mastery_key(id), counter);
    if (base) c.mbase[std::string(id)] = *base;
    return c;
}

TEST(Mastery, OldScaleConversion) {
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {0, 0}, {1, 7}, {3, 20}, {4, 25}, {5, 30}, {159, 279}, {160, 280}, {200, 320}, {-5, 0}};
    for (auto [old_xp, now] : cases) EXPECT_EQ(mastery_conv(old_xp), now) << old_xp;
    // Every old threshold lands on the new one of the same level.
    for (std::size_t i = 0; i < MASTERY.size(); ++i) EXPECT_EQ(mastery_conv(MASTERY_V1[i]), MASTERY[i]);
}

TEST(Mastery, XpWithAndWithoutABase) {
    EXPECT_EQ(mastery_xp(xp("ivory", 10, 5), "ivory"), 35);
    EXPECT_EQ(mastery(xp("ivory", 10, 5), "ivory"), 1);
    EXPECT_EQ(mastery_xp(xp("ivory", 4, 5), "ivory"), 25);
    EXPECT_EQ(mastery_xp(xp("ivory", 4), "ivory"), 4);
    EXPECT_EQ(mastery_xp(xp("ivory", 10, 5), "mango"), 0);
}

TEST(Mastery, Levels) {
    const std::pair<std::int64_t, int> cases[] = {{19, 0}, {20, 1}, {279, 11}, {280, 12}, {1'000'000, 12}};
    for (auto [n, level] : cases) EXPECT_EQ(mastery(xp("gold", n), "gold"), level) << n;
    ProgressCounters c = xp("gold", 280);
    c.set(mastery_key("ivory"), 40);
    EXPECT_EQ(mastery_total(c), 14);
    EXPECT_EQ(mastery_total(ProgressCounters{}), 0);
}

TEST(Mastery, PathRoom) {
    const struct {
        std::string_view id;
        std::int64_t level;
        PathRoom room;
    } cases[] = {
        {"ivory", 0, {0, 0, 0}},  {"ivory", 1, {1, 0, 0}},         {"ivory", 12, {4, 4, 4}},
        {"ivory", 20, {4, 4, 4}}, {"ivory", -3, {0, 0, 0}},        {"orbel", 12, {2, 5, 4}},
        {"nope", 12, {4, 4, 4}},  {"ivory", INT64_MIN, {0, 0, 0}}, {"ivory", INT64_MAX, {4, 4, 4}},
    };
    for (const auto& c : cases) EXPECT_EQ(path_room(c.id, c.level), c.room) << c.id << " " << c.level;
    EXPECT_EQ(path("nope"), path("ivory"));
}

TEST(Mastery, RoomAtTheTopLevelMatchesTheOpenedLetters) {
    for (const PathRow& p : PATHS) {
        PathRoom room = path_room(p.striker, 12);
        PathRoom letters{0, 0, 0};
        for (char c : p.path) ++letters[STAT_LETTERS.find(c)];
        for (std::size_t s = 0; s < 3; ++s) EXPECT_LE(room[s], letters[s]) << p.striker;
    }
    for (std::string_view id : {"dragon", "aurora", "ember"}) EXPECT_EQ(path_room(id, 12)[0], 0) << id;
    EXPECT_EQ(path_room("lagoon", 12), (PathRoom{1, 2, 7}));
    EXPECT_EQ(path_room("mandala", 12), (PathRoom{3, 2, 4}));
}

TEST(Tune, Validity) {
    const double nan = std::nan("");
    const struct {
        StrikerTune tune;
        std::int64_t level;
        bool ok;
    } cases[] = {
        {{}, 0, true},
        {{0, 0, 0}, 0, true},
        {{0, 0, 0}, 12, true},
        {{1, -1, 0}, 1, true},
        {{1, -1, 0}, 0, false},
        {{1, 0, 0}, 12, false},
        {{0.0, 0, 0}, 3, true},
        {{0.5, -0.5, 0}, 12, false},
        {{2, -2, 0}, 12, false},
        {{1, -1}, 12, false},
        {{1, -1, 0, 0}, 12, false},
        {{nan, 0, 0}, 12, false},
        {{1e300, -1e300, 0}, 12, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tune_ok("ivory", c.tune, c.level), c.ok) << ::testing::PrintToString(c.tune);
}

TEST(Tune, Repair) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        StrikerTune tune;
        std::int64_t level;
        StrikerTune fitted;
    } cases[] = {
        {{2, -1, -1}, 1, {1, 0, -1}},
        {{3, -3, 0}, 2, {1, -1, 0}},
        {{1, 1, -2}, 0, {0, 0, 0}},
        {{1}, 12, {}},
        {{}, 12, {}},
        {{1, -1, 0}, 1, {1, -1, 0}},
        {{2, 1, 0}, 12, {}},              // sums above 0 once cut: no repair
        {{1.7, -1.2, 0}, 1, {1, -1, 0}},  // cut toward zero
        {{-1e18, 0, 0}, 12, {0, 0, 0}},   // levelled up at once
        {{-1e300, 4, 4}, 12, {}},         // levelled to [-8, 4, 4]: aim's floor is passed
        {{-inf, 0, 0}, 12, {}},
        {{std::nan(""), 0, 0}, 12, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tune_fit("ivory", c.tune, c.level), c.fitted) << ::testing::PrintToString(c.tune);
    }
}

TEST(Tune, RepairLevelsTiesInStatOrder) {
    // Three equal lowest entries take the remaining notches first in stat order.
    EXPECT_EQ(tune_fit("crystal", {-5, -5, 7}, 12), (StrikerTune{-3, -4, 7}));
    EXPECT_TRUE(tune_ok("crystal", {-3, -4, 7}, 12));
}

// Tunes far past any level are cut to the notch floor and levelled up in whole rounds: a repair one
// notch at a time would never return from these.
TEST(Tune, HostileTunesAreRepairedInWholeRounds) {
    EXPECT_EQ(tune_fit("ivory", {-9e18, -9e18, -9e18}, INT64_MAX), (StrikerTune{0, 0, 0}));
    // gold's path opens power 5, aim 3 and time 4 notches by level 12: aim is cut to 3, and the
    // other two share the 2e12 - 3 notches that the floor left to level up, the first taking the odd one.
    EXPECT_EQ(tune_fit("gold", {-1e300, 1e300, -1e300}, 12), (StrikerTune{-1, 3, -2}));
    EXPECT_FALSE(tune_ok("gold", {1e300, -1e300, 0}, INT64_MAX));
}

TEST(Tune, EveryValidTuneKeepsPointsInRange) {
    for (const StrikerRecord& s : STRIKERS) {
        for (double p = -12; p <= 12; ++p) {
            for (double a = -12; a <= 12; ++a) {
                StrikerTune t{p, a, -p - a};
                if (!tune_ok(s.id, t, 12)) continue;
                for (double v : points(s.id, t)) {
                    EXPECT_GE(v, 2.0);
                    EXPECT_LE(v, 5.0);
                }
                EXPECT_EQ(tune_fit(s.id, t, 12), t);
            }
        }
    }
}

}  // namespace
