#pragma once
// The sound player: 48 voices over the mixer, the takes of every kind read once at start, the
// buses with the master's finishing chain, four loops, and a short list of delayed calls. Contact
// takes and ring takes carry 0.1 s of leading silence, and a voice starts inside that silence at
// the point that makes the onset sound exactly `at` seconds after now, the wait for the next mix
// included; so a shot's sounds are started ahead and heard with the picture. Main thread only; the
// mixer runs on the output's thread behind a command queue.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/files/file_system.h"
#include "platform/loop/clock.h"
#include "platform/numeric/seeded_random.h"
#include "sound/mixer_link.h"
#include "sound/sfx.h"
#include "sound/take.h"

namespace sound {

inline constexpr int VOICES = 48;
inline constexpr double PAD = 0.1;  // the leading silence of contact and ring takes
inline constexpr int BUDGET = 8;    // hits, wall contacts and jaw knocks heard in one frame

inline constexpr double DRONE_DB = -13.0;
inline constexpr double VICTORY_DB = -20.0;
inline constexpr std::array<double, 6> MASTER_EQ{-6.0, -3.5, 0.5, 2.5, -1.0, -7.0};
inline constexpr double MASTER_LIFT = 15.5;
inline constexpr double MASTER_CEILING = -0.6;

// Contact loudness and timing.
inline constexpr double SOFT_T = 0.3;
inline constexpr double HIT_FULL = 2400.0, HIT_LIFT = 3.0, WALL_FULL = 2200.0, KNOCK_FULL = 2000.0,
                        LIP_FULL = 1800.0, LOUD_TOP = -14.8;
inline constexpr double PAIR_GAP = 0.045, WALL_GAP = 0.035, POCKET_TAK = 300.0;
inline constexpr double STRIKER_RING = 0.82, RAIL_RING = 0.5, RING_TRIM = -10.0;

// Slide loops.
inline constexpr double FRICTION_DB = -20.0, SLIDER_LIFT = 5.0, SHOT_SLIDE = 0.4, FRIC_RELEASE = 9.0,
                        STOP_RELEASE = 25.0, SLIDE_RELEASE = 30.0, COIN_SLIDE_PITCH = 1.3,
                        COIN_SLIDE_DB = -7.0;

// One voice started: the kind (or "ring:" and the ring's key), its level, pitch and bus, the delay
// asked for, and where in the take it began (seconds).
struct VoiceStart {
    std::string what;
    double db = 0.0;
    double pitch = 1.0;
    std::string bus;
    double at = 0.0;
    double from = 0.0;
    int voice = 0;
    std::uint32_t serial = 0;  // the mixer's number of this play; 0 when it could not start
};

struct SfxSetup {
    std::string audio_dir = "assets/audio";
    files::FileSystem* files = nullptr;  // reads the sample files; null: the real file system
    // The run is recorded frame by frame to a file (or rendered for a test on a manual clock): sounds
    // start without latency lead and without waiting for a mix.
    bool recording = false;
    std::string os_name = "Linux";  // for the lead's system allowance
    double refresh_hz = 60.0;       // 0 or less: 60
    bool web = false;
    // Web builds: the page's zvSleep (true) and zvWake (false), each only when the page has it.
    std::function<void(bool rest)> page_rest;
    std::optional<std::uint64_t> seed;  // absent: from the clock
    // The master's equaliser and limiter; tests that count levels in the raw mix leave them out.
    bool finish_master = true;
    // Where the lead's one line goes; absent: standard error.
    std::function<void(const std::string&)> log;
    // Told of every voice started, for tests.
    std::function<void(const VoiceStart&)> on_start;
};

class SfxPlayer final : public Sfx {
  public:
    // The output is started on the player's mixer and stopped when the player goes; null plays into
    // nothing. The clock is the game's millisecond clock.
    SfxPlayer(const platform::Clock& clock, audio::AudioOutput* output, SfxSetup setup = {});
    ~SfxPlayer() override;
    SfxPlayer(const SfxPlayer&) = delete;
    SfxPlayer& operator=(const SfxPlayer&) = delete;

    void set_muted(bool muted) override;
    bool muted() const override { return _muted; }
    void play(std::string_view kind, double volume_db = 0.0, double pitch = 1.0, int min_gap_ms = 0,
              std::string_view bus = {}, double at = 0.0) override;
    void ui(std::string_view kind, double pitch = 1.0) override;
    void ui_screen(std::string_view kind) override;
    void hush_ui(int ms = 350) override;
    std::int64_t ui_count() const override { return _ui_count; }
    void count_ui() override { ++_ui_count; }
    void air(double speed) override;
    void time_up() override;

    void drone(double level) override { _drone_target = level; }
    void victory(bool on) override;
    bool victory_on() const override { return _victory_on; }
    void scan(bool on) override;
    void rest(bool on) override;

    void new_shot(const std::vector<CarromEngine::Point>& pockets, double pocket_r,
                  const ShotMaterials& materials) override;
    void contact(const CarromEngine::SimEvent& event, double at = 0.0) override;
    void net(double speed, int body = 0, int pocket = -1, double at = 0.0) override;
    double lead() override;
    double horizon(double frame_s) override;
    void prepare(const std::vector<SoundMaterial>& materials) override;
    void prepare_recipes(const std::vector<RingRecipe>& recipes) override;

