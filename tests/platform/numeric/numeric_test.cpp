/*
 * Pins down the numeric helpers: hashes against published FNV-1a values, random draws by seed,
 * range and statistics, and wrapping into the half-open range from 0 to 1. Exact figures are used
 * where the output has to stay the same from run to run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/numeric/seeded_random.h"
#include "platform/numeric/stable_hash.h"
#include "platform/numeric/wrap.h"

namespace {

using platform::SeededRandom;

TEST(StableHash, GivesFnv1aPublishedValuesAtBothWidths) {
    // As a static_assert, this also requires the 32-bit hash to work at compile time.
    static_assert(platform::stable_hash32("") == 2166136261u);
    EXPECT_EQ(platform::stable_hash32("a"), 0xe40c292cu);
    EXPECT_EQ(platform::stable_hash32("foobar"), 0xbf9cf968u);
    EXPECT_EQ(platform::stable_hash(""), 0xcbf29ce484222325ULL);
    EXPECT_EQ(platform::stable_hash("a"), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(platform::stable_hash("foobar"), 0x85944171f73967e8ULL);
    EXPECT_EQ(platform::StableHash64().text("foo").text("bar").value(), platform::stable_hash("foobar"))
        << "fed in pieces or at once, the bytes decide";
}

TEST(StableHash, AWordIsItsEightBytesLowFirst) {
    const auto by_word = platform::StableHash64().word(0x0102030405060708ULL).value();
    platform::StableHash64 by_bytes;
    for (std::uint8_t b : {8, 7, 6, 5, 4, 3, 2, 1}) by_bytes.byte(b);
    EXPECT_EQ(by_word, by_bytes.value());
}

TEST(SeededRandom, TheSameSeedDrawsTheSameNumbers) {
    SeededRandom a(7), b(7), c(8);
    // SplitMix64's first output for the seed 0 is a published constant.
    EXPECT_EQ(SeededRandom(0).next(), 0xe220a8397b1dcdafULL);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const double x = a.uniform();
        EXPECT_EQ(x, b.uniform());
        // One unequal draw in the hundred is enough, so a chance match between the two seeds does
        // no harm.
        differs |= x != c.uniform();
    }
    EXPECT_TRUE(differs);
}

TEST(SeededRandom, DrawsStayInTheirRanges) {
    SeededRandom r(3);
    for (int i = 0; i < 10000; ++i) {
        const double u = r.uniform();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        const double v = r.uniform(-4.0, 4.0);
        ASSERT_GE(v, -4.0);
        ASSERT_LT(v, 4.0);
        const int k = r.below(5);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 5);
    }
    // Empty ranges have defined results: equal bounds give that bound, and below(0) gives 0.
    EXPECT_EQ(r.uniform(2.0, 2.0), 2.0);
    EXPECT_EQ(r.below(0), 0);
}

TEST(SeededRandom, NormalDrawsHaveTheAskedMeanAndDeviation) {
    SeededRandom r(11);
    constexpr int N = 20000;
    double sum = 0, sq = 0;
    for (int i = 0; i < N; ++i) {
        const double x = r.normal(5.0, 2.0);
        ASSERT_TRUE(std::isfinite(x));
        sum += x;
        sq += x * x;
    }
    // The variance is the mean square less the squared mean: about 29 - 25 = 4 here. The mean's
    // standard error is 2 / sqrt(20000), about 0.014, so 0.05 allows some three and a half of
    // them.
    const double mean = sum / N, sd = std::sqrt(sq / N - mean * mean);
    EXPECT_NEAR(mean, 5.0, 0.05);
    EXPECT_NEAR(sd, 2.0, 0.05);
}

TEST(Wrap01, WrapsEveryValueIntoZeroToOne) {
    struct Case {
        double x, want;
    };
    // For -1e-20 a plain x - floor(x) rounds to exactly 1, outside the range, so the wanted result
    // is 0. Infinity and NaN have no fraction and give 0 too.
    const Case cases[] = {
        {0.25, 0.25},       {1.25, 0.25}, {-0.25, 0.75}, {-1.25, 0.75},
        {3.0, 0.0},         {-3.0, 0.0},  {-1e-20, 0.0}, {std::numeric_limits<double>::infinity(), 0.0},
        {std::nan(""), 0.0}};
    for (const Case& c : cases) {
        const double w = platform::wrap01(c.x);
        EXPECT_DOUBLE_EQ(w, c.want) << c.x;
        EXPECT_GE(w, 0.0);
        EXPECT_LT(w, 1.0);
    }
}

}  // namespace
