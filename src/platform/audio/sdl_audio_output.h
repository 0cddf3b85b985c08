#pragma once
// The desktop's sound device through SDL2's audio, which calls back on its own thread for each
// buffer. SDL reports neither the output latency nor when it will next call back, so both are
// estimated from what it does report:
// - latency: two buffers, the one the device is playing while the callback fills the next;
// - next mix: the callbacks come one buffer period apart, so the next is due one period after the
//   last one seen (measured on the steady clock), wrapped into the current period.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/audio_output.h"

namespace audio {

class SdlAudioOutput final : public AudioOutput {
  public:
    // Opens the default output device asking for `rate` frames a second in buffers of `frames`;
    // SDL may give others, which rate() and the estimates then follow. Null, with why, when SDL's
    // audio cannot start (SDL_AUDIODRIVER chooses the driver; "dummy" plays into nothing).
    static std::unique_ptr<SdlAudioOutput> open(int rate = 48000, int frames = 512,
                                                std::string* error = nullptr);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    int rate() const override { return _rate; }
    bool start(AudioSource& source) override;
    void stop() override;
    double latency() const override { return 2.0 * _frames / _rate; }
    double next_mix() const override;
    bool offline() const override { return false; }

    // The frames of one device buffer, and how many callbacks came so far.
    int buffer_frames() const { return _frames; }
    std::int64_t callbacks() const { return _callbacks.load(std::memory_order_relaxed); }
    // The driver SDL chose ("pulseaudio", "alsa", "dummy", ...).
    std::string driver() const;

  private:
    SdlAudioOutput() = default;
    static void _callback(void* self, std::uint8_t* stream, int len);

    std::uint32_t _device = 0;
    int _rate = 48000;
    int _frames = 512;
    int _channels = 1;
    AudioSource* _source = nullptr;  // read by the callback only while the device is locked or running
    std::atomic<std::int64_t> _last_ns{-1};
    std::atomic<std::int64_t> _callbacks{0};
};

}  // namespace audio
