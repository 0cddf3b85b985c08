#pragma once
// The sound output: a device that pulls mono frames from a source whenever it needs them, on a
// thread of its own. Back ends: SDL2 (the desktop device), offline (frames rendered when the program
// asks: tests and recordings); a web back end pulls the same way. The source is called only from the
// device's side, never while another call to it runs.
namespace audio {

class AudioSource {
  public:
    virtual ~AudioSource() = default;
    // Fills out with `frames` mono samples in -1..1 at the output's rate. It must not block, lock
    // or allocate: it runs on the device's thread.
    virtual void render(float* out, int frames) = 0;
};

class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    // Frames a second.
    virtual int rate() const = 0;
    // Starts pulling from the source, which must outlive the output or the next stop(). False when
    // the device cannot play.
    virtual bool start(AudioSource& source) = 0;
    // Stops pulling; once it returns the source is no longer called.
    virtual void stop() = 0;
    // Seconds from frames pulled until they are heard.
    virtual double latency() const = 0;
    // Seconds until the device next pulls frames; below 0 when not known.
    virtual double next_mix() const = 0;
    // Frames are pulled when the program asks, not by a device clock.
    virtual bool offline() const = 0;
};

}  // namespace audio
