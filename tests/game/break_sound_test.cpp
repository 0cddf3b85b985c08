// The reference break heard end to end: the game on a manual clock with uneven frames, the real
// sound player on the offline output, every sound measured where it begins in the rendered samples.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "game/game.h"
#include "game/offline_services.h"
#include "platform/audio/offline_audio_output.h"
#include "platform/audio/wav.h"
#include "platform/files/memory_file_system.h"
#include "sound/sfx_player.h"

namespace game::testing {
namespace {

using CarromEngine::SimEvent;
constexpr int RATE = 48000;
constexpr double DT = CarromEngine::DT;

// 1 ms of silence, then a short burst: the onset every contact take is timed for.
std::string click_file() {
    audio::Wav w{RATE, 1, std::vector<std::int16_t>(RATE / 50, 0)};
    for (int i = 48; i < 96; ++i) w.samples[static_cast<std::size_t>(i)] = 12000;
    return audio::encode_wav(w);
}

// The real player behind a recorder of what the game hands it, and when.
class Heard final : public sound::Sfx {
  public:
    struct Handed {
        SimEvent event;
        double at = 0.0;
        std::int64_t ms = 0;              // the clock when it was handed on
        std::size_t first = 0, last = 0;  // the voice starts it made: starts[first, last)
    };

    Heard(sound::SfxPlayer& p, const platform::Clock& c, const std::vector<sound::VoiceStart>& s)
        : _p(p), _c(c), _starts(s) {}

    void set_muted(bool m) override { _p.set_muted(m); }
    bool muted() const override { return _p.muted(); }
    void play(std::string_view k, double db, double pitch, int gap, std::string_view bus,
              double at) override {
        _p.play(k, db, pitch, gap, bus, at);
    }
    void ui(std::string_view k, double pitch) override { _p.ui(k, pitch); }
    void ui_screen(std::string_view k) override { _p.ui_screen(k); }
    void hush_ui(int ms) override { _p.hush_ui(ms); }
    std::int64_t ui_count() const override { return _p.ui_count(); }
    void count_ui() override { _p.count_ui(); }
    void air(double s) override { _p.air(s); }
    void time_up() override { _p.time_up(); }
    void drone(double l) override { _p.drone(l); }
    void victory(bool on) override { _p.victory(on); }
    bool victory_on() const override { return _p.victory_on(); }
    void scan(bool on) override { _p.scan(on); }
    void rest(bool on) override { _p.rest(on); }
    void new_shot(const std::vector<CarromEngine::Point>& p, double r,
                  const sound::ShotMaterials& m) override {
        _p.new_shot(p, r, m);
    }
    void contact(const SimEvent& e, double at) override {
        const std::size_t first = _starts.size();
        _p.contact(e, at);
        handed.push_back({e, at, _c.ticks_ms(), first, _starts.size()});
    }
    void net(double v, int body, int pocket, double at) override { _p.net(v, body, pocket, at); }
    double lead() override { return _p.lead(); }
    double horizon(double f) override { return _p.horizon(f); }
    void prepare(const std::vector<sound::SoundMaterial>& m) override { _p.prepare(m); }
    void prepare_recipes(const std::vector<sound::RingRecipe>& r) override { _p.prepare_recipes(r); }
    void slide_mats(std::string_view s, std::string_view c) override { _p.slide_mats(s, c); }
    void slide_pieces(double s, double c) override { _p.slide_pieces(s, c); }
    void slider(double l) override { _p.slider(l); }
    void step(double f) override { _p.step(f); }

    std::vector<Handed> handed;

