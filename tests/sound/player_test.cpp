// The sound player measured on what the offline output renders: levels, pitches, the voice pool,
// delayed ticks, interface sounds and the music loops.
#include <gtest/gtest.h>

#include "sound_rig.h"

namespace sound::testing {
namespace {

// The master's colour and lift at 1 kHz, where the equaliser's band is +2.5 dB.
constexpr double MASTER_AT_1K = 2.5 + MASTER_LIFT;
const double TONE_DB = 20.0 * std::log10(0.25);

// The trims follow from the last two columns: great is 1.5 dB down, lose 12 dB down, and the other
// two have none. coin_in also shows that a kind plays from a single take whose number is not 1.
TEST(SfxLevels, APlayMeasuresItsLevelPlusTrim) {
    struct Case {
        const char* kind;
        const char* file;
        double db;
        double heard;  // the level asked plus the kind's trim
    } cases[] = {
        {"tap", "ui_tap", -20.0, -20.0},
        {"great", "st_great", -11.0, -12.5},
        {"lose", "st_lose", -14.0, -26.0},
        {"coin_in", "coin_in_3", -30.0, -30.0},
    };
    for (const Case& c : cases) {
        SoundRig rig({{c.file, tone(1000.0, 0.5)}});
        rig.run(10);
        const double from = rig.now_s();
        rig.sfx->play(c.kind, c.db);
        rig.run(400);
        // The window begins 0.1 s after the play and ends 0.15 s before the take does, so neither
        // edge of the tone is measured.
        const double got = sine_db(rig.buf(), rig.frame_at(from + 0.1), rig.frame_at(from + 0.35));
        EXPECT_NEAR(got, TONE_DB + c.heard + MASTER_AT_1K, 0.2) << c.kind;
    }
}

TEST(SfxLevels, PitchIsClampedToAnOctaveEachWay) {
    struct Case {
        double pitch;
        double hz;
    } cases[] = {{3.0, 2000.0}, {0.2, 500.0}, {1.3, 1300.0}};
    for (const Case& c : cases) {
        // Long enough for the highest pitch: at double speed the 2 s take still lasts 1 s, past
        // the end of the measured window.
        SoundRig rig({{"ui_tap", tone(1000.0, 2.0)}});
        rig.sfx->play("tap", -20.0, c.pitch);
        rig.run(500);
        EXPECT_NEAR(frequency(rig.buf(), rig.frame_at(0.05), rig.frame_at(0.45)), c.hz, c.hz * 0.01)
            << c.pitch;
    }
}

// 48 voices of one constant level each: the mix counts how many sound. Voice k starts k ms in and
// lasts 200 ms, so each ends at its own moment and a missing end step names the voice that was cut.
TEST(SfxVoices, AFullPoolCutsInRotationAndAnIdleVoiceIsTakenFirst) {
    constexpr std::int16_t D = 300;
    SfxSetup plain;
    plain.finish_master = false;
    SoundRig rig({{"ui_tick", level(D, 0.2)}, {"ui_go", level(D, 0.03)}, {"heart", level(3 * D, 0.5)}},
                 plain);
    const double unit = D / 32768.0;
    // Reads one sample and divides by one voice's level. The times asked for end in half
    // milliseconds, between the starts and ends of voices, which fall on whole ones.
    auto count_at = [&](double s) { return rig.buf()[rig.frame_at(s)] / unit; };
    for (int k = 0; k < 48; ++k) {
        // Voice 20 gets the 30 ms take, so it falls idle at 50 ms while the other voices are still
        // sounding.
        rig.sfx->play(k == 20 ? "ui_go" : "ui_tick");
        rig.run(1);
    }
    // The 48 plays took the voices in turn and brought the cursor round to the start again.
    EXPECT_EQ(rig.sfx->cursor(), 0);
    rig.run(30);
    EXPECT_NEAR(count_at(0.0475), 48.0, 0.01);
    EXPECT_NEAR(count_at(0.0525), 47.0, 0.01) << "the short take on voice 20 ended";
    // An idle voice anywhere is taken before any is cut.
    rig.sfx->play("heart");
    // The search passed the busy voices from 0 on, took the idle voice 20 and left the cursor just
    // after it.
    EXPECT_EQ(rig.sfx->cursor(), 21);
    rig.run(10);
    EXPECT_NEAR(count_at(0.083), 50.0, 0.01) << "47 voices and the new one at three";
    // All busy: the voice at the cursor (21) is cut and the cursor moves on by one.
    rig.sfx->play("heart");
    // At 88 ms the other voices are busy, so voice 21 goes: 50 less one, plus three for the new
    // sound, makes 52.
    EXPECT_EQ(rig.sfx->cursor(), 22);
    rig.run(200);
    EXPECT_NEAR(count_at(0.093), 52.0, 0.01) << "one cut, one more at three";
    // Voice k ends at k ms + 200 ms: voice 20 ended long ago, voice 21 was cut, so the mix stays
    // level from 220.5 ms to 221.5 ms and drops by one at 222.5 ms.
    EXPECT_NEAR(count_at(0.2195) - count_at(0.2215), 0.0, 0.01);
    // Voice 22 is the next to run out, at 222 ms. Both long sounds last 0.5 s, so they add nothing
    // to the difference.
    EXPECT_NEAR(count_at(0.2215) - count_at(0.2225), 1.0, 0.01);
}

TEST(SfxTicks, TimeUpSoundsTwoTicks130MsApartTheSecondQuieterAndLower) {
    SoundRig rig({{"tick", tone(2000.0, 0.03, 0.5)}});
    rig.run(5);
    rig.sfx->time_up();
    rig.run(300);
    const std::size_t first = onset(rig.buf(), 0, 1e-3);
    // Starts 50 ms after the first onset, when the 30 ms tick is over, so the first tick cannot be
    // found again.
    const std::size_t second = onset(rig.buf(), first + rig.frame_at(0.05), 1e-3);
    // Stops the test here if there was no second tick, since the sums below would use npos as a
    // position.
    ASSERT_NE(second, std::string::npos);
    EXPECT_NEAR(static_cast<double>(second - first) / RATE, 0.130, 0.001);
    const double a = peak_db(rig.buf(), first, first + rig.frame_at(0.02));
    const double b = peak_db(rig.buf(), second, second + rig.frame_at(0.02));
    EXPECT_LT(b, a - 1.0);
    // A pitch of 0.84 brings 2000 Hz down to 1680 and stretches the take to about 36 ms, so the 25
    // ms window stays inside it.
    EXPECT_NEAR(frequency(rig.buf(), second, second + rig.frame_at(0.025)), 2000.0 * 0.84, 40.0);
}

TEST(SfxInterface, RepeatsWithin40MsSoundOnceButBothCount) {
    SfxSetup plain;
    plain.finish_master = false;
    SoundRig rig({{"ui_tap", click()}}, plain);
    rig.sfx->ui("tap");
    rig.run(30);
    rig.sfx->ui("tap");
    rig.run(100);
    EXPECT_EQ(rig.sfx->ui_count(), 2);
    const std::size_t first = onset(rig.buf(), 0);
    // A second tap would be found 30 ms after the first, so the search begins at 25 ms, past the
    // first click's burst.
    EXPECT_EQ(onset(rig.buf(), first + rig.frame_at(0.025)), std::string::npos) << "the second tap is silent";
}

// The hush lasts 350 ms: a call at 349 ms is dropped without being counted, and one at 351 ms
// plays.
TEST(SfxInterface, HushedScreenSoundsAreNeitherHeardNorCounted) {
    SoundRig rig({{"ui_open", click()}});
    rig.sfx->hush_ui();
    rig.run(349);
    rig.sfx->ui_screen("ui_open");
    EXPECT_EQ(rig.sfx->ui_count(), 0);
    rig.run(2);
    rig.sfx->ui_screen("ui_open");
    EXPECT_EQ(rig.sfx->ui_count(), 1);
    rig.run(50);
    // The click's own silence puts the onset at about 352 ms, within the tolerance.
    EXPECT_NEAR(static_cast<double>(onset(rig.buf(), 0)) / RATE, 0.351, 0.002);
}

TEST(SfxInterface, MutedPlaysNothingButUiStillCounts) {
    SoundRig rig({{"ui_tap", click()}});
    rig.sfx->set_muted(true);
    rig.sfx->ui("tap");
    rig.sfx->play("tap");
    rig.run(50);
    // Muting differs from hushing here: the muted ui() call still counts, and the plain play()
    // does not add to the count.
    EXPECT_EQ(rig.sfx->ui_count(), 1);
    EXPECT_EQ(onset(rig.buf(), 0), std::string::npos);
}

TEST(SfxFiles, MissingAndBrokenFilesLeaveTheirKindsSilent) {
    // The broken file ends right after the name of its format chunk. The length of 16 has to be
    // given, as the text contains zero bytes that would otherwise end it early.
    SoundRig rig({{"tok_1", click()}}, {}, 0.0, {{"tok_2", std::string("RIFF\x10\0\0\0WAVEfmt ", 16)}});
    EXPECT_EQ(rig.sfx->takes("tok").size(), 1u);
    // Only the broken file is logged; kinds with no file at all, such as frame, are silent without
    // a message.
    ASSERT_EQ(rig.log.size(), 1u);
    EXPECT_NE(rig.log[0].find("tok_2.wav is skipped"), std::string::npos) << rig.log[0];
    EXPECT_TRUE(rig.sfx->takes("frame").empty());
    rig.sfx->play("frame");
    rig.sfx->play("no such kind");
    rig.run(20);
    EXPECT_EQ(onset(rig.buf(), 0), std::string::npos);
}

TEST(SfxFiles, ContactTakesCarryTheirLeadingSilenceAndOthersDoNot) {
    SoundRig rig({{"tok_1", click()}, {"tick", click()}});
    EXPECT_NEAR(rig.sfx->takes("tok")[0].pad, PAD, 1.0 / RATE);
    // The frame count includes the pad put before the 20 ms click, so the silence is part of the
    // stored take.
    EXPECT_EQ(rig.sfx->takes("tok")[0].frames(), rig.frame_at(PAD + 0.02));
    EXPECT_EQ(rig.sfx->takes("tick")[0].pad, 0.0);
    // No air file was given, yet the kind has two takes: the player makes them itself, at 22050
    // frames a second.
    ASSERT_EQ(rig.sfx->takes("air").size(), 2u);
    EXPECT_EQ(rig.sfx->takes("air")[0].frames(), static_cast<std::int64_t>(0.42 * 22050));
    EXPECT_EQ(rig.sfx->takes("air")[1].frames(), static_cast<std::int64_t>(0.5 * 22050));
}

struct Music : ::testing::Test {
    Music() : rig({{"victory", tone(500.0, 1.0)}, {"mm_scan", tone(700.0, 1.0)}}) {}
    // The 20 ms before s hold 10 whole periods of the 500 Hz loop and 14 of the 700 Hz one, so the
    // RMS does not depend on the phase.
    double level_at(double s) { return sine_db(rig.buf(), rig.frame_at(s - 0.02), rig.frame_at(s)); }
    SoundRig rig;
};

TEST_F(Music, VictoryFadesInOnceAndOut) {
    rig.sfx->victory(true);
    // The second call must not start the loop again or add a second copy; the level check below
    // would show it.
    rig.sfx->victory(true);
    EXPECT_TRUE(rig.sfx->victory_on());
    rig.run(1500, 10);
    Eq6 master;
    master.set(MASTER_EQ, RATE);
    // The take lasts 1 s, so a full level at 1.5 s also shows that it loops. The equaliser's share
    // at 500 Hz, which is not taken from a band's own figure, is computed from its response.
    EXPECT_NEAR(level_at(1.5), TONE_DB + VICTORY_DB + MASTER_LIFT + master.response_db(500.0, RATE), 0.2);
    EXPECT_LT(level_at(0.2), level_at(1.5) - 6.0) << "it fades in";
    rig.sfx->victory(false);
    EXPECT_FALSE(rig.sfx->victory_on());
    rig.run(1000, 10);
    EXPECT_LT(level_at(2.5), -100.0) << "faded out and stopped";
    EXPECT_FALSE(rig.sfx->mixer().playing(SfxPlayer::loop_voice("victory")));
}

TEST_F(Music, MutedStartsNoMusicAndMutingFadesWhatPlays) {
    rig.sfx->set_muted(true);
    rig.sfx->victory(true);
    rig.sfx->scan(true);
    // A request made while muted is dropped, not kept for later, which is why both loops are asked
    // for again after unmuting.
    EXPECT_FALSE(rig.sfx->victory_on());
    rig.run(300, 10);
    EXPECT_LT(level_at(0.3), -100.0);
    rig.sfx->set_muted(false);
    rig.sfx->victory(true);
    rig.sfx->scan(true);
    rig.run(1500, 10);
    EXPECT_GT(level_at(1.8), -40.0);
    rig.sfx->set_muted(true);
    // The flag goes off at once, while the sound itself takes time to fade.
    EXPECT_FALSE(rig.sfx->victory_on());
    rig.run(1200, 10);
    EXPECT_LT(level_at(3.0), -100.0) << "both loops faded out on mute";
}

TEST(SfxMusic, AVictoryLoopThatCannotLoadLeavesTheFlagOff) {
    SoundRig rig;
    rig.sfx->victory(true);
    EXPECT_FALSE(rig.sfx->victory_on());
}

// Times run from the play at 0: a rest asked for at 2 s is refused, one at 3.1 s reaches the page.
// Repeating it sends nothing more, and the next play sends false to wake the page.
TEST(SfxRest, TheWebPageRestsOnlyAfterThreeQuietSeconds) {
    SfxSetup web;
    web.web = true;
    std::vector<bool> page;
    web.page_rest = [&](bool rest) { page.push_back(rest); };
    SoundRig rig({{"ui_tap", click()}}, web);
    rig.sfx->play("tap");
    rig.run(2000, 100);
    rig.sfx->rest(true);
    EXPECT_TRUE(page.empty()) << "a play 2 s ago keeps the page awake";
    rig.run(1100, 100);
    rig.sfx->rest(true);
    rig.sfx->rest(true);
    EXPECT_EQ(page, std::vector<bool>({true}));
    rig.sfx->play("tap");
    EXPECT_EQ(page, std::vector<bool>({true, false})) << "a play wakes the page first";

    SoundRig desktop({{"ui_tap", click()}}, SfxSetup{});
    desktop.run(4000, 100);
    desktop.sfx->rest(true);  // nothing to call outside the web
}

}  // namespace
}  // namespace sound::testing
