// WAV decoding of what a sound set may hold, and refusal of what it must not.
#include "platform/audio/wav.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace std::string_literals;

// Writes the lowest byte first, so le(0x8000, 2) gives 00 80. Widths here go up to 4; a fifth byte
// would shift a 32-bit value by 32, which C++ leaves undefined.
std::string le(std::uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
    return s;
}

// A file with one format chunk (optionally the extensible form) and one data chunk, and an
// unrelated chunk between them.
std::string file(int format, int channels, int rate, int bits, const std::string& data,
                 bool extensible = false) {
    // The extensible form puts 0xFFFE in the tag, and the real format number moves into the
    // extension below. The byte rate and block size come from integer division, so 12-bit mono
    // gets a block size of 1.
    std::string fmt = le(extensible ? 0xFFFE : format, 2) + le(channels, 2) + le(rate, 4) +
                      le(rate * channels * bits / 8, 4) + le(channels * bits / 8, 2) + le(bits, 2);
    // The extension adds 2 + 22 bytes, taking the chunk from 16 to 40. The real format is the
    // first two bytes of the 16-byte sub-format, which is where the decoder has to find it.
    if (extensible) fmt += le(22, 2) + le(bits, 2) + le(0, 4) + le(format, 2) + std::string(14, '\0');
    // The LIST chunk has an odd length of 3, so a pad byte follows that its length does not count.
    // A reader that skipped just 3 bytes would land on the pad and miss the data chunk.
    std::string body = "WAVEfmt " + le(static_cast<std::uint32_t>(fmt.size()), 4) + fmt + "LIST" + le(3, 4) +
                       "abc" + std::string(1, '\0') + "data" +
                       le(static_cast<std::uint32_t>(data.size()), 4) + data;
    // The outer length counts from "WAVE" onwards, leaving out its own eight header bytes.
    return "RIFF" + le(static_cast<std::uint32_t>(body.size()), 4) + body;
}

// Copies each float's bit pattern into an integer and lets le() order the bytes, so the result is
// the same on a host of either byte order.
std::string floats(std::initializer_list<float> v) {
    std::string s;
    for (float f : v) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, 4);
        s += le(bits, 4);
    }
    return s;
}

// Worked values: 8-bit samples are unsigned, so 0xff gives (255 - 128) * 256 = 32512 and 0x00
// gives -32768. 24-bit and 32-bit samples keep their top 16 bits. Floats scale by 32767 and round,
// so 0.5 gives 16384, while -2.0 is clamped to -1 and gives -32767. A trailing byte that does not
// fill a sample is dropped.
TEST(Wav, EveryEncodingBecomes16BitSamples) {
    struct Case {
        const char* name;
        std::string bytes;
        int rate, channels;
        std::vector<std::int16_t> samples;
    } cases[] = {
        {"16-bit", file(1, 1, 22050, 16, le(1000, 2) + le(0x8000, 2)), 22050, 1, {1000, -32768}},
        {"8-bit stereo",
         file(1, 2, 8000, 8, std::string("\x00\x80\xff\x81", 4)),
         8000,
         2,
         {-32768, 0, 32512, 256}},
        {"24-bit",
         file(1, 1, 44100, 24, std::string("\x00\x00\x80\xff\xff\x7f", 6)),
         44100,
         1,
         {-32768, 32767}},
        {"32-bit", file(1, 1, 44100, 32, le(0x40000000, 4)), 44100, 1, {16384}},
        {"float", file(3, 1, 48000, 32, floats({0.5f, -2.0f, 0.0f})), 48000, 1, {16384, -32767, 0}},
        {"extensible float", file(3, 1, 48000, 32, floats({0.25f}), true), 48000, 1, {8192}},
        {"odd byte left over", file(1, 1, 8000, 16, le(7, 2) + "x"), 8000, 1, {7}},
    };
    for (const Case& c : cases) {
        const audio::WavResult r = audio::decode_wav(c.bytes);
        // ASSERT leaves the test here, because the lines below dereference r.wav.
        ASSERT_TRUE(r.wav) << c.name << ": " << r.error;
        EXPECT_EQ(r.wav->rate, c.rate) << c.name;
        EXPECT_EQ(r.wav->channels, c.channels) << c.name;
        EXPECT_EQ(r.wav->samples, c.samples) << c.name;
    }
}

TEST(Wav, BadFilesAreRefusedWithAReason) {
    const std::string good = file(1, 1, 22050, 16, le(1, 2) + le(2, 2));
    // Cuts into the four data bytes while the data chunk still announces 4.
    std::string truncated = good.substr(0, good.size() - 3);
    std::string no_data = file(1, 1, 22050, 16, "");
    // Renaming the tag in place leaves every length right, so the walk over the chunks succeeds
    // and just finds no data.
    no_data.replace(no_data.find("data"), 4, "dada");
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t cap;
        const char* why;
    } cases[] = {
        {"empty", "", audio::WAV_MAX_BYTES, "not a RIFF WAVE file"},
        {"another format", "RIFF\x04\0\0\0AVI "s, audio::WAV_MAX_BYTES, "not a RIFF WAVE file"},
        {"truncated", truncated, audio::WAV_MAX_BYTES, "truncated chunk"},
        {"over the cap", good, good.size() - 1, "larger than"},
        {"no data", no_data, audio::WAV_MAX_BYTES, "no data chunk"},
        {"no format", "RIFF\x0c\0\0\0WAVEdata\0\0\0\0"s, audio::WAV_MAX_BYTES, "no format chunk"},
        {"ADPCM", file(2, 1, 22050, 4, "ab"), audio::WAV_MAX_BYTES, "unsupported encoding"},
        {"12-bit", file(1, 1, 22050, 12, "ab"), audio::WAV_MAX_BYTES, "unsupported encoding"},
        {"no channels", file(1, 0, 22050, 16, "ab"), audio::WAV_MAX_BYTES, "unsupported channel count"},
        {"nine channels", file(1, 9, 22050, 16, "ab"), audio::WAV_MAX_BYTES, "unsupported channel count"},
        {"rate 0", file(1, 1, 0, 16, "ab"), audio::WAV_MAX_BYTES, "unsupported rate"},
        {"huge chunk length", "RIFF\x0c\0\0\0WAVEfmt \xff\xff\xff\xff"s, audio::WAV_MAX_BYTES,
         "truncated chunk"},
    };
    for (const Case& c : cases) {
        const audio::WavResult r = audio::decode_wav(c.bytes, c.cap);
        EXPECT_FALSE(r.wav) << c.name;
        // Looks for a fragment, so the message may say more around it, but rewording the fragment
        // in the decoder breaks this table.
        EXPECT_NE(r.error.find(c.why), std::string::npos) << c.name << ": " << r.error;
    }
}

TEST(Wav, WhatIsWrittenReadsBackTheSame) {
    audio::Wav w{32000, 2, {0, 1, -1, 32767, -32768, 12345}};
    const std::string bytes = audio::encode_wav(w);
    // The header is 12 bytes of RIFF and WAVE, 24 of format chunk and 8 of data chunk header; six
    // 16-bit samples add 12. Over two channels they make the three frames checked below.
    EXPECT_EQ(bytes.size(), 44u + 12u);
    const audio::WavResult r = audio::decode_wav(bytes);
    ASSERT_TRUE(r.wav) << r.error;
    EXPECT_EQ(*r.wav, w);
    EXPECT_EQ(r.wav->frames(), 3u);
}

}  // namespace
