/*
 * Checks the game's program from outside and its option parser from inside. The option tests call
 * app::parse_options directly; the program tests run the built executable through popen and judge
 * it by its exit code and printed log. The last test joins the two ways: the executable records a
 * scene's sound to a WAV file, then the same scene is played in this process to learn when its
 * shot and first hit happened, and the onsets found in the recording must fall at those times.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "carrom/match_session.h"
#include "carrom/options.h"
#include "carrom/scenes.h"
#include "platform/audio/wav.h"
#include "platform/files/posix_file_system.h"

namespace {

struct Ran {
    int code = -1;
    std::string out;
};

// popen goes through the shell, so args is pasted in as shell text and a caller must quote its
// paths. Folding stderr into stdout puts error messages into out as well. The code stays -1 if
// popen fails or the process it started did not exit normally.
Ran carrom(const std::string& args) {
    const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 '" CARROM_EXE "' " + args + " 2>&1";
    Ran r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    // fgets stops at a newline or after 4095 characters; appending piece by piece joins longer
    // lines again.
    std::array<char, 4096> buf{};
    while (fgets(buf.data(), buf.size(), p)) r.out += buf.data();
    const int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Needs a newline before the head, so the very first line of s is not found. No match gives an
// empty string. For "a\nresult 1\n" and the head "result ", at is 1, the next newline is at 10,
// and substr(2, 8) gives "result 1".
std::string line_starting(const std::string& s, const std::string& head) {
    const auto at = s.find("\n" + head);
    if (at == std::string::npos) return {};
    return s.substr(at + 1, s.find('\n', at + 1) - at - 1);
}

TEST(Options, ReadTheMatchFlags) {
    const auto r = app::parse_options(
        {"--headless", "--auto", "--way", "freestyle", "--level", "hard", "--seed", "42", "--dt", "0.02"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->auto_match);
    EXPECT_EQ(r.options->way, "freestyle");
    EXPECT_EQ(r.options->level, "hard");
    EXPECT_EQ(r.options->seed, 42u);
    EXPECT_EQ(r.options->dt, 0.02);
    const auto w = app::parse_options({"--script", "--data", "/tmp/x"});
    ASSERT_TRUE(w.options);
    EXPECT_TRUE(w.options->script);
    EXPECT_FALSE(w.options->way) << "absent: the settings decide";
    EXPECT_EQ(w.options->assets_dir, CARROM_ASSET_DIR) << "the repository's pictures by default";
    const auto g = app::parse_options({"--demo", "drops", "--assets", "/tmp/art"});
    ASSERT_TRUE(g.options) << g.error;
    EXPECT_EQ(g.options->demo, "drops");
    EXPECT_EQ(g.options->assets_dir, "/tmp/art");
}

TEST(Options, RefuseWhatCannotRun) {
    const std::vector<std::vector<std::string>> bad = {
        {"--auto"},                         // a window is no place for it
        {"--headless", "--seed", "-3"},     // not a count
        {"--headless", "--seed", "12x"},    //
        {"--headless", "--dt", "nan"},      //
        {"--headless", "--dt"},             // no value
        {"--headless", "--scene", "rack"},  // a scene is only drawn into a picture
        {"--headless", "--screenshot", "a.png", "--scene", "nowhere"},
        {"--way"},
        {"--demo", "aura"},  // the galleries are kit, auras, drops, trails, frames and wins
        {"--assets"},
        {"--audio-out", "a.wav"},  // a window's sound goes to its device
        {"--headless", "--auto", "--audio-out", "a.wav"},
        {"--headless", "--audio-out"},
    };
    for (const auto& args : bad) EXPECT_FALSE(app::parse_options(args).options) << args.front();
}

TEST(Program, HeadlessAutoPrintsAWholeMatch) {
    const Ran r = carrom("--headless --auto --way classic --level easy --seed 3 --dt 0.05");
    EXPECT_EQ(r.code, 0) << r.out;
    const std::string result = line_starting(r.out, "result ");
    // rfind from position 0 can match at the start alone, which makes this a starts-with test.
    EXPECT_EQ(result.rfind("result over winner ", 0), 0u) << r.out;
    EXPECT_NE(result.find(" way classic level easy seed 3 "), std::string::npos) << result;
    EXPECT_NE(line_starting(r.out, "counters games 1 "), "") << "the match counted in the progress";
    EXPECT_EQ(r.out.rfind("shot 0 seat 0 ", 0), 0u) << "the log starts with the first shot";
    // The whole output is compared, so a log line that depended on the frame length or on real
    // time would break this.
    EXPECT_EQ(carrom("--headless --auto --way classic --level easy --seed 3 --dt 0.02").out, r.out)
        << "the frame length changes nothing";
}

TEST(Program, UnknownWayOrLevelIsAnErrorNotAMatch) {
    for (const char* args :
         {"--headless --auto --way nowhere", "--headless --auto --level godlike", "--headless --auto --dt 2",
          "--headless --auto --dt 1e-300", "--headless --screenshot x.png --way nowhere"}) {
        const Ran r = carrom(args);
        EXPECT_EQ(r.code, 2) << args << "\n" << r.out;
        EXPECT_EQ(r.out.find("result"), std::string::npos) << args;
    }
}

// The first onset at or after `from` seconds: a millisecond whose peak is loud and at least three
// times the loudest of the five before it.
double onset_after(const audio::Wav& w, double from) {
    // Samples per millisecond, 48 at a rate of 48000. Times below are sample index over rate,
    // which holds for one sample per frame.
    const std::size_t ms = static_cast<std::size_t>(w.rate / 1000);
    // The division drops an unfinished last millisecond, so the loops stay inside the samples.
    std::vector<int> peak(w.samples.size() / ms, 0);
    for (std::size_t i = 0; i < peak.size() * ms; ++i)
        peak[i / ms] = std::max(peak[i / ms], std::abs(int(w.samples[i])));
    // from must not be negative, as it is cast to an unsigned index.
    for (std::size_t m = static_cast<std::size_t>(from * 1000.0); m < peak.size(); ++m) {
        int before = 0;
        for (std::size_t k = m >= 5 ? m - 5 : 0; k < m; ++k) before = std::max(before, peak[k]);
        // After near silence the floor of 330 decides; after a peak of 200 the millisecond must
        // pass 600.
        if (peak[m] > 330 && peak[m] > 3 * before) {
            // Narrows the answer from a millisecond to a sample: the first one above the earlier
            // peak. One exists, since the millisecond's peak is above it.
            for (std::size_t i = m * ms; i < (m + 1) * ms; ++i)
                if (std::abs(int(w.samples[i])) > before) return static_cast<double>(i) / w.rate;
        }
    }
    return -1.0;
}

TEST(Program, AHeadlessBreakIsRecordedWithItsSoundsOnTheShotsEvents) {
    const std::string path = std::string(CARROM_BINARY_DIR) + "/tests/app/break.wav";
    // A recording left by an earlier run must not be read in place of this one.
    std::remove(path.c_str());
    // The shot's own sounds only: the screen's and the banners' cues would sit under its first knocks.
    const std::string sounds = std::string(CARROM_BINARY_DIR) + "/tests/app/shot_sounds";
    const std::string make = "rm -rf '" + sounds + "' && '" CARROM_SIM_EXE "' sounds '" + sounds +
                             "' > /dev/null && rm -f '" + sounds + "'/ui_*.wav '" + sounds + "'/st_*.wav";
    ASSERT_EQ(std::system(make.c_str()), 0) << make;
    const Ran r = carrom("--headless --scene break --sounds '" + sounds + "' --audio-out '" + path + "'");
    ASSERT_EQ(r.code, 0) << r.out;
    files::PosixFileSystem fs;
    auto bytes = fs.read(path, audio::WAV_MAX_BYTES);
    ASSERT_TRUE(bytes.ok());
    const audio::WavResult wav = audio::decode_wav(bytes.value());
    ASSERT_TRUE(wav.wav) << wav.error;
    EXPECT_EQ(wav.wav->rate, 48000);
    EXPECT_GT(wav.wav->frames(), 48000u);

    // The same scene in this process, for the shot's start on the clock and its events.
    render::Scene scene;
    app::SessionSetup setup;
    setup.seed = 1;
    setup.table.opening = false;
    double played = 0.0;  // the frames' time line, which the recording follows
    // Set before the session is built, so the frames run by start() are counted too.
    setup.before_frame = [&](double delta) { played += delta; };
    platform::ManualClock clock;
    app::MatchSession session(clock, scene, setup);
    session.start();
    ASSERT_TRUE(app::play_scene(session, clock, "break"));
    const game::Game& g = session.game();
    // shot_t is how long the shot has been running, so taking it from the time played gives the
    // shot's start.
    const double t0 = played - g.shot_t;
    ASSERT_GE(g.ear.events().size(), 2u);
    // The second event is taken as the first hit, hence the check for at least two.
    const double first_hit = g.ear.events()[1].t;

    const double flick = onset_after(*wav.wav, t0 - 0.005);
    // About 17.7 ms after the shot's start, give or take 2 ms. An onset that was not found is -1
    // and fails here.
    EXPECT_NEAR(flick, t0 + 1.0 / 60.0 + 0.001, 0.002) << "the flick starts in the shot's first frame";
    // Searching from 10 ms past the flick keeps the flick itself from being found again.
    EXPECT_NEAR(onset_after(*wav.wav, flick + 0.01), t0 + first_hit + CarromEngine::DT, 0.002)
        << "the first hit sounds as the picture shows it";
}

}  // namespace