    void slide_mats(std::string_view striker, std::string_view coin) override;
    void slide_pieces(double striker, double coins) override;
    void slider(double level) override;

    void step(double frame_s) override;

    // clamp(LOUD_TOP + 13 log10(max(v, 1) / full), -50, LOUD_TOP): ten times slower is 13 dB quieter.
    static double loud(double v, double full);

    // For tests and tools.
    MixerLink& mixer() { return *_mix; }
    int cursor() const { return _cursor; }
    int budget() const { return _budget; }
    double mix_max() const { return _mix_max; }
    // The takes of a kind as loaded (contact takes with their silence).
    const std::vector<Take>& takes(std::string_view kind) const;
    // The two ring takes cached under a ring name or recipe key; empty when none.
    const std::vector<Take>& ring_takes(const std::string& key) const;
    // The voice a loop plays on: "slide" (the striker's), "slide_coins", "drone", "victory", "scan".
    static int loop_voice(std::string_view loop);
    // The levels of the three slide loops after the last frame: striker, coins, slider.
    std::array<double, 3> slide_levels() const { return {_slide_s.level, _slide_c.level, _slider.level}; }
    double drone_level() const { return _drone_level; }
    double friction_cutoff() const { return _cutoff; }

  private:
    struct Smooth {
        double level = 0.0;
        double target = 0.0;
    };
    struct Last {
        double t = 0.0;
        double v = 0.0;
    };

    // Start-up.
    void _load_takes();
    std::optional<Take> _read(const std::string& name) const;
    void _finish_master();

    // Voices.
    int _voice();
    double _mix_wait();
    std::uint32_t _start(int voice, const Take& take, double db, double pitch, int bus, double at);
    void _start_take(std::string_view what, const Take& take, double db, double pitch, int bus, double at);
    int _bus(std::string_view name) const;
    std::int64_t _now() const { return _clock.ticks_ms(); }
    void _after(std::int64_t ms, std::function<void()> call);

    // Contacts.
    SoundMaterial _mat(int id) const;
    double _voice_of(int id) const;
    const RingRecipe* _recipe(int id) const;
    double _hard(int id) const;
    double _recipe_db(int id) const;
    bool _spend();
    void _hit(double v, bool striker, const SoundMaterial& ka, const SoundMaterial& kb, double va, double vb,
              int ia, int ib, double at);
    void _wall(double v, const SoundMaterial& k, bool striker, double vk, int id, double at);
    void _knock(double v, const SoundMaterial& k, double vk, int id, double at);
    void _pocket(double v, const SoundMaterial& k, double at);
    void _lip(double v, double at);
    void _flick(double power, double at);
    void _ring_of(int id, const SoundMaterial& k, const SoundMaterial& by, double level, double pitch,
                  double at);
    void _ring(const SoundMaterial& k, const SoundMaterial& by, double level, double pitch, double at);
    void _ring_take(const std::string& key, double db, double pitch, double at);

    // Loops.
    void _drone_step(double dt);
    void _slides_step(double dt);
    void _sound_slide(int voice, double level, double share, double pitch_factor, double extra_db);
    void _loop_off(int voice, double secs, Ease ease);

    const platform::Clock& _clock;
    audio::AudioOutput* _output;
    SfxSetup _setup;
    std::unique_ptr<MixerLink> _mix;
    platform::SeededRandom _rng;

    bool _muted = false;
    int _cursor = 0;
    std::map<std::string, std::int64_t, std::less<>> _last_play;
    std::int64_t _ui_count = 0;
    std::int64_t _hush_until = 0;
    bool _victory_on = false;
    bool _resting = false;
    std::int64_t _last_request = -100000;
    std::vector<std::pair<std::int64_t, std::function<void()>>> _delayed;
    int _budget = BUDGET;
    double _last_from = 0.0;  // where the last voice began in its take, seconds
    bool _stepped = false;

    std::map<std::string, std::vector<Take>, std::less<>> _takes;
    std::optional<Take> _slide_take, _drone_take, _victory_take, _scan_take;

    // Timing.
    double _mix_max = 0.012;
    std::optional<double> _lead;

    // The shot.
    std::vector<CarromEngine::Point> _pockets;
    double _pocket_r = 0.0;
    ShotMaterials _shot;
    SoundMaterial _frame = "wood";
    SoundMaterial _surface = "wood";
    double _rough = 1.0;
    std::map<std::pair<int, int>, Last> _pairs;
    std::map<int, Last> _walls;
    std::map<int, double> _knocks;
    std::map<int, std::vector<int>> _nets;
    std::map<std::string, std::vector<Take>, std::less<>> _rings;
    std::map<std::string, double, std::less<>> _recipe_level;

    // Loops.
    double _drone_target = 0.0;
    double _drone_level = 0.0;
    Smooth _slide_s, _slide_c, _slider;
    double _pitch_s = 1.0, _pitch_c = 1.0;
    double _cutoff = 0.0;
    int _friction = -1;
};

}  // namespace sound
