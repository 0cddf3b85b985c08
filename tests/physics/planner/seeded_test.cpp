// The generator must give the server twin's sequence bit for bit, whatever the seed's width or sign.
#include <gtest/gtest.h>

#include <cstdint>

#include "physics/planner/seeded.h"

namespace {

using namespace CarromEngine;

// Checks the generator by exact equality on its first draws, then its seed reduction, its range
// and the 32-bit word helpers. Each test builds its own generators, so no state carries over, and
// every draw advances its generator: expected values must stand in draw order.
TEST(Seeded, PublishedSequences) {
    struct Case {
        std::int64_t seed;
        double want[3];
    };
    const Case cases[] = {
        {1, {0.6270739405881613, 0.002735721180215478, 0.5274470399599522}},
        {0, {0.26642920868471265, 0.0003297457005828619, 0.2232720274478197}},
    };
    for (const Case& c : cases) {
        Mulberry32 rnd = seeded(c.seed);
        for (double want : c.want) EXPECT_EQ(rnd(), want) << "seed " << c.seed;
    }
}

TEST(Seeded, OnlyTheLow32BitsOfTheSeedCount) {
    // Both seeds of a pair share their low word: 4294967297 is 2^32 + 1 and reduces to 1, while -1
    // and 4294967295 are the same 32 bits.
    const std::int64_t pairs[][2] = {{-1, 4294967295}, {4294967296 + 1, 1}, {-4294967296, 0}};
    for (const auto& p : pairs) {
        Mulberry32 a = seeded(p[0]);
        Mulberry32 b = seeded(p[1]);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(a(), b()) << p[0] << " vs " << p[1];
    }
}

TEST(Seeded, StaysInTheUnitInterval) {
    for (std::int64_t seed : {0LL, 1LL, 2147483647LL, -2147483648LL, 4294967295LL}) {
        Mulberry32 rnd = seeded(seed);
        for (int i = 0; i < 2000; ++i) {
            const double v = rnd();
            ASSERT_GE(v, 0.0);
            ASSERT_LT(v, 1.0);
        }
    }
}

TEST(Seeded, WordHelpersWrapLikeThirtyTwoBitIntegers) {
    struct Case {
        std::int64_t a, b, product;
    };
    // A product keeps its low 32 bits, read as signed: -2147483648 times -1 is 2^31, which wraps
    // back to -2147483648.
    const Case cases[] = {
        {123456789, 987654321, -67153019},
        {-1, 5, -5},
        {65536, 65536, 0},
        {2147483648, 2, 0},
        {-2147483648, -1, -2147483648},
        {4294967295, 4294967295, 1},
        {1099511627779, 7, 21},  // bits above 32 are dropped before multiplying
    };
    for (const Case& c : cases) EXPECT_EQ(_imul(c.a, c.b), c.product) << c.a << " * " << c.b;

    // The two helpers differ only in how they read the top bit: -1 becomes 4294967295 unsigned,
    // and 4294967295 becomes -1 signed.
    EXPECT_EQ(_u32(-1), 4294967295);
    EXPECT_EQ(_u32(4294967296 + 7), 7);
    EXPECT_EQ(_i32(2147483647), 2147483647);
    EXPECT_EQ(_i32(2147483648), -2147483648);
    EXPECT_EQ(_i32(4294967295), -1);
}

}  // namespace
