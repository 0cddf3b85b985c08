/*
 * Checks the encryption of configuration text under a phrase, and the codec built on top of it.
 * seal() turns text into bytes that unseal() opens with the same phrase, and encode() and decode()
 * carry a whole Config to bytes and back, with or without a phrase. Results hold either bytes or
 * an error, so the tests check for the bytes before they use them. Some tests patch the sealed
 * bytes at fixed offsets and must change along with that layout.
 */
#include "platform/cfg/sealed.h"

#include <gtest/gtest.h>

#include "platform/cfg/codec.h"

namespace {

// Few iterations keep the damage sweep fast; the real count is used where it matters.
constexpr std::uint32_t FAST = 1000;

TEST(CfgSealed, OpensOnlyWithTheSamePhraseAndUndamaged) {
    const std::string plain = "[online]\ntoken = \"secret-token\"\n";
    cfg::Sealed sealed = cfg::seal(plain, "phrase", FAST);
    ASSERT_TRUE(sealed.bytes) << sealed.error;
    EXPECT_EQ(sealed.bytes->find("secret-token"), std::string::npos);

    // unseal() is not given the iteration count. It has to take it from the sealed bytes, which is
    // why a file made with FAST still opens.
    cfg::Sealed opened = cfg::unseal(*sealed.bytes, "phrase");
    ASSERT_TRUE(opened.bytes) << opened.error;
    EXPECT_EQ(*opened.bytes, plain);

    EXPECT_FALSE(cfg::unseal(*sealed.bytes, "phrasE").bytes);
    EXPECT_FALSE(cfg::unseal(*sealed.bytes, "").bytes);
    // Flips the lowest bit of each byte in turn, so header fields, salt and nonce must be covered
    // by the check as well as the encrypted text.
    for (std::size_t i = 0; i < sealed.bytes->size(); ++i) {
        std::string damaged = *sealed.bytes;
        damaged[i] = static_cast<char>(damaged[i] ^ 0x01);
        EXPECT_FALSE(cfg::unseal(damaged, "phrase").bytes) << "byte " << i;
    }
    EXPECT_FALSE(cfg::unseal(sealed.bytes->substr(0, sealed.bytes->size() - 1), "phrase").bytes);
    EXPECT_FALSE(cfg::unseal(plain, "phrase").bytes);
}

TEST(CfgSealed, EachFileGetsItsOwnSaltAndNonce) {
    cfg::Sealed a = cfg::seal("same", "phrase", FAST);
    cfg::Sealed b = cfg::seal("same", "phrase", FAST);
    ASSERT_TRUE(a.bytes && b.bytes);
    // The 28 bytes from offset 12 hold the salt and nonce. Text, phrase and count are the same in
    // both calls, so a difference here can come just from fresh values for each call.
    EXPECT_NE(a.bytes->substr(12, 28), b.bytes->substr(12, 28));
    EXPECT_NE(*a.bytes, *b.bytes);
}

TEST(CfgSealed, RefusesAWorkFactorBeyondTheCap) {
    cfg::Sealed sealed = cfg::seal("x", "phrase", FAST);
    ASSERT_TRUE(sealed.bytes);
    std::string greedy = *sealed.bytes;
    // FAST is 1000, or 0x000003e8, so the patched count reads 0x7f0003e8, about 2.1 billion
    // rounds. The cap has to be checked before the key is derived, or opening such a file would
    // keep the reader busy for a very long time.
    greedy[8] = '\x7f';  // the top byte of the iteration count
    cfg::Sealed opened = cfg::unseal(greedy, "phrase");
    EXPECT_FALSE(opened.bytes);
    // The exact message shows that the count was refused, and not merely that the altered bytes
    // failed the later check.
    EXPECT_EQ(opened.error, "bad iteration count");
}

TEST(CfgCodec, PlainAndEncryptedFormsDoNotMix) {
    cfg::Config c;
    c.set("online", "device", "d-1");
    cfg::Encoded plain = cfg::encode(c, "");
    cfg::Encoded secret = cfg::encode(c, "phrase");
    ASSERT_TRUE(plain.bytes && secret.bytes);
    EXPECT_EQ(*cfg::decode(*plain.bytes, "").config, c);
    EXPECT_EQ(*cfg::decode(*secret.bytes, "phrase").config, c);
    // A phrase given for a plain file is an error and is not ignored.
    EXPECT_FALSE(cfg::decode(*plain.bytes, "phrase").ok());
    EXPECT_FALSE(cfg::decode(*secret.bytes, "").ok());
    EXPECT_FALSE(cfg::decode(*secret.bytes, "other").ok());
}

// A save proves its new file by comparing bytes with the encoding, which holds only if every
// encoding decodes: encode() must refuse exactly what decode() would.
TEST(CfgCodec, EncodesOnlyWhatDecodesBack) {
    // Wraps 1 in dictionaries and arrays by turns, so both kinds count towards the depth:
    // nested(2) is [{"k": 1}].
    auto nested = [](int levels) {
        cfg::Value v = 1;
        for (int i = 0; i < levels; ++i)
            v = (i % 2) ? cfg::Value(cfg::Array{v}) : cfg::Value(cfg::Dict{{"k", v}});
        return v;
    };
    struct Case {
        const char* name;
        cfg::Value value;
        bool encodes;
    };
    // The limit applies to the whole text. The 64 spare bytes leave room for the section header,
    // key, quotes and closing line, while a value of the full limit cannot fit once those are
    // added.
    const Case cases[] = {
        {"as deep as the reader goes", nested(cfg::MAX_DEPTH), true},
        {"one level deeper", nested(cfg::MAX_DEPTH + 1), false},
        {"text just under the size limit", std::string(cfg::MAX_TEXT_BYTES - 64, 'x'), true},
        {"text over the size limit", std::string(cfg::MAX_TEXT_BYTES, 'x'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cfg::Config config;
        config.set("s", "k", c.value);
        cfg::Encoded encoded = cfg::encode(config, "");
        EXPECT_EQ(encoded.bytes.has_value(), c.encodes) << encoded.error;
        if (encoded.bytes) {
            cfg::Parsed back = cfg::decode(*encoded.bytes, "");
            ASSERT_TRUE(back.ok()) << back.error;
            EXPECT_EQ(*back.config, config);
        } else {
            EXPECT_FALSE(encoded.error.empty());
        }
    }
}

}  // namespace
