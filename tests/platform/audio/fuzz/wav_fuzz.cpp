// Any bytes as a sample file: the decoder must give samples or a reason, never read out of bounds,
// and what it gives must be consistent.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/audio/wav.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const audio::WavResult r = audio::decode_wav(bytes, 1 << 20);
    if (r.wav) {
        if (r.wav->channels < 1 || r.wav->channels > 8 || r.wav->samples.size() % r.wav->channels != 0)
            std::abort();
        // What decodes must survive a round trip through the writer.
        const audio::WavResult again = audio::decode_wav(audio::encode_wav(*r.wav), 1 << 22);
        if (!again.wav || !(*again.wav == *r.wav)) std::abort();
    } else if (r.error.empty()) {
        std::abort();
    }
    return 0;
}
