// The contact sounds of a shot: what each event starts, the repeat gaps, the frame budget, jaw
// knocks, nets and their clinks, and the timing figures (start offset, lead, horizon).
#include <gtest/gtest.h>

#include "sound/timbre.h"
#include "sound_rig.h"

namespace sound::testing {
namespace {

using CarromEngine::SimEvent;

// An output whose wait for the next mix and latency are whatever the test says.
class SetOutput final : public audio::AudioOutput {
  public:
    int rate() const override { return RATE; }
    bool start(audio::AudioSource&) override { return true; }
    void stop() override {}
    double latency() const override { return lat; }
    double next_mix() const override { return wait; }
    bool offline() const override { return false; }

    // A test changes these between calls, and the player sees the new values because it is given a
    // pointer to the output.
    double wait = 0.01;
    double lat = 0.0;
};

// Every take a click, so that every kind sounds; the starts are recorded.
std::map<std::string, audio::Wav> all_kinds() {
    // Names are put together as base, family, softness and number, such as tok_1 or
    // tok_plastic_soft_2, which makes 4 x 5 x 2 x 3 = 120 files before the few below. All hold the
    // same click, so only the recorded name of a start tells one kind from another.
    std::map<std::string, audio::Wav> files;
    for (std::string base : {"tok", "tak", "frame", "drop"}) {
        for (std::string family : {"", "_plastic", "_glass", "_stone", "_metal"})
            for (std::string soft : {"", "_soft"})
                for (int i = 1; i <= 3; ++i) files[base + family + soft + "_" + std::to_string(i)] = click();
    }
    files["drop_heavy"] = click();
    files["lip"] = click();
    for (int i = 1; i <= 3; ++i) files["flick_" + std::to_string(i)] = click();
    return files;
}

// Records each voice start the player reports, so that a test can check names, levels and buses
// without measuring audio. Coins have numbers from 0 up and the striker is -1.
struct ContactRig {
    explicit ContactRig(SfxSetup setup = {}) : rig(all_kinds(), with_log(setup)) {}
    // The start callback holds this rig's address, so a copy would go on recording into the
    // original's list.
    ContactRig(const ContactRig&) = delete;
    SfxSetup with_log(SfxSetup s) {
        s.finish_master = false;
        s.on_start = [this](const VoiceStart& v) { starts.push_back(v); };
        return s;
    }
    // The starts of knocks (not rings) so far.
    std::vector<VoiceStart> knocks() const {
        std::vector<VoiceStart> out;
        for (const VoiceStart& v : starts)
            if (!v.what.starts_with("ring:")) out.push_back(v);
        return out;
    }
    // Matches the whole name: "tok" counts neither "tok_plastic" nor "tok_soft", nor a ring.
    int count(std::string_view what) const {
        int n = 0;
        for (const VoiceStart& v : starts) n += v.what == what;
        return n;
    }
    static SimEvent hit(double t, int a, int b, double v) {
        SimEvent e;
        e.e = SimEvent::Kind::HIT;
        e.t = t;
        e.a = a;
        e.b = b;
        e.v = v;
        return e;
    }
    // The default point is the middle of an edge, about 460 units from the nearest pocket that
    // board() sets, so a wall contact is an ordinary frame knock unless a test gives a place near
    // a corner.
    static SimEvent wall(double t, int a, double v, double x = 500, double y = 0) {
        SimEvent e;
        e.e = SimEvent::Kind::WALL;
        e.t = t;
        e.a = a;
        e.v = v;
        e.x = x;
        e.y = y;
        return e;
    }
    static SimEvent fall(double t, int a, double v, bool rattle = false) {
        SimEvent e;
        e.e = SimEvent::Kind::POCKET;
        e.t = t;
        e.a = a;
        e.v = v;
        e.p = 0;
        e.rattle = rattle;
        return e;
    }
    void board() { rig.sfx->new_shot({{40, 40}, {960, 40}, {40, 960}, {960, 960}}, 22.0, ShotMaterials{}); }

