// The sound player's start-up, its voices, one-shot and interface sounds, delayed calls and frame
// step. Contact sounds are in contact_sounds.cpp, the loops in sound_loops.cpp.
#include "sound/sfx_player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/audio/wav.h"
#include "platform/files/posix_file_system.h"
#include "sound/sound_kinds.h"
#include "sound/timbre.h"
#include "sound/whoosh.h"

namespace sound {

namespace {

// The pool, then the players of the loops.
constexpr int SLIDE_VOICE = VOICES;
constexpr int SLIDE_COINS_VOICE = VOICES + 1;
constexpr int DRONE_VOICE = VOICES + 2;
constexpr int VICTORY_VOICE = VOICES + 3;
constexpr int SCAN_VOICE = VOICES + 4;
constexpr int PLAYERS = VOICES + 5;

constexpr int DEFAULT_RATE = 48000;
constexpr double UI_JITTER = 0.012;
constexpr int UI_GAP_MS = 40;
constexpr int REST_AFTER_MS = 3000;

files::FileSystem& real_files() {
    static files::PosixFileSystem fs;
    return fs;
}

}  // namespace

SfxPlayer::SfxPlayer(const platform::Clock& clock, audio::AudioOutput* output, SfxSetup setup)
    : _clock(clock), _output(output), _setup(std::move(setup)) {
    if (!_setup.log) _setup.log = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
    if (!_setup.files) _setup.files = &real_files();
    _rng = platform::SeededRandom(
        _setup.seed ? *_setup.seed : static_cast<std::uint64_t>(_clock.unix_ms()) ^ 0x5DEECE66Dull);
    _load_takes();
    _mix = std::make_unique<MixerLink>(PLAYERS, _output ? _output->rate() : DEFAULT_RATE);
    _slide_take = _read("slide");
    if (_slide_take) _slide_take->loop_all();
    _friction = _mix->add_bus("Friction", MASTER_BUS);
    _cutoff = 7000.0;
    _mix->lowpass(_friction, _cutoff);
    if (_setup.finish_master) _finish_master();
    _takes["air"] = {make_whoosh(0.42, 7), make_whoosh(0.5, 19)};
    Timbre::make_buses(*_mix);
    _drone_take = _read("drone");
    if (_drone_take) _drone_take->loop_all();
    // Read now rather than on first use, so that no file is read while sounds play.
    _victory_take = _read("victory");
    if (_victory_take) _victory_take->loop_all();
    _scan_take = _read("mm_scan");
    if (_scan_take) _scan_take->loop_all();
    if (_output) _output->start(_mix->source());
}

SfxPlayer::~SfxPlayer() {
    // The mixer holds pointers into the takes; the output must stop pulling before they go.
    if (_output) _output->stop();
}

std::optional<Take> SfxPlayer::_read(const std::string& name) const {
    const std::string path = _setup.audio_dir + "/" + name + ".wav";
    auto bytes = _setup.files->read(path, audio::WAV_MAX_BYTES);
    if (!bytes.ok()) {
        if (!bytes.not_found()) _setup.log("sfx: " + path + " is skipped: it cannot be read or is too large");
        return std::nullopt;
    }
    const audio::WavResult wav = audio::decode_wav(bytes.value());
    if (!wav.wav) {
        _setup.log("sfx: " + path + " is skipped: " + wav.error);
        return std::nullopt;
    }
    Take take;
    take.rate = wav.wav->rate;
    const std::size_t frames = wav.wav->frames();
    const auto channels = static_cast<std::size_t>(wav.wav->channels);
    take.data.resize(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        int sum = 0;
        for (std::size_t c = 0; c < channels; ++c) sum += wav.wav->samples[i * channels + c];
        take.data[i] = static_cast<std::int16_t>(sum / static_cast<int>(channels));
    }
    if (take.data.empty()) return std::nullopt;
    return take;
}

void SfxPlayer::_load_takes() {
    for (const KindRow& row : sound_kinds()) {
        std::vector<Take> takes;
        for (const std::string& file : take_files(row.kind, row.takes)) {
            auto take = _read(file);
            if (!take) continue;
            takes.push_back(is_contact_kind(row.kind) ? with_pad(*take, PAD) : std::move(*take));
        }
        if (!takes.empty()) _takes[std::string(row.kind)] = std::move(takes);
    }
}

void SfxPlayer::_finish_master() {
    // A chain already finished is never doubled.
    if (_mix->has_eq(MASTER_BUS)) return;
    _mix->eq(MASTER_BUS, MASTER_EQ);
    _mix->limiter(MASTER_BUS, MASTER_LIFT, MASTER_CEILING);
}

const std::vector<Take>& SfxPlayer::takes(std::string_view kind) const {
    static const std::vector<Take> none;
    const auto it = _takes.find(kind);
    return it == _takes.end() ? none : it->second;
}

int SfxPlayer::loop_voice(std::string_view loop) {
    if (loop == "slide") return SLIDE_VOICE;
    if (loop == "slide_coins") return SLIDE_COINS_VOICE;
    if (loop == "drone") return DRONE_VOICE;
    if (loop == "victory") return VICTORY_VOICE;
    if (loop == "scan") return SCAN_VOICE;
    return -1;
}

// An idle voice from the cursor on; with all busy, the one at the cursor is cut, so a full pool
// cuts in rotation.
int SfxPlayer::_voice() {
    for (int i = 0; i < VOICES; ++i) {
        const int v = (_cursor + i) % VOICES;
        if (!_mix->playing(v)) {
            _cursor = (v + 1) % VOICES;
            return v;
        }
    }
    const int v = _cursor;
    _cursor = (_cursor + 1) % VOICES;
    return v;
}

int SfxPlayer::_bus(std::string_view name) const {
    if (name.empty()) return MASTER_BUS;
    const int b = _mix->bus(name);
    return b < 0 ? MASTER_BUS : b;
}

double SfxPlayer::_mix_wait() {
    if (_setup.recording) return 0.0;
    const double w = _output ? _output->next_mix() : -1.0;
    if (_setup.web || w < 0.0 || w > 0.04) return _mix_max / 2.0;
    _mix_max = std::clamp(std::max(_mix_max, w), 0.005, 0.03);
    return w;
}

// A padded take starts inside its silence, so that its onset comes `at` seconds from now: the voice
// begins at the next mix, w from now, and the silence left then lasts the rest. A delay longer than
// the silence starts the take at its beginning, and it sounds early by the difference.
std::uint32_t SfxPlayer::_start(int voice, const Take& take, double db, double pitch, int bus, double at) {
    double pos = 0.0;
    if (take.pad > 0.0) {
        const double wait = std::max(at - _mix_wait(), 0.0);
        pos = std::clamp(take.pad - wait * pitch, 0.0, take.pad) * take.rate;
    }
    _last_from = pos / take.rate;
    return _mix->start(voice, take, pos, db, pitch, bus);
}

void SfxPlayer::_start_take(std::string_view what, const Take& take, double db, double pitch, int bus,
                            double at) {
    const int voice = _voice();
    const std::uint32_t serial = _start(voice, take, db, pitch, bus, at);
    if (_setup.on_start)
        _setup.on_start({std::string(what), db, pitch, _mix->bus_name(bus), at, _last_from, voice, serial});
}

void SfxPlayer::play(std::string_view kind, double volume_db, double pitch, int min_gap_ms,
                     std::string_view bus, double at) {
    if (_muted) return;
    const std::int64_t now = _now();
    _last_request = now;
    if (_resting) rest(false);
    const auto takes = _takes.find(kind);
    if (takes == _takes.end()) return;
    auto last = _last_play.find(kind);
    if (last == _last_play.end()) last = _last_play.emplace(std::string(kind), -100000).first;
    if (min_gap_ms > 0 && now - last->second < min_gap_ms) return;
    last->second = now;
    const Take& take = takes->second[std::size_t(_rng.below(int(takes->second.size())))];
    _start_take(kind, take, volume_db + trim_db(kind), std::clamp(pitch, 0.5, 2.0), _bus(bus), at);
}

void SfxPlayer::ui(std::string_view kind, double pitch) {
    ++_ui_count;
    play(kind, ui_db(kind), pitch * (1.0 + _rng.uniform(-UI_JITTER, UI_JITTER)), UI_GAP_MS);
}

void SfxPlayer::ui_screen(std::string_view kind) {
    if (_now() < _hush_until) return;
    ui(kind);
}

void SfxPlayer::hush_ui(int ms) {
    _hush_until = _now() + ms;
}

void SfxPlayer::air(double speed) {
    const double u = std::clamp(speed, 0.0, 1.0);
    play("air", -44.0 + 10.0 * u, 0.8 + 0.45 * u, 160);
}

void SfxPlayer::time_up() {
    play("tick", -13.0, 1.0);
    _after(130, [this] { play("tick", -15.0, 0.84); });
}

void SfxPlayer::_after(std::int64_t ms, std::function<void()> call) {
    _delayed.emplace_back(_now() + ms, std::move(call));
}

void SfxPlayer::set_muted(bool muted) {
    if (muted == _muted) return;
    _muted = muted;
    if (!muted) return;
    // The drone and the slides stop at the next frame; the music loops fade out now rather than
    // play on under a muted game.
    if (_victory_on) {
        _victory_on = false;
        _loop_off(VICTORY_VOICE, 0.9, Ease::SINE);
    }
    if (_mix->playing(SCAN_VOICE)) _loop_off(SCAN_VOICE, 0.4, Ease::LINEAR);
}

void SfxPlayer::rest(bool on) {
    if (!_setup.web) return;
    const bool want = on && !(_now() - _last_request < REST_AFTER_MS || _victory_on);
    if (want == _resting) return;
    _resting = want;
    if (_setup.page_rest) _setup.page_rest(want);
}

void SfxPlayer::step(double frame_s) {
    _budget = BUDGET;
    if (!_delayed.empty()) {
        const std::int64_t now = _now();
        // From the last entry to the first; calls added while walking wait for a later frame.
        for (std::size_t i = _delayed.size(); i-- > 0;) {
            if (_delayed[i].first > now) continue;
            auto call = std::move(_delayed[i].second);
            _delayed.erase(_delayed.begin() + static_cast<std::ptrdiff_t>(i));
            call();
        }
    }
    const double dt = std::max(0.0, frame_s);
    _drone_step(dt);
    _slides_step(dt);
    if (!_stepped) {
        _stepped = true;
        lead();
    }
}

}  // namespace sound
