/*
 * Turns WAV bytes into interleaved 16-bit samples and back. Decoding walks the chunks once, noting
 * the format fields and where the sample data lies, and judges them only after the walk, so those
 * two chunks may come in either order. Each stored sample then goes through one converter that
 * brings its width to 16 bits. Encoding writes a 44-byte header and then the samples, low byte
 * first.
 */
#include "platform/audio/wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace audio {

namespace {

// Assembled byte by byte, lowest first, so neither alignment nor the machine's byte order matters:
// 44 AC 00 00 gives 44100.
std::uint32_t u32(const unsigned char* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
           std::uint32_t{p[3]} << 24;
}

std::uint16_t u16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

WavResult fail(std::string why) {
    return {std::nullopt, std::move(why)};
}

constexpr std::uint16_t PCM = 1;
constexpr std::uint16_t FLOAT = 3;
constexpr std::uint16_t EXTENSIBLE = 0xFFFE;

std::int16_t from_float(float f) {
    // NaN is the one value unequal to itself. It becomes silence here, because clamp would pass it
    // on to lround.
    if (!(f == f)) return 0;
    const float c = std::clamp(f, -1.0f, 1.0f);
    // The scale is symmetric: 1.0 gives 32767, -1.0 gives -32767, and 0.5 rounds to 16384.
    return static_cast<std::int16_t>(std::lround(c * 32767.0f));
}

// One sample of `bytes` bytes at p as 16 bits.
std::int16_t sample(const unsigned char* p, int bytes, bool is_float) {
    switch (bytes) {
        case 1:
            // Eight-bit samples are unsigned with silence at 128, so 0 becomes -32768, 128 becomes
            // 0 and 255 becomes 32512.
            return static_cast<std::int16_t>((p[0] - 128) * 256);
        case 2:
            return static_cast<std::int16_t>(u16(p));
        case 3:
            return static_cast<std::int16_t>(p[1] | p[2] << 8);
        default:
            if (is_float) {
                float f;
                const std::uint32_t bits = u32(p);
                std::memcpy(&f, &bits, sizeof f);
                return from_float(f);
            }
            return static_cast<std::int16_t>(u32(p) >> 16);
    }
}

}  // namespace

WavResult decode_wav(std::string_view text, std::size_t max_bytes) {
    if (text.size() > max_bytes) return fail("larger than " + std::to_string(max_bytes) + " bytes");
    const auto* b = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    if (n < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0)
        return fail("not a RIFF WAVE file");
    std::uint16_t format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    bool have_format = false;
    const unsigned char* data = nullptr;
    std::size_t data_len = 0;
    std::size_t at = 12;
    while (at + 8 <= n) {
        const unsigned char* chunk = b + at;
        const std::size_t len = u32(chunk + 4);
        // The loop condition guarantees at + 8 <= n, so this subtraction cannot wrap, and a chunk
        // that passes lies wholly inside the input.
        if (len > n - at - 8) return fail("truncated chunk");
        const unsigned char* body = chunk + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (len < 16) return fail("short format chunk");
            format = u16(body);
            channels = u16(body + 2);
            rate = u32(body + 4);
            bits = u16(body + 14);
            if (format == EXTENSIBLE) {
                if (len < 26) return fail("short extensible format chunk");
                // The extensible header keeps the real encoding in the first two bytes of its
                // sub-format field, at offset 24, hence the 26 bytes asked for.
                format = u16(body + 24);
            }
            have_format = true;
        } else if (std::memcmp(chunk, "data", 4) == 0 && !data) {
            data = body;
            data_len = len;
        }
        // Chunks are padded to an even length; a missing pad byte at the very end is forgiven.
        at += 8 + len + (len & 1);
    }
    if (!have_format) return fail("no format chunk");
    if (!data) return fail("no data chunk");
    if (channels < 1 || channels > 8) return fail("unsupported channel count " + std::to_string(channels));
    if (rate < 1000 || rate > 384000) return fail("unsupported rate " + std::to_string(rate));
    const bool is_float = format == FLOAT;
    // Past this test bits is at least 8 and channels at least 1, so the frame size divided by
    // below is not zero.
    if (!(format == PCM && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) &&
        !(is_float && bits == 32))
        return fail("unsupported encoding " + std::to_string(format) + "/" + std::to_string(bits));
    const int bytes = bits / 8;
    const std::size_t frame_bytes = static_cast<std::size_t>(bytes) * channels;
    // A partial frame at the end is dropped: 10 bytes of 16-bit stereo, 4 to a frame, give 2
    // frames.
    const std::size_t frames = data_len / frame_bytes;
    Wav wav;
    wav.rate = static_cast<int>(rate);
    wav.channels = channels;
    wav.samples.resize(frames * channels);
    for (std::size_t i = 0; i < wav.samples.size(); ++i)
        wav.samples[i] = sample(data + i * static_cast<std::size_t>(bytes), bytes, is_float);
    return {std::move(wav), {}};
}

std::string encode_wav(const Wav& wav) {
    const std::uint32_t data_len = static_cast<std::uint32_t>(wav.samples.size() * 2);
    const std::uint16_t channels = static_cast<std::uint16_t>(wav.channels);
    const std::uint32_t rate = static_cast<std::uint32_t>(wav.rate);
    std::string out;
    out.reserve(44 + data_len);
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
    };
    auto put16 = [&](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>(v >> 8));
    };
    out += "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 samples are 8 data bytes, so 44 is written
    // for a file of 52.
    put32(36 + data_len);
    out += "WAVEfmt ";
    put32(16);
    put16(PCM);
    put16(channels);
    put32(rate);
    put32(rate * channels * 2);
    put16(static_cast<std::uint16_t>(channels * 2));
    put16(16);
    out += "data";
    put32(data_len);
    for (std::int16_t s : wav.samples) put16(static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace audio
