#pragma once
// The main thread's side of the mixer. The mixer itself lives on the audio thread inside the feed
// that the output device pulls; every change goes to it as a command through a fixed-size lock-free
// queue and takes effect at the start of the next mix. What the main thread needs back (which voices
// still play) it reads from the mixer's atomics, so the two sides never share mutable state.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/audio/spsc_queue.h"
#include "sound/mixer.h"

namespace sound {

class MixerLink {
  public:
    MixerLink(int voices, int rate);

    // What the output device pulls.
    audio::AudioSource& source() { return *_feed; }
    int rate() const { return _feed->mixer.rate(); }
    int voices() const { return _feed->mixer.voices(); }

    // Starts a take on a voice (cutting what it played) at pos frames into the take; the play's serial,
    // or 0 when the queue is full and nothing was started.
    std::uint32_t start(int voice, const Take& take, double pos, double db, double pitch, int bus);
    void stop(int voice);
    void volume(int voice, double db);
    void pitch(int voice, double pitch);
    // Moves the voice's level to db over secs; with stop_after the voice then stops.
    void fade(int voice, double db, double secs, Ease ease, bool stop_after);
    // The voice's last start has not yet ended (as far as the mixer has told).
    bool playing(int voice) const;

    // Buses by name; the master is "Master", bus 0. add_bus appends a bus sending to `send` and
    // returns its index, or -1 when all MAX_BUSES are taken or the name is in use.
    int add_bus(std::string_view name, int send = MASTER_BUS);
    int bus(std::string_view name) const;
    std::size_t bus_count() const { return _buses.size(); }
    const std::string& bus_name(int bus) const { return _buses[bus].name; }
    bool has_eq(int bus) const { return _buses[bus].eq; }
    void eq(int bus, const std::array<double, 6>& gains_db);
    void lowpass(int bus, double hz);
    void limiter(int bus, double lift_db, double ceiling_db);

    // The audio thread's mixer, for a test that renders on its own thread.
    Mixer& mixer() { return _feed->mixer; }

  private:
    struct Feed final : audio::AudioSource {
        Feed(int voices, int rate) : mixer(voices, rate) {}
        void render(float* out, int frames) override;

        audio::SpscQueue<MixCommand, 2048> queue;
        Mixer mixer;
    };
    struct BusInfo {
        std::string name;
        bool eq = false;
    };

    bool _send(const MixCommand& c) { return _feed->queue.push(c); }

    std::unique_ptr<Feed> _feed;  // on the heap: the queue is a few hundred kilobytes
    std::vector<std::uint32_t> _started;
    std::vector<bool> _stopped;
    std::uint32_t _serial = 0;
    std::vector<BusInfo> _buses;
};

}  // namespace sound
