// The sound's costs: a minute of 48 voices mixed through every bus and the master chain (on the audio
// thread, it must stay far below real time), and the look-ahead hearing of a break per frame (on the
// main thread, next to the picture).
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "game/shot_sound.h"
#include "physics/carrom_engine.h"
#include "platform/audio/wav.h"
#include "platform/files/memory_file_system.h"
#include "platform/loop/clock.h"
#include "sound/mixer_link.h"
#include "sound/sfx_player.h"
#include "sound/stand_in/stand_in_takes.h"
#include "sound/timbre.h"

namespace {

constexpr int RATE = 48000;

sound::Take tone_loop(double hz) {
    sound::Take t;
    t.rate = 44100;
    t.data.resize(44100);
    for (std::size_t i = 0; i < t.data.size(); ++i)
        t.data[i] = static_cast<std::int16_t>(8000.0 * std::sin(2.0 * std::numbers::pi * hz * i / 44100.0));
    t.loop_all();
    return t;
}

// 48 looping voices at uneven pitches spread over the master, "Friction" and the three material
// buses, with the master's equaliser and limiter; 60 s rendered in device-sized pulls.
void BM_MixAMinuteOf48Voices(benchmark::State& state) {
    std::vector<sound::Take> takes;
    for (int i = 0; i < 48; ++i) takes.push_back(tone_loop(200.0 + 37.0 * i));
    sound::MixerLink mix(53, RATE);
    const int friction = mix.add_bus("Friction");
    mix.lowpass(friction, 7000.0);
    mix.eq(sound::MASTER_BUS, sound::MASTER_EQ);
    mix.limiter(sound::MASTER_BUS, sound::MASTER_LIFT, sound::MASTER_CEILING);
    Timbre::make_buses(mix);
    const int buses = static_cast<int>(mix.bus_count());
    for (int i = 0; i < 48; ++i) mix.start(i, takes[i], 0.0, -30.0, 0.6 + 0.03 * i, i % buses);
    std::vector<float> out(512);
    for (auto _ : state) {
        for (int done = 0; done < 60 * RATE; done += 512) {
            mix.source().render(out.data(), 512);
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetLabel("the time is that of 60 s of sound");
}
BENCHMARK(BM_MixAMinuteOf48Voices)->Unit(benchmark::kMillisecond);

// Every frame of the reference break at 60 frames a second: the look-ahead advanced and its due
// events handed to the real player (on the stand-in takes, without a device), as the game does.
void BM_HearABreakFrame(benchmark::State& state) {
    files::MemoryFileSystem fs;
    fs.set_file("/a/.keep", "");
    for (const auto& [name, take] : sound::stand_in_takes())
        fs.set_file("/a/" + name + ".wav", audio::encode_wav({take.rate, 1, take.data}));
    platform::ManualClock clock;
    sound::SfxSetup setup;
    setup.audio_dir = "/a";
    setup.files = &fs;
    setup.recording = true;
    sound::SfxPlayer sfx(clock, nullptr, setup);
    CarromEngine::MatchOptions o;
    o.size = "club4";
    o.exact = o.real = o.air = true;
    const CarromEngine::MatchState s = CarromEngine::create(0, "classic", o);
    sfx.prepare({"wood", "acrylic"});
    std::int64_t frames = 0;
    for (auto _ : state) {
        game::ShotSound ear;
        ear.begin(s, 500.0, {0.0, -1.0}, 1.0, 1.0);
        for (double t = 1.0 / 60.0; t < 3.0; t += 1.0 / 60.0) {
            ear.hear(sfx, t, 1.0 / 60.0);
            sfx.step(1.0 / 60.0);
            ++frames;
        }
    }
    state.counters["frame_us"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HearABreakFrame)->Unit(benchmark::kMillisecond);

}  // namespace
