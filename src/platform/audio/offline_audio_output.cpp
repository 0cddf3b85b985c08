#include "platform/audio/offline_audio_output.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace audio {

void OfflineAudioOutput::render(int frames) {
    if (frames <= 0) return;
    const std::size_t at = _frames.size();
    _frames.resize(at + static_cast<std::size_t>(frames), 0.0f);
    if (!_source) return;
    // In the pieces a device would ask for, so a source sees the same calls as on a device.
    constexpr int PULL = 512;
    for (int done = 0; done < frames; done += PULL) {
        const int n = std::min(PULL, frames - done);
        _source->render(_frames.data() + at + done, n);
    }
}

void OfflineAudioOutput::render_to(std::int64_t frame) {
    const std::int64_t have = _taken + frames();
    if (frame > have) render(static_cast<int>(frame - have));
}

void OfflineAudioOutput::render_to_time(double seconds) {
    render_to(static_cast<std::int64_t>(std::llround(seconds * _rate)));
}

std::vector<float> OfflineAudioOutput::take() {
    _taken += frames();
    return std::exchange(_frames, {});
}

}  // namespace audio
