/*
 * Tests the text form of a configuration, from writing with to_text() to reading with parse(),
 * together with the CRC-32 that guards it. The text ends in a closing line holding the body's
 * length and checksum, and parse() demands it unless the options say otherwise. Grammar tests
 * therefore build a correct closing line for a bad body, while damage tests alter a finished text
 * and leave the line stale. The random inputs use fixed seeds, so a failure repeats on the next
 * run.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>

#include "platform/cfg/crc32.h"
#include "platform/cfg/text.h"

namespace {

// Adds the closing line that parse() expects: the body's length in decimal and its CRC-32 as eight
// lowercase hex digits. With a 20-digit length the line is 35 characters and the terminator, so it
// fits the buffer.
std::string with_trailer(const std::string& body) {
    char line[48];
    std::snprintf(line, sizeof line, "#end %zu %08x\n", body.size(), static_cast<unsigned>(cfg::crc32(body)));
    return body + line;
}

// Holds each kind of value, nested and empty containers included. The damage test parses this text
// again for each cut and three times for each byte, so its cost grows with the square of the size.
cfg::Config sample() {
    cfg::Config c;
    c.set("game", "muted", true);
    c.set("game", "skill", 0.65);
    c.set("game", "games", std::int64_t{12});
    c.set("game", "way", "classic");
    c.set("game", "nothing", nullptr);
    c.set("record", "active", cfg::Dict{{"way", "quick"}, {"shot", false}, {"venue", ""}});
    c.set("r", "list",
          cfg::Array{cfg::Dict{{"name", "Ana"}, {"at", 1767000000.25}}, cfg::Array{}, cfg::Dict{}});
    return c;
}

TEST(CfgText, EveryTypeAndAwkwardNameRoundTrips) {
    cfg::Config c = sample();
    c.set("strings", "quotes", "say \"hi\" \\ back\\slash");
    // The length is given because the text holds a NUL, where the constructor without a length
    // would stop.
    c.set("strings", "controls", std::string("tab\tnl\ncr\rnul\0del\x7f", 18));
    c.set("strings", "utf8", "Zoë 💥 ঢাকা");
    // These bytes are not valid UTF-8, yet they must come back unchanged and not be replaced or
    // refused.
    c.set("strings", "raw bytes", std::string("\xff\xfe", 2));
    c.set("strings", "", "empty key");
    // The name contains ']' and '=', so the writer has to protect it or the reader would end the
    // header too early.
    c.set("odd [section] = name", "k", 1);
    // The magnitude of the minimum is one more than the maximum, so a reader that parsed the
    // digits as a positive value and then negated it would overflow.
    c.set("ints", "min", std::numeric_limits<std::int64_t>::min());
    c.set("ints", "max", std::numeric_limits<std::int64_t>::max());
    // A section with no keys is part of the configuration too, and equality would notice its loss.
    c.section("empty");

    cfg::Parsed back = cfg::parse(cfg::to_text(c));
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(*back.config, c);
}

TEST(CfgText, RealsStayRealsWithEveryBit) {
    std::mt19937_64 rng(11);
    // The fixed values are the awkward ones: both zeros, whole numbers that must keep their point,
    // the smallest and largest subnormals, and the two ends of the range.
    cfg::Array reals = {0.0,
                        -0.0,
                        1.0,
                        -2.0,
                        1e20,
                        0.1,
                        5e-324,
                        2.2250738585072009e-308,
                        std::numeric_limits<double>::max(),
                        std::numeric_limits<double>::lowest()};
    while (reals.size() < 20000) {
        // Random bit patterns spread over all exponents, where random values in a range would
        // cluster near its top. About one pattern in 2048 is an infinity or NaN and is skipped.
        double d = std::bit_cast<double>(rng());
        if (std::isfinite(d)) reals.emplace_back(d);
    }
    cfg::Config c;
    c.set("r", "all", reals);
    cfg::Parsed back = cfg::parse(cfg::to_text(c));
    ASSERT_TRUE(back.ok()) << back.error;
    const cfg::Array& got = *back.config->get("r", "all")->if_array();
    ASSERT_EQ(got.size(), reals.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        ASSERT_NE(got[i].if_real(), nullptr) << i;  // 1.0 must not come back as the whole number 1
        // Compares bits because -0.0 == 0.0 holds, and a lost sign would go unnoticed.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*got[i].if_real()),
                  std::bit_cast<std::uint64_t>(*reals[i].if_real()))
            << *reals[i].if_real();
    }
}

// The grammar has no word for infinity or NaN, so writing them as such would make the whole file
// unreadable. Null loses the one value and keeps the rest.
TEST(CfgText, NonFiniteRealsAreWrittenAsNull) {
    cfg::Config c;
    c.set("s", "inf", std::numeric_limits<double>::infinity());
    c.set("s", "nan", std::nan(""));
    cfg::Parsed back = cfg::parse(cfg::to_text(c));
    ASSERT_TRUE(back.ok());
    EXPECT_TRUE(back.config->get("s", "inf")->is_null());
    EXPECT_TRUE(back.config->get("s", "nan")->is_null());
}

TEST(CfgText, MalformedBodiesFailTheWholeRead) {
    // Puts MAX_DEPTH lists inside one another, the deepest nesting that still reads; nest_deep
    // goes one further.
    const std::string nest_ok =
        "[s]\nk = " + std::string(cfg::MAX_DEPTH, '[') + std::string(cfg::MAX_DEPTH, ']') + "\n";
    const std::string nest_deep =
        "[s]\nk = " + std::string(cfg::MAX_DEPTH + 1, '[') + std::string(cfg::MAX_DEPTH + 1, ']') + "\n";
    const char* bad[] = {
        "k = 1\n",                          // key before any section
        "[s]\nk = 1\nk = 2\n",              // repeated key
        "[s]\n[s]\n",                       // repeated section
        "[s\nk = 1\n",                      // header not closed
        "[s] x\n",                          // text after header
        "[s]\nk 1\n",                       // no '='
        "[s]\nk =\n",                       // no value
        "[s]\nk = 1 2\n",                   // text after the value
        "[s]\nk = 9223372036854775808\n",   // whole number out of range
        "[s]\nk = -9223372036854775809\n",  // whole number out of range
        "[s]\nk = 1e309\n",                 // real out of range
        "[s]\nk = 01\n",                    // leading zero
        "[s]\nk = 1.\n",                    // malformed real
        "[s]\nk = .5\n",                    // malformed real
        "[s]\nk = 1.5.2\n",                 // malformed real
        "[s]\nk = nan\n",                   // no such literal
        "[s]\nk = inf\n",                   // no such literal
        "[s]\nk = truex\n",                 // no such literal
        "[s]\nk = \"open\n",                // text not closed
        "[s]\nk = \"bad \\q escape\"\n",    // unknown escape
        "[s]\nk = \"\\ud800\"\n",           // lone surrogate
        "[s]\nk = \"\\u12\"\n",             // short \u
        "[s]\nk = \"tab\tinside\"\n",       // raw control character
        "[s]\nk = [1, 2,]\n",               // trailing comma
        "[s]\nk = [1 2]\n",                 // missing comma
        "[s]\nk = {a: 1}\n",                // unquoted dictionary key
        "[s]\nk = {\"a\": 1, \"a\": 2}\n",  // repeated dictionary key
        "[s]\nk = {\"a\" 1}\n",             // missing ':'
        "[s]\nk = [1,\n2]\n",               // a value spans lines
    };
    for (const char* body : bad) {
        // Each body is tried without the closing line and then with a correct one. In neither case
        // can the checksum be the cause, so the grammar itself has to refuse.
        EXPECT_FALSE(cfg::parse(body, {.require_trailer = false}).ok()) << body;
        cfg::Parsed checked = cfg::parse(with_trailer(body));
        EXPECT_FALSE(checked.ok()) << body;
        EXPECT_FALSE(checked.error.empty()) << body;
    }
    EXPECT_TRUE(cfg::parse(with_trailer(nest_ok)).ok());
    EXPECT_FALSE(cfg::parse(with_trailer(nest_deep)).ok());
    // Comments, blank lines and CRLF endings are fine.
    cfg::Parsed loose = cfg::parse(
        with_trailer("# note\r\n\r\n; other\n  [s]\r\n  k   =   -0.5  \r\n\"q k\" = \"\\u00e9\"\n"));
    ASSERT_TRUE(loose.ok()) << loose.error;
    EXPECT_EQ(*loose.config->get("s", "k")->if_real(), -0.5);
    EXPECT_EQ(*loose.config->get("s", "q k")->if_text(), "\xc3\xa9");
}

TEST(CfgText, AFileCutShortOrWithAnyByteChangedFailsToRead) {
    const std::string text = cfg::to_text(sample());
    ASSERT_TRUE(cfg::parse(text).ok());
    // Stops before the full length, which does parse. The last cut removes just the final newline,
    // so that byte is required too.
    for (std::size_t n = 0; n < text.size(); ++n) {
        EXPECT_FALSE(cfg::parse(text.substr(0, n)).ok()) << "cut to " << n;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        // 0x01 turns a digit into its neighbour, 0x20 switches the case of a letter and 0x80
        // leaves ASCII. Where the checksum has a hex letter, the second flip makes it uppercase,
        // and that must be refused although the number is the same.
        for (unsigned char flip : {0x01, 0x20, 0x80}) {
            std::string damaged = text;
            damaged[i] = static_cast<char>(damaged[i] ^ flip);
            EXPECT_FALSE(cfg::parse(damaged).ok()) << "byte " << i << " ^ " << int(flip);
        }
    }
    // Nothing may follow the closing line, not even a blank line or a second complete copy.
    EXPECT_FALSE(cfg::parse(text + "\n").ok());
    EXPECT_FALSE(cfg::parse(text + text).ok());
}

TEST(CfgCrc32, MatchesTheStandardCheckValueAndTheBytewiseSum) {
    EXPECT_EQ(cfg::crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(cfg::crc32(""), 0u);
    // A plain reference to compare with: the reflected CRC-32, one bit at a time, inverted before
    // and after. With no input the two inversions cancel, which gives the 0 expected above.
    auto bytewise = [](std::string_view s) {
        std::uint32_t c = 0xFFFFFFFFu;
        for (unsigned char b : s) {
            c ^= b;
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        return c ^ 0xFFFFFFFFu;
    };
    std::mt19937 rng(7);
    std::string bytes(64, '\0');
    for (char& b : bytes) b = static_cast<char>(rng());
    // Every length and start, so each tail and alignment of the eight-byte steps is met.
    for (std::size_t start = 0; start < 8; ++start) {
        for (std::size_t n = 0; start + n <= bytes.size(); ++n) {
            std::string_view part = std::string_view(bytes).substr(start, n);
            ASSERT_EQ(cfg::crc32(part), bytewise(part)) << start << " " << n;
        }
    }
}

TEST(CfgText, OversizedInputIsRefusedUnread) {
    // Apart from its size the body is well formed, and the closing line is not demanded, so the
    // limit is the one reason left to refuse it.
    std::string huge = "[s]\nk = \"" + std::string(cfg::MAX_TEXT_BYTES, 'x') + "\"\n";
    cfg::Parsed p = cfg::parse(huge, {.require_trailer = false});
    EXPECT_FALSE(p.ok());
    EXPECT_NE(p.error.find("limit"), std::string::npos);
}

TEST(CfgText, LiteralsParseAlone) {
    std::string error;
    EXPECT_EQ(cfg::parse_literal("[1, 2.5, \"x\"]"), cfg::Value(cfg::Array{1, 2.5, "x"}));
    // The ".0" stays so that the literal reads back as a real and not as the whole number 2.
    EXPECT_EQ(cfg::literal(cfg::Value(2.0)), "2.0");
    // A bare word is not text; it would need quotes. The calls without a second argument show that
    // the error is optional.
    EXPECT_FALSE(cfg::parse_literal("classic", &error).has_value());
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(cfg::parse_literal("1 2").has_value());
}

}  // namespace
