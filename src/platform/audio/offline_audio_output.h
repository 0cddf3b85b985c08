#pragma once
// An output without a device: it renders frames only when asked and keeps them, so that tests
// measure what was mixed and a run can be recorded to a file on a manual clock. A pull always happens
// at the moment it is asked for, so the wait for the next mix is 0.
#include <cstdint>
#include <vector>

#include "platform/audio/audio_output.h"

namespace audio {

class OfflineAudioOutput final : public AudioOutput {
  public:
    // latency: what latency() reports, for tests of the player's lead.
    explicit OfflineAudioOutput(int rate = 48000, double latency = 0.0) : _rate(rate), _latency(latency) {}

    int rate() const override { return _rate; }
    bool start(AudioSource& source) override {
        _source = &source;
        return true;
    }
    void stop() override { _source = nullptr; }
    double latency() const override { return _latency; }
    double next_mix() const override { return 0.0; }
    bool offline() const override { return true; }

    // Pulls n frames (silence without a source) and appends them to the rendered ones.
    void render(int frames);
    // Renders until `frame` frames have been rendered in all; nothing when that many already were.
    void render_to(std::int64_t frame);
    // Renders up to a time in seconds from the first frame.
    void render_to_time(double seconds);

    std::int64_t frames() const { return static_cast<std::int64_t>(_frames.size()); }
    const std::vector<float>& rendered() const { return _frames; }
    // Forgets what was rendered, keeping the count of frames for render_to.
    std::vector<float> take();

  private:
    int _rate;
    double _latency;
    AudioSource* _source = nullptr;
    std::vector<float> _frames;
    std::int64_t _taken = 0;
};

}  // namespace audio
