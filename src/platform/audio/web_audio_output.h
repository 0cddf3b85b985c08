#pragma once
// The page's sound: Web Audio, fed by the same mixer as the desktop's device. The page has no audio
// thread of its own, so a script processor node pulls a buffer of frames on the main thread each
// time the browser needs one; calls to the source therefore never overlap the program's own.
// Browsers start an audio context only after a gesture: the first press on the page resumes it.
#include <memory>
#include <string>

#include "platform/audio/audio_output.h"

namespace audio {

class WebAudioOutput final : public AudioOutput {
  public:
    // Null, with why, when the page has no Web Audio.
    static std::unique_ptr<WebAudioOutput> open(int frames = 2048, std::string* error = nullptr);
    ~WebAudioOutput() override;
    WebAudioOutput(const WebAudioOutput&) = delete;
    WebAudioOutput& operator=(const WebAudioOutput&) = delete;

    int rate() const override { return _rate; }
    bool start(AudioSource& source) override;
    void stop() override;
    // The buffer being played while the next is filled, and the context's own output latency.
    double latency() const override;
    double next_mix() const override { return -1.0; }
    bool offline() const override { return false; }

    // Called by the page's audio node: fills the node's buffer of frames from the source.
    void pull(float* out, int frames);

  private:
    WebAudioOutput(int rate, int frames) : _rate(rate), _frames(frames) {}
    int _rate;
    int _frames;
    AudioSource* _source = nullptr;
};

}  // namespace audio