  private:
    sound::SfxPlayer& _p;
    const platform::Clock& _c;
    const std::vector<sound::VoiceStart>& _starts;
};

struct BreakRig {
    BreakRig() : scheduler(clock), pool(1) {
        for (std::string base : {"tok", "tak"})
            for (std::string family : {"", "_plastic", "_glass", "_stone", "_metal"})
                for (std::string soft : {"", "_soft"})
                    for (int i = 1; i <= 3; ++i)
                        fs.set_file("/a/" + base + family + soft + "_" + std::to_string(i) + ".wav",
                                    click_file());
        for (std::string name : {"frame_1", "frame_soft_1", "drop_1", "drop_heavy", "lip", "flick_1"})
            fs.set_file("/a/" + name + ".wav", click_file());
        sound::SfxSetup s;
        s.audio_dir = "/a";
        s.files = &fs;
        s.recording = true;
        s.finish_master = false;
        s.seed = 5;
        s.on_start = [this](const sound::VoiceStart& v) { starts.push_back(v); };
        player = std::make_unique<sound::SfxPlayer>(clock, &out, s);
        player->mixer().mixer().set_probe(&onsets);
        heard = std::make_unique<Heard>(*player, clock, starts);
        GameServices services(clock, scheduler, pool, hud, hud_online, fx, life, *heard, online);
        services.seed = 3;
        services.command_line = platform::CommandLine({"--script"});
        game = std::make_unique<Game>(std::move(services));
        game->way = "classic";
        game->start();
        game->_pick_bot();
        game->_start_game();
    }
    ~BreakRig() { game.reset(); }

    // One frame of ms: the device renders up to the clock, then the game's frame runs.
    void frame(int ms) {
        clock.advance(ms);
        out.render_to(clock.ticks_ms() * RATE / 1000);
        scheduler.run_frame([&] { game->frame(ms / 1000.0); });
    }

