#include "platform/audio/sdl_audio_output.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace audio {

namespace {

std::int64_t now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The callback's scratch for mono frames before they are spread over the device's channels; no
// device asks for more than this at once in practice, and a larger request is filled in parts.
constexpr int SCRATCH = 4096;

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::open(int rate, int frames, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = std::string("SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioOutput> out(new SdlAudioOutput());
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = static_cast<Uint16>(std::clamp(frames, 64, 8192));
    want.callback = &SdlAudioOutput::_callback;
    want.userdata = out.get();
    SDL_AudioSpec have{};
    // The format stays float, converted by SDL if the device wants another; rate, channels and
    // buffer size follow the device.
    out->_device = SDL_OpenAudioDevice(
        nullptr, 0, &want, &have,
        SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (out->_device == 0) {
        if (error) *error = std::string("SDL audio: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    out->_rate = have.freq > 0 ? have.freq : rate;
    out->_frames = have.samples > 0 ? have.samples : frames;
    out->_channels = std::max<int>(1, have.channels);
    return out;
}

SdlAudioOutput::~SdlAudioOutput() {
    if (_device == 0) return;
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOutput::start(AudioSource& source) {
    SDL_LockAudioDevice(_device);
    _source = &source;
    SDL_UnlockAudioDevice(_device);
    SDL_PauseAudioDevice(_device, 0);
    return SDL_GetAudioDeviceStatus(_device) == SDL_AUDIO_PLAYING;
}

void SdlAudioOutput::stop() {
    SDL_PauseAudioDevice(_device, 1);
    // The lock waits for a callback under way, so none runs with the old source after this.
    SDL_LockAudioDevice(_device);
    _source = nullptr;
    SDL_UnlockAudioDevice(_device);
}

double SdlAudioOutput::next_mix() const {
    const std::int64_t last = _last_ns.load(std::memory_order_acquire);
    if (last < 0) return -1.0;
    const double period = static_cast<double>(_frames) / _rate;
    const double since = static_cast<double>(now_ns() - last) * 1e-9;
    return period - std::fmod(std::max(0.0, since), period);
}

std::string SdlAudioOutput::driver() const {
    const char* name = SDL_GetCurrentAudioDriver();
    return name ? name : "";
}

void SdlAudioOutput::_callback(void* self_ptr, std::uint8_t* stream, int len) {
    auto* self = static_cast<SdlAudioOutput*>(self_ptr);
    self->_last_ns.store(now_ns(), std::memory_order_release);
    self->_callbacks.fetch_add(1, std::memory_order_relaxed);
    auto* out = reinterpret_cast<float*>(stream);
    const int channels = self->_channels;
    int left = len / static_cast<int>(sizeof(float) * channels);
    if (!self->_source) {
        std::fill(out, out + left * channels, 0.0f);
        return;
    }
    float mono[SCRATCH];
    while (left > 0) {
        const int n = std::min(left, SCRATCH);
        self->_source->render(mono, n);
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c) *out++ = mono[i];
        left -= n;
    }
}

}  // namespace audio