    SoundRig rig;
    std::vector<VoiceStart> starts;
};

struct Contacts : ::testing::Test, ContactRig {};

// The level follows 13 dB for each factor of ten in speed, up to -14.8 dB at full speed. For 240
// of 2400 that is -14.8 - 13 = -27.8; above full speed it stays at -14.8. A speed of 0.5 would
// come to about -62.7 on the slope, so the floor of -50 takes over.
TEST(ContactLoudness, TenTimesSlowerIs13DbQuieterAndNeverBelowMinus50) {
    EXPECT_DOUBLE_EQ(SfxPlayer::loud(2400, 2400), -14.8);
    EXPECT_DOUBLE_EQ(SfxPlayer::loud(5000, 2400), -14.8);
    EXPECT_NEAR(SfxPlayer::loud(240, 2400), -27.8, 1e-12);
    EXPECT_DOUBLE_EQ(SfxPlayer::loud(0.5, 2400), -50.0);
}

TEST_F(Contacts, AStrikerHitLayersItsKnockTheCoinsKnockAndTwoRings) {
    board();
    rig.sfx->contact(hit(0.1, -1, 3, 2400.0));
    ASSERT_EQ(knocks().size(), 2u);
    // The base level comes from the player's own function and constants, so a change to those does
    // not fail this test; it pins only the offsets of the two layers, -3 and -7 dB.
    const double L = SfxPlayer::loud(2400, HIT_FULL) + HIT_LIFT;
    EXPECT_EQ(knocks()[0].what, "tok_plastic") << "an acrylic striker by default";
    EXPECT_NEAR(knocks()[0].db, L - 3.0, 1e-9);
    EXPECT_EQ(knocks()[1].what, "tak");
    EXPECT_NEAR(knocks()[1].db, L - 7.0, 1e-9);
    EXPECT_EQ(knocks()[0].bus, "Master") << "wood is the softer body";
    EXPECT_EQ(starts.size(), 4u) << "the striker's and the coin's rings";
}

TEST_F(Contacts, AHitWhoseSecondBodyIsTheStrikerSoundsAsTheSwappedHit) {
    board();
    rig.sfx->contact(hit(0.1, 3, -1, 900.0));
    // Both rigs get the default seed of 7, so random choices come out alike and the starts can be
    // compared exactly, one by one and in order.
    ContactRig other;
    other.board();
    other.rig.sfx->contact(hit(0.1, -1, 3, 900.0));
    ASSERT_EQ(starts.size(), other.starts.size());
    for (std::size_t i = 0; i < starts.size(); ++i) {
        EXPECT_EQ(starts[i].what, other.starts[i].what) << i;
        EXPECT_DOUBLE_EQ(starts[i].db, other.starts[i].db) << i;
        EXPECT_DOUBLE_EQ(starts[i].pitch, other.starts[i].pitch) << i;
    }
}

// For 30 ms after a contact, a second one at 790 after 500 (1.58 times) is silent and one at 800
// (1.6 times) is heard. Once the gap is over even a much slower one sounds: the cases show this 50
// ms on for a pair and 40 ms on for a wall. The first case also swaps the coins, so a pair is the
// same in either order.
TEST_F(Contacts, RepeatsOfAPairOrAWallSoundOnlyWhenMarkedlyLouder) {
    board();
    struct Case {
        SimEvent first, second;
        bool heard;
    } cases[] = {
        {hit(0.10, 1, 2, 500), hit(0.13, 2, 1, 790), false},
        {hit(0.10, 1, 2, 500), hit(0.13, 1, 2, 800), true},
        {hit(0.10, 1, 2, 500), hit(0.15, 1, 2, 100), true},
        {wall(0.10, 4, 500), wall(0.13, 4, 790), false},
        {wall(0.10, 4, 500), wall(0.14, 4, 100), true},
    };
    for (const Case& c : cases) {
        // Each case needs its own shot, because the event times start again at 0.10 s with the
        // same coins.
        board();
        rig.sfx->contact(c.first);
        const std::size_t after_first = starts.size();
        rig.run(1);  // a new frame, a fresh budget
        rig.sfx->contact(c.second);
        EXPECT_EQ(starts.size() > after_first, c.heard) << c.second.t << " " << c.second.v;
    }
}

TEST_F(Contacts, TheNinthContactOfAFrameIsSilentButAFallStillSounds) {
    board();
    // Nine different coins, so that the repeat gap of a single coin cannot be what silences the
    // last one.
    for (int i = 0; i < 9; ++i) rig.sfx->contact(wall(0.1, i, 800));
    EXPECT_EQ(count("frame"), 8);
    rig.sfx->contact(fall(0.1, 12, 700));
    // The fall and the drop come after the budget is spent, and this coin is the first in its net,
    // so no clink adds a tak to the count below.
    rig.sfx->net(700, 12, 0);
    EXPECT_EQ(count("tak"), 8 + 1) << "the wall knocks' own taks, then the fall's";
    EXPECT_EQ(count("drop"), 1);
    rig.run(1);
    rig.sfx->contact(wall(0.2, 20, 800));
    EXPECT_EQ(count("frame"), 9) << "the next frame has its budget again";
}

// The contact at (60, 40) lies 20 units from the pocket at (40, 40), which makes it a knock on the
// jaw: one tak at 7 dB under its loudness and no frame sound. The coin's fall 0.1 s later then
// adds nothing, as the knock was already heard.
TEST_F(Contacts, AKnockAtAJawReplacesTheFrameAndHidesItsFallsTak) {
    board();
    rig.sfx->contact(wall(0.10, 5, 800, 60, 40));
    EXPECT_EQ(count("frame"), 0);
    ASSERT_EQ(knocks().size(), 1u);
    EXPECT_EQ(knocks()[0].what, "tak");
    EXPECT_NEAR(knocks()[0].db, SfxPlayer::loud(800, KNOCK_FULL) - 7.0, 1e-9);
    rig.sfx->contact(fall(0.2, 5, 900));
    EXPECT_EQ(knocks().size(), 1u) << "a fall within 0.15 s of its jaw knock";
    rig.sfx->contact(fall(0.2, 6, 900));
    EXPECT_EQ(knocks().size(), 2u) << "another coin's fall";

    ContactRig preview;
    preview.rig.sfx->new_shot({}, 0.0, ShotMaterials{});
    // This is the very centre of a pocket on the full board, yet it sounds as a plain frame knock,
    // since the shot was set up with an empty pocket list.
    preview.rig.sfx->contact(wall(0.10, 5, 800, 40, 40));
    EXPECT_EQ(preview.count("frame"), 1) << "without pockets no contact is a jaw knock";
}

TEST_F(Contacts, SlowFallsMakeNoTakAndRattlesSoundTheLip) {
    board();
    rig.sfx->contact(fall(0.1, 3, 300));
    EXPECT_TRUE(starts.empty());
    rig.sfx->contact(fall(0.1, 4, 500, true));
    ASSERT_EQ(knocks().size(), 1u);
    EXPECT_EQ(knocks()[0].what, "lip");
    // The lip is expected at the level of a speed of 800 although this fall has 500, so its
    // loudness is not simply taken from the event.
    EXPECT_NEAR(knocks()[0].db, SfxPlayer::loud(800, LIP_FULL) - 6.0, 1e-9);
}

TEST_F(Contacts, MaterialsChooseFamiliesPitchesAndBuses) {
    ShotMaterials m;
    m.ids = {{-1, "brass"}, {1, "glass"}, {2, "glass"}};
    // Equal pitches matter here: with the shared glass family they let the two coins' knocks merge
    // into one.
    m.voice = {{1, 1.0}, {2, 1.0}};
    m.frame = "lacquer";
    rig.sfx->new_shot({}, 0.0, m);
    rig.sfx->contact(hit(0.1, 1, 2, 600));
    ASSERT_EQ(knocks().size(), 1u) << "one knock for two coins of one family and pitch";
    EXPECT_EQ(knocks()[0].what, "tak_glass");
    EXPECT_EQ(knocks()[0].bus, "Timbre bright");
    rig.run(1);
    starts.clear();
    // At a speed of 200 both layers use their soft takes, while the hit at 600 above used the
    // ordinary one.
    rig.sfx->contact(wall(0.3, -1, 200));
    ASSERT_EQ(knocks().size(), 2u);
    EXPECT_EQ(knocks()[0].what, "frame_soft");
    EXPECT_EQ(knocks()[0].bus, "Timbre clear") << "lacquer is the softer of lacquer and brass";
    EXPECT_EQ(knocks()[1].what, "tok_metal_soft");
    EXPECT_EQ(knocks()[1].bus, "Master");
}

// A coin landing in an empty net only drops; a coin landing on another drops and then clinks. The
// test checks this by counting taks, and then measures the clink's delay in the rendered sound.
TEST_F(Contacts, TheFirstCoinInANetDoesNotClinkTheNextClinksAfterItsOwnFall) {
    board();
    rig.run(10);
    rig.sfx->net(400, 3, 0, 0.05);
    rig.run(200);
    EXPECT_EQ(count("tak"), 0);
    // Taken just before the call, as the delay given to net() counts from the clock's time at that
    // moment.
    const double second_at = rig.now_s();
    rig.sfx->net(400, 4, 0, 0.08);
    rig.run(200);
    EXPECT_EQ(count("tak"), 1);
    // Rendered: the drop sounds 80 ms on, the clink 35 to 65 ms after the drop.
    const std::size_t drop = onset(rig.buf(), rig.frame_at(second_at), 0.01);
    // The search starts 20 ms after the drop's onset, which is past its 1 ms burst and still
    // before the earliest clink at 35 ms.
    const std::size_t clink = onset(rig.buf(), drop + rig.frame_at(0.02), 0.01);
    // The extra millisecond is the silence at the head of every click. It cancels out in the gap
    // below, where both ends are click onsets.
    EXPECT_NEAR(static_cast<double>(drop) / RATE - second_at, 0.08 + 0.001, 0.0015);
    const double gap = static_cast<double>(clink - drop) / RATE;
    EXPECT_GE(gap, 0.035);
    EXPECT_LE(gap, 0.065 + 0.0015);
    rig.sfx->net(400, -1, -1);
    EXPECT_EQ(count("drop_heavy"), 1);
    rig.run(200);
    EXPECT_EQ(count("tak"), 1) << "no pocket, no clink";
}

// A player with one flick take on an output whose mix wait the test sets.
struct Timed : ::testing::Test {
    Timed() {
        fs.set_file("/a/flick_1.wav", audio::encode_wav(click()));
        SfxSetup s;
        s.audio_dir = "/a";
        s.files = &fs;
        s.log = [](const std::string&) {};
        s.on_start = [this](const VoiceStart& v) { starts.push_back(v); };
        player = std::make_unique<SfxPlayer>(clock, &out, s);
    }
    SetOutput out;
    platform::ManualClock clock;
    files::MemoryFileSystem fs;
    std::vector<VoiceStart> starts;
    // Declared last so that it is destroyed first, while the output, clock, file system and start
    // list it refers to still exist.
    std::unique_ptr<SfxPlayer> player;
};

// The take's leading silence is shortened by the time left before the contact, less the wait for
// the mix, times the pitch. With 0.05 s to go and a wait of 0.01 s, 0.04 s of silence is kept, so
// playing starts 0.06 s into a pad of 0.1 s. At double pitch the silence passes twice as fast, so
// 0.08 s is kept. The result stays between 0, for a contact far ahead, and PAD, for one that is
// already due.
TEST_F(Timed, AContactStartsInsideItsSilenceSoItsOnsetComesOnTime) {
    SfxPlayer& sfx = *player;
    struct Case {
        double at, wait, pitch, from;
    } cases[] = {{0.05, 0.01, 1.0, 0.06},
                 {0.3, 0.01, 1.0, 0.0},
                 {0.0, 0.01, 1.0, PAD},
                 {0.05, 0.01, 2.0, PAD - 0.08},
                 {0.02, 0.03, 1.0, PAD}};
    for (const Case& c : cases) {
        out.wait = c.wait;
        clock.advance(1000);
        sfx.play("flick", 0.0, c.pitch, 0, {}, c.at);
        ASSERT_FALSE(starts.empty());
        EXPECT_NEAR(starts.back().from, c.from, 1.0 / RATE) << c.at << " " << c.wait << " " << c.pitch;
    }
}

TEST_F(Timed, TheMixWaitIsTrustedOnlyWhenItIsPlausible) {
    SfxPlayer& sfx = *player;
    // The horizon is 1.3 frame times plus the largest mix wait, 12 ms at first. The frame time is
    // held between 4 and 50 ms: 16 ms gives 20.8 ms, 200 ms gives 65 ms and 1 ms gives 5.2 ms.
    EXPECT_NEAR(sfx.horizon(0.016), 0.0208 + 0.012, 1e-12);
    EXPECT_NEAR(sfx.horizon(0.2), 0.065 + 0.012, 1e-12);
    EXPECT_NEAR(sfx.horizon(0.001), 0.0052 + 0.012, 1e-12);
    // A plausible wait widens the largest seen, within 5..30 ms; an implausible one is replaced by
    // half the largest.
    struct Case {
        double wait, mix_max, used;
    } cases[] = {{0.02, 0.02, 0.02},
                 {-1.0, 0.02, 0.01},
                 {0.05, 0.02, 0.01},
                 {0.035, 0.03, 0.035},
                 {0.001, 0.03, 0.001}};
    // The order of the cases matters, because the largest wait carries over from one to the next.
    // A wait of 35 ms is still used as it is, though the largest stops at 30 ms; 50 ms is refused
    // and half of the largest, 10 ms, is used.
    for (const Case& c : cases) {
        out.wait = c.wait;
        clock.advance(100);
        sfx.play("flick", 0.0, 1.0, 0, {}, 0.08);
        EXPECT_DOUBLE_EQ(sfx.mix_max(), c.mix_max) << c.wait;
        EXPECT_NEAR(starts.back().from, PAD - (0.08 - c.used), 1.0 / RATE) << c.wait;
    }
    // The same frame time as in the first check now looks further ahead, since the largest wait
    // has grown from 12 to 30 ms.
    EXPECT_NEAR(sfx.horizon(0.016), 0.0208 + 0.03, 1e-12);
}

TEST(ContactTiming, TheLeadWeighsTheAudiosDelayAgainstThePictures) {
    struct Case {
        const char* os;
        double hz, latency, lead;
        const char* line;
    } cases[] = {
        {"Android", 60.0, 0.020, 0.075 - 2.5 / 60.0,
         "sfx: the audio's delay 75 ms, the picture's 41 ms: sounds start 33 ms ahead"},
        {"Linux", 0.0, 0.021, 0.026 - 0.025,
         "sfx: the audio's delay 26 ms, the picture's 25 ms: sounds start 1 ms ahead"},
        {"Linux", 120.0, 0.0, 0.005 - 0.0125,
         "sfx: the audio's delay 5 ms, the picture's 12 ms: sounds start 7 ms after"},
        {"iOS", 60.0, 0.5, 0.12,
         "sfx: the audio's delay 508 ms, the picture's 25 ms: sounds start 120 ms ahead"},
    };
    for (const Case& c : cases) {
        SetOutput out;
        out.lat = c.latency;
        platform::ManualClock clock;
        std::vector<std::string> log;
        SfxSetup s;
        s.os_name = c.os;
        s.refresh_hz = c.hz;
        s.audio_dir = "/none";
        s.log = [&](const std::string& line) { log.push_back(line); };
        SfxPlayer sfx(clock, &out, s);
        EXPECT_TRUE(log.empty()) << "computed after the first frame";
        sfx.step(0.016);
        EXPECT_NEAR(sfx.lead(), c.lead, 1e-9) << c.os;
        // A later change of latency must not move the lead, nor print a second line.
        out.lat = 1.0;
        EXPECT_NEAR(sfx.lead(), c.lead, 1e-9) << "kept once computed";
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0], c.line);
    }
    SetOutput out;
    out.lat = 0.05;
    platform::ManualClock clock;
    SfxSetup s;
    // A recording has no lead and logs nothing, even on an output with 50 ms of latency.
    s.recording = true;
    s.audio_dir = "/none";
    bool printed = false;
    s.log = [&](const std::string&) { printed = true; };
    SfxPlayer recorded(clock, &out, s);
    recorded.step(0.016);
    EXPECT_EQ(recorded.lead(), 0.0);
    EXPECT_FALSE(printed);
}

}  // namespace
}  // namespace sound::testing
