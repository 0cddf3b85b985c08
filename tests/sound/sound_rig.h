#pragma once
// A sound player on the offline output and a manual clock, with sample files made in memory, and the
// measurements the tests take on what it renders.
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/offline_audio_output.h"
#include "platform/audio/wav.h"
#include "platform/files/memory_file_system.h"
#include "platform/loop/clock.h"
#include "sound/sfx_player.h"

namespace sound::testing {

inline constexpr int RATE = 48000;

// A sine of `hz` at `amp` of full scale.
inline audio::Wav tone(double hz, double seconds, double amp = 0.25, int rate = RATE) {
    audio::Wav w{rate, 1, {}};
    const auto n = static_cast<std::size_t>(seconds * rate);
    for (std::size_t i = 0; i < n; ++i)
        w.samples.push_back(static_cast<std::int16_t>(std::lround(
            amp * 32767.0 * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / rate))));
    return w;
}

// A constant level, so that a mix of many of them counts the voices sounding.
inline audio::Wav level(std::int16_t value, double seconds, int rate = RATE) {
    return {rate, 1, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * rate), value)};
}

// A click: `onset` seconds of silence, then a short burst.
inline audio::Wav click(double onset = 0.001, double seconds = 0.02, int rate = RATE) {
    audio::Wav w = level(0, seconds, rate);
    const auto at = static_cast<std::size_t>(onset * rate);
    for (std::size_t i = at; i < std::min(w.samples.size(), at + 48); ++i) w.samples[i] = 16000;
    return w;
}

struct SoundRig {
    // files: sample file name (without .wav) to its contents.
    // raw: files given byte for byte.
    explicit SoundRig(const std::map<std::string, audio::Wav>& files = {}, SfxSetup setup = {},
                      double latency = 0.0, const std::map<std::string, std::string>& raw = {})
        : out(RATE, latency) {
        fs.set_file("/audio/.keep", "");
        for (const auto& [name, wav] : files) fs.set_file("/audio/" + name + ".wav", audio::encode_wav(wav));
        for (const auto& [name, bytes] : raw) fs.set_file("/audio/" + name + ".wav", bytes);
        setup.audio_dir = "/audio";
        setup.files = &fs;
        if (!setup.seed) setup.seed = 7;
        setup.log = [this](const std::string& line) { log.push_back(line); };
        sfx = std::make_unique<SfxPlayer>(clock, &out, setup);
    }

    // Moves the clock on by ms, renders what the device would have pulled by then, and runs the
    // player's frame step; sounds asked for after it start at the clock's time.
    void run(int ms, int frame_ms = 1) {
        for (int t = 0; t < ms; t += frame_ms) {
            clock.advance(frame_ms);
            out.render_to(clock.ticks_ms() * RATE / 1000);
            sfx->step(frame_ms / 1000.0);
        }
    }

    double now_s() const { return static_cast<double>(clock.ticks_ms()) / 1000.0; }
    const std::vector<float>& buf() const { return out.rendered(); }
    std::size_t frame_at(double s) const { return static_cast<std::size_t>(std::llround(s * RATE)); }

    files::MemoryFileSystem fs;
    platform::ManualClock clock;
    audio::OfflineAudioOutput out;
    std::vector<std::string> log;
    std::unique_ptr<SfxPlayer> sfx;
};

// The peak magnitude between two times, in dB of full scale.
inline double peak_db(const std::vector<float>& b, std::size_t from, std::size_t to) {
    double p = 0.0;
    for (std::size_t i = from; i < std::min(to, b.size()); ++i)
        p = std::max(p, std::abs(static_cast<double>(b[i])));
    return 20.0 * std::log10(std::max(p, 1e-12));
}

// A sine's amplitude from its RMS, in dB of full scale.
inline double sine_db(const std::vector<float>& b, std::size_t from, std::size_t to) {
    double sum = 0.0;
    std::size_t n = 0;
    for (std::size_t i = from; i < std::min(to, b.size()); ++i, ++n) sum += static_cast<double>(b[i]) * b[i];
    return 20.0 * std::log10(std::max(std::sqrt(2.0 * sum / std::max<std::size_t>(n, 1)), 1e-12));
}

// The frequency from the times of upward zero crossings, each placed between its two samples.
inline double frequency(const std::vector<float>& b, std::size_t from, std::size_t to) {
    double first = -1.0, last = -1.0;
    int crossings = 0;
    for (std::size_t i = from + 1; i < std::min(to, b.size()); ++i) {
        if (b[i - 1] < 0.0f && b[i] >= 0.0f) {
            const double t = static_cast<double>(i - 1) + b[i - 1] / (b[i - 1] - b[i]);
            if (first < 0.0) first = t;
            last = t;
            ++crossings;
        }
    }
    return crossings < 2 ? 0.0 : (crossings - 1) / ((last - first) / RATE);
}

// The first frame at or after `from` whose magnitude exceeds the threshold; npos when none.
inline std::size_t onset(const std::vector<float>& b, std::size_t from, double threshold = 1e-4) {
    for (std::size_t i = from; i < b.size(); ++i)
        if (std::abs(b[i]) > threshold) return i;
    return std::string::npos;
}

}  // namespace sound::testing
