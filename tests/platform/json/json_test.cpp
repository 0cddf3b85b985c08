/*
 * Checks the JSON wrapper's promises: failures come back as error text, limits on size, nesting
 * and keys hold, and numbers survive a round trip. Most inputs sit on or just past a limit, so an
 * off-by-one shows at once.
 */
#include "platform/json/json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>

namespace {

TEST(Json, KeepsKeyOrderAndTypes) {
    auto parsed = json::parse(R"({"z": 1, "a": 2.0, "m": [true, null, "t"]})");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(json::dump(*parsed.value), R"({"z":1,"a":2.0,"m":[true,null,"t"]})");
    EXPECT_TRUE((*parsed.value)["z"].is_number_integer());
    EXPECT_TRUE((*parsed.value)["a"].is_number_float());
}

TEST(Json, BadInputIsAnErrorNotAnException) {
    const std::string deep_ok = std::string(64, '[') + std::string(64, ']');
    const std::string too_deep = std::string(65, '[') + std::string(65, ']');
    // Covers empty and unfinished text, bad syntax, numbers too large for a double, an invalid
    // escape and a second value after the first.
    const char* bad[] = {"", "{", "[1,]", "{\"a\" 1}", "nul", "1e400", "-1e400", "\"\\x\"", "[1] [2]"};
    for (const char* text : bad) {
        json::Parsed p = json::parse(text);
        EXPECT_FALSE(p.ok()) << text;
        EXPECT_FALSE(p.error.empty()) << text;
    }
    EXPECT_TRUE(json::parse(deep_ok).ok());
    EXPECT_FALSE(json::parse(too_deep).ok());
    // Brackets inside strings do not count as nesting.
    EXPECT_TRUE(json::parse("\"" + std::string(200, '[') + "\"").ok());
    // The text has 9 characters against a limit of 8, while its nesting of 1 is far below 64.
    EXPECT_FALSE(json::parse("[1, 2, 3]", json::Limits{8, 64}).ok());
}

TEST(Json, RefusesAnObjectWithTooManyKeysBeforeParsing) {
    // Builds n distinct keys; for n = 2 the text is {"k0":1,"k1":1}.
    auto object_of = [](int n) {
        std::string text = "{";
        for (int i = 0; i < n; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":1";
        return text + "}";
    };
    EXPECT_TRUE(json::parse(object_of(4096)).ok());
    EXPECT_FALSE(json::parse(object_of(4097)).ok());
    // Many small objects are fine: the cap is per object, and colons inside strings don't count.
    std::string rows = "[";
    for (int i = 0; i < 5000; ++i) rows += (i ? ",{\"a\":1,\"b\":\"x:y\"}" : "{\"a\":1,\"b\":\"x:y\"}");
    EXPECT_TRUE(json::parse(rows + "]").ok());
}

TEST(Json, RealsReadBackToTheSameBits) {
    // The fixed seed gives the same values on each run.
    std::mt19937_64 rng(7);
    std::vector<double> values = {0.1, -0.0, 1e-300, 5e-324, std::numeric_limits<double>::max(), 1.0 / 3.0};
    while (values.size() < 20000) {
        // Random bit patterns reach extreme exponents too; NaN and infinity are skipped, as JSON
        // has no form for them.
        double d = std::bit_cast<double>(rng());
        if (std::isfinite(d)) values.push_back(d);
    }
    json::Json array = json::Json::array();
    for (double d : values) array.push_back(d);
    auto back = json::parse(json::dump(array));
    ASSERT_TRUE(back.ok()) << back.error;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Bits are compared because -0.0 == 0.0 would hide a lost sign.
        ASSERT_EQ(std::bit_cast<std::uint64_t>((*back.value)[i].get<double>()),
                  std::bit_cast<std::uint64_t>(values[i]))
            << values[i];
    }
}

TEST(Json, DumpNeverThrows) {
    json::Json value = {{"name", std::string("bad \xff utf-8")}, {"nan", std::nan("")}};
    std::string text;
    ASSERT_NO_THROW(text = json::dump(value));
    EXPECT_NE(text.find("\"nan\":null"), std::string::npos);
    EXPECT_TRUE(json::parse(text).ok());
}

}  // namespace
