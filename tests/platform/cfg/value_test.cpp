/*
 * Pins down how a stored value converts to the type a field wants, and which type a C++ value
 * takes when stored. Each conversion is given a fallback, which it returns when the stored value
 * has no sensible reading in that type. Types are not blurred: text is not parsed as a number, and
 * numbers are not turned into text.
 */
#include "platform/cfg/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(CfgValue, ConversionsToAFieldsType) {
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    // Reals are cut towards zero, so -2.9 gives -2. 9.3e18 lies above the 64-bit maximum of about
    // 9.22e18 and falls back to -7, while -2^63 is exactly the minimum and converts. NaN counts as
    // false, infinity as true.
    struct Case {
        cfg::Value v;
        bool as_bool;
        std::int64_t as_int;
        double as_real;
        std::string as_text;
    };
    // Fallbacks: false, -7, -7.5, "fb".
    const Case cases[] = {
        {cfg::Value(), false, -7, -7.5, "fb"},
        {cfg::Value(true), true, 1, 1.0, "fb"},
        {cfg::Value(0), false, 0, 0.0, "fb"},
        {cfg::Value(42), true, 42, 42.0, "fb"},
        {cfg::Value(2.9), true, 2, 2.9, "fb"},
        {cfg::Value(-2.9), true, -2, -2.9, "fb"},
        {cfg::Value(nan), false, -7, nan, "fb"},
        {cfg::Value(inf), true, -7, inf, "fb"},
        {cfg::Value(9.3e18), true, -7, 9.3e18, "fb"},
        {cfg::Value(-9223372036854775808.0), true, std::numeric_limits<std::int64_t>::min(),
         -9223372036854775808.0, "fb"},
        {cfg::Value("text"), false, -7, -7.5, "text"},
        {cfg::Value(cfg::Array{1}), false, -7, -7.5, "fb"},
        {cfg::Value(cfg::Dict{{"a", 1}}), false, -7, -7.5, "fb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.v.type()));
        EXPECT_EQ(c.v.to_bool(false), c.as_bool);
        EXPECT_EQ(c.v.to_int(-7), c.as_int);
        double r = c.v.to_real(-7.5);
        // NaN is not equal to itself, so EXPECT_EQ would fail even on the right answer.
        if (std::isnan(c.as_real)) {
            EXPECT_TRUE(std::isnan(r));
        } else {
            EXPECT_EQ(r, c.as_real);
        }
        EXPECT_EQ(c.v.to_text("fb"), c.as_text);
    }
}

TEST(CfgValue, ABooleanOrTextNeverBecomesANumberByAccident) {
    EXPECT_EQ(cfg::Value("1").type(), cfg::Type::text);
    EXPECT_EQ(cfg::Value(true).type(), cfg::Type::boolean);
    EXPECT_EQ(cfg::Value(std::size_t{3}).type(), cfg::Type::integer);
    EXPECT_EQ(cfg::Value(3.0).type(), cfg::Type::real);
    // Equality includes the type, which the text round-trip tests rely on.
    EXPECT_NE(cfg::Value(1), cfg::Value(1.0));
}

}  // namespace
