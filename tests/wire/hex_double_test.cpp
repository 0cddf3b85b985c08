/*
 * Checks the text form of doubles, sixteen hex digits of the bit pattern, and the board hash.
 * Values go out through hx and back through f64, and are compared as integers, because -0.0 equals
 * 0.0 and a NaN equals nothing, itself included.
 */
#include "wire/hex_double.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

TEST(HexDouble, EncodesTheBitPatternHighWordFirst) {
    struct Case {
        double value;
        const char* text;
    };
    // Worked for 500.0: it is 1.953125 * 2^8, so the exponent field is 1023 + 8 = 0x407 and the
    // fraction 0.953125 is 0xf4 / 256, giving 407f4 and then zeros.
    const Case cases[] = {
        {1.0, "3ff0000000000000"},
        {500.0, "407f400000000000"},
        {-0.0, "8000000000000000"},
        {0.0, "0000000000000000"},
        {std::numeric_limits<double>::infinity(), "7ff0000000000000"},
        {std::numeric_limits<double>::denorm_min(), "0000000000000001"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wire::hx(c.value), c.text);
        auto back = wire::f64(c.text);
        ASSERT_TRUE(back.has_value()) << c.text;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(c.value)) << c.text;
    }
}

TEST(HexDouble, RoundTripsAMillionBitPatternsExactly) {
    // The fixed seed gives the same patterns on each run, so a failure can be repeated.
    std::mt19937_64 rng(20261230);
    std::vector<std::uint64_t> patterns = {
        0x8000000000000000ull,  // -0.0
        0x0000000000000001ull,  // smallest subnormal
        0x000fffffffffffffull,  // largest subnormal
        0x7ff0000000000000ull,  // +inf
        0xfff0000000000000ull,  // -inf
        0x7ff8000000000001ull,  // quiet NaN with payload
        0x7ff0000000000001ull,  // signalling NaN pattern
        0xfff8dead0000beefull,  // negative NaN with payload
    };
    while (patterns.size() < 1'000'000) patterns.push_back(rng());
    for (std::uint64_t bits : patterns) {
        std::string text = wire::hx(std::bit_cast<double>(bits));
        auto back = wire::f64(text);
        ASSERT_TRUE(back.has_value()) << text;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*back), bits) << text;
    }
}

TEST(HexDouble, RefusesTextThatIsNotSixteenHexDigits) {
    // The cases with a g, a minus sign and 0x are sixteen characters long, so a length check alone
    // would let them through. A lenient number parser would also take the sign and the prefix.
    const char* bad[] = {"", "3ff", "3ff00000000000000", "3ff000000000000g", " 3ff0000000000000",
                         "3ff0000000000000 ", "-3ff000000000000", "0x3ff00000000000"};
    for (const char* text : bad) EXPECT_FALSE(wire::f64(text).has_value()) << '"' << text << '"';
    EXPECT_TRUE(wire::f64("3FF0000000000000").has_value());
}

TEST(BoardHash, MatchesThePublishedVectors) {
    std::vector<wire::HashCoin> coins;
    EXPECT_EQ(wire::board_hash(coins), "811c9dc5");
    coins.push_back({0, false, 500.0, 500.0});
    EXPECT_EQ(wire::board_hash(coins), "f392e864");
    coins.push_back({1, true, 0.0, 0.0});
    EXPECT_EQ(wire::board_hash(coins), "903bf552");
}

}  // namespace