    platform::ManualClock clock;
    platform::Scheduler scheduler;
    platform::WorkerPool pool;
    QuietHud hud;
    QuietHudOnline hud_online;
    QuietFx fx;
    QuietVenueLife life;
    OfflineOnline online;
    files::MemoryFileSystem fs;
    audio::OfflineAudioOutput out{RATE};
    std::vector<sound::VoiceStart> starts;
    std::vector<sound::Mixer::Onset> onsets;
    std::unique_ptr<sound::SfxPlayer> player;
    std::unique_ptr<Heard> heard;
    std::unique_ptr<Game> game;
};

struct Played {
    std::size_t events = 0, handed = 0, dropped = 0, measured = 0;
    std::size_t late = 0;  // sounds whose frame came after the picture's moment: they start at once
    double worst_ms = 0.0;
    double t0 = 0.0;                                // the shot's start on the clock
    double first_hit = 0.0;                         // the shot's first event after its flick
    std::size_t first_onset = 0, second_onset = 0;  // in the mix
};

// Plays the reference break (full power up the middle of the opening rack) with frames whose
// lengths `next` draws, and measures every sound's onset against the moment the picture shows its
// event, or the moment it was handed on when that had already passed.
Played play_break(bool replay, const std::function<int(int last)>& next) {
    BreakRig rig;
    Game& g = *rig.game;
    while (!g.your_aim()) rig.frame(16);
    rig.out.render_to(rig.clock.ticks_ms() * RATE / 1000);
    const double rate = replay ? 0.5 : 1.0;
    g.replaying = replay;
    const double t0 = static_cast<double>(rig.clock.ticks_ms()) / 1000.0;
    const std::size_t silent_until = static_cast<std::size_t>(rig.out.frames());
    g._start_shot(500.0, {0.0, -1.0}, 1.0);
    Played out;
    out.t0 = t0;
    int ms = 16;
    // Until the shot is resolved (or its replay ends), which drops the look-ahead.
    for (int i = 0; i < 2000 && g.ear.running(); ++i) {
        out.events = g.ear.events().size();
        out.handed = g.ear.handed();
        out.dropped = g.ear.dropped();
        if (out.events > 1) out.first_hit = g.ear.events()[1].t;
        ms = next(ms);
        rig.frame(ms);
    }
    for (int i = 0; i < 30; ++i) rig.frame(16);

    std::map<std::uint32_t, std::int64_t> onset_of;
    for (const auto& o : rig.onsets) onset_of[o.serial] = o.frame;
    for (const Heard::Handed& h : rig.heard->handed) {
        const double shown = t0 + (h.event.t + DT) / rate;
        const double handed_at = static_cast<double>(h.ms) / 1000.0;
        const double want = std::max(shown, handed_at + 0.001);
        out.late += h.last > h.first && handed_at + 0.001 > shown + 0.002;
        for (std::size_t i = h.first; i < h.last; ++i) {
            const auto it = onset_of.find(rig.starts[i].serial);
            if (it == onset_of.end()) continue;  // cut by a later sound before it began
            const double err = static_cast<double>(it->second) / RATE - want;
            out.worst_ms = std::max(out.worst_ms, std::abs(err) * 1000.0);
            ++out.measured;
        }
    }
    const auto& b = rig.out.rendered();
    auto loud_from = [&](std::size_t from) {
        for (std::size_t i = from; i < b.size(); ++i)
            if (std::abs(b[i]) > 0.01) return i;
        return b.size();
    };
    out.first_onset = loud_from(silent_until);
    // The next onset after a quiet stretch of 20 ms.
    std::size_t quiet = 0, i = out.first_onset;
    for (; i < b.size(); ++i) {
        quiet = std::abs(b[i]) > 1e-4 ? 0 : quiet + 1;
        if (quiet > RATE / 50) break;
    }
    out.second_onset = loud_from(i);
    return out;
}

// Frames of 8 to 40 ms, each at most 30% longer or shorter than the one before: the scheduling's
// horizon covers the next frame with that margin.
std::function<int(int)> wandering(unsigned seed) {
    auto rng = std::make_shared<std::mt19937>(seed);
    return [rng](int last) {
        std::uniform_real_distribution<double> f(0.77, 1.3);
        return std::clamp(static_cast<int>(std::lround(last * f(*rng))), 8, 40);
    };
}

TEST(BreakSound, EveryEventIsHandedOnOnceAndHeardWithinTwoMillisecondsOfThePicture) {
    for (bool replay : {false, true}) {
        const Played p = play_break(replay, wandering(replay ? 17 : 5));
        SCOPED_TRACE(replay ? "half-speed replay" : "full speed");
        EXPECT_GT(p.events, 30u) << "a break makes many events";
        EXPECT_EQ(p.handed + p.dropped, p.events) << "every event handed on or, in a crowded frame, dropped";
        EXPECT_GT(p.dropped, 0u) << "the break's first hits crowd one frame";
        EXPECT_GT(p.measured, 2 * p.handed) << "knocks and rings";
        EXPECT_LE(p.worst_ms, 2.0);
        EXPECT_LE(p.late, 1u) << "only the flick, whose moment is the shot's start";
    }
}

TEST(BreakSound, TheMixsFirstOnsetsAreTheFlickAndTheFirstHit) {
    const Played p = play_break(false, [](int) { return 16; });
    // The flick is handed on in the shot's first frame and starts at once; the first hit sounds when
    // the picture shows it, one step behind the shot clock.
    EXPECT_NEAR(static_cast<double>(p.first_onset) / RATE, p.t0 + 0.016 + 0.001, 0.002);
    EXPECT_GT(p.first_hit, 0.05);
    EXPECT_NEAR(static_cast<double>(p.second_onset) / RATE, p.t0 + p.first_hit + DT, 0.002);
}

TEST(BreakSound, UnevenFramesNeverMakeASoundEarlyOrLoseIt) {
    const Played p = play_break(false, [rng = std::make_shared<std::mt19937>(9)](int) {
        return std::uniform_int_distribution<int>(8, 40)(*rng);
    });
    EXPECT_EQ(p.handed + p.dropped, p.events);
    EXPECT_GT(p.measured, 2 * p.handed);
    EXPECT_LE(p.worst_ms, 2.0) << "each on time, or at once when its frame came late";
}

}  // namespace
}  // namespace game::testing
