#pragma once
// WAV files in memory: decoding what a sound set may hold into 16-bit samples, and writing 16-bit
// PCM. The decoder reads outside input (sample files), so it checks every length against the bytes
// it has and refuses anything over its size cap; it never reads past the input.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace audio {

struct Wav {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;  // interleaved by channel

    std::size_t frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    bool operator==(const Wav&) const = default;
};

// A sample file larger than this is refused: 16 MB is over a minute of 48 kHz stereo.
inline constexpr std::size_t WAV_MAX_BYTES = std::size_t{16} << 20;

struct WavResult {
    std::optional<Wav> wav;
    std::string error;  // why not, when wav is empty
};

// RIFF WAVE with integer PCM of 8, 16, 24 or 32 bits or 32-bit float (also in the extensible
// header), 1 to 8 channels, 1000 to 384000 frames a second. Other chunks are skipped. Refused: more
// than max_bytes, a truncated chunk, no format or data chunk, an unknown encoding.
WavResult decode_wav(std::string_view bytes, std::size_t max_bytes = WAV_MAX_BYTES);

// 16-bit PCM; the channel count and rate as given.
std::string encode_wav(const Wav& wav);

}  // namespace audio
