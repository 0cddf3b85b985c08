// The slide loops: their smoothing, levels, pitches and the board's colour, and the drone.
#include <gtest/gtest.h>

#include "sound_rig.h"

namespace sound::testing {
namespace {

const double TONE_DB = 20.0 * std::log10(0.25);

// Both loops are pure tones and the finishing chain is off, so levels and pitches can be read
// directly from the rendered end of the buffer.
struct Slides : ::testing::Test {
    Slides() : rig({{"slide", tone(500.0, 2.0)}, {"drone", tone(300.0, 2.0)}}, plain()) {}
    static SfxSetup plain() {
        SfxSetup s;
        s.finish_master = false;
        return s;
    }
    // Frames of 1/60 s, feeding the loops each frame before the player's step.
    void frames(int n, double striker, double coins, double slider_level) {
        for (int i = 0; i < n; ++i) {
            rig.sfx->slide_pieces(striker, coins);
            if (slider_level > 0) rig.sfx->slider(slider_level);
            // The clock counts whole milliseconds, so it moves 17 while the player is told exactly
            // 1/60 s, the step the smoothing figures in the tests rely on. Rendering comes before
            // the step, so a frame's new levels are heard from the next frame on.
            rig.clock.advance(17);
            rig.out.render_to(rig.clock.ticks_ms() * RATE / 1000);
            rig.sfx->step(1.0 / 60.0);
        }
    }
    double heard(double seconds) {
        const std::size_t end = rig.buf().size();
        return sine_db(rig.buf(), end - rig.frame_at(seconds), end);
    }
    bool playing(std::string_view loop) { return rig.sfx->mixer().playing(SfxPlayer::loop_voice(loop)); }

    SoundRig rig;
};

// The striker's full feed aims at 0.4. The level rises at 40 a second, reaching about 0.195 after
// one frame, falls at 25 a second when the feed is zero, and at only 9 when a lower feed remains:
// from 0.2636 towards 0.2 gives about 0.255.
TEST_F(Slides, LevelsRiseQuicklyAndFallBackWhenTheFeedStops) {
    frames(1, 1.0, 0.0, 0.0);
    EXPECT_NEAR(rig.sfx->slide_levels()[0], 0.4 * (1.0 - std::exp(-40.0 / 60.0)), 1e-9);
    frames(60, 1.0, 0.0, 0.0);
    EXPECT_NEAR(rig.sfx->slide_levels()[0], 0.4, 1e-6);
    frames(1, 0.0, 0.0, 0.0);
    EXPECT_NEAR(rig.sfx->slide_levels()[0], 0.4 * std::exp(-25.0 / 60.0), 1e-6) << "about 0.26";
    frames(1, 0.5, 0.0, 0.0);
    EXPECT_NEAR(rig.sfx->slide_levels()[0], 0.2636 + (0.2 - 0.2636) * (1.0 - std::exp(-9.0 / 60.0)), 1e-3)
        << "a slowing shot releases at 9 a second";
}

TEST_F(Slides, TheSliderAloneOnWoodPlaysAt15DbBelowItsTakeAndFollowsTheStrikersPitch) {
    rig.sfx->slide_mats("glass", "wood");
    frames(90, 0.0, 0.0, 1.0);
    EXPECT_NEAR(heard(0.3), TONE_DB + FRICTION_DB + SLIDER_LIFT, 0.2);
    const std::size_t end = rig.buf().size();
    // The two factors bring the 500 Hz take to about 615 Hz.
    EXPECT_NEAR(frequency(rig.buf(), end - rig.frame_at(0.4), end), 500.0 * 1.06 * 1.16, 500.0 * 0.01);
    EXPECT_FALSE(playing("slide_coins"));
}

TEST_F(Slides, AClothBoardSlidesDullerAndQuieter) {
    frames(90, 0.0, 1.0, 0.0);
    const double wood = heard(0.3);
    ShotMaterials cloth;
    cloth.surface = "cloth";
    rig.sfx->new_shot({}, 0.0, cloth);
    frames(90, 0.0, 1.0, 0.0);
    // The 500 Hz tone lies far below either cutoff, so the 2.5 dB is the cloth's own change of
    // level and not the filter's.
    EXPECT_NEAR(heard(0.3) - wood, -2.5, 0.2);
    EXPECT_DOUBLE_EQ(rig.sfx->friction_cutoff(), 0.6 * 7000.0);
    EXPECT_NEAR(wood, TONE_DB + FRICTION_DB + COIN_SLIDE_DB + 20.0 * std::log10(SHOT_SLIDE), 0.3);
}

TEST_F(Slides, AQuietLoopStopsAndMutingStopsBothAtTheNextFrame) {
    frames(30, 1.0, 1.0, 0.0);
    EXPECT_TRUE(playing("slide"));
    EXPECT_TRUE(playing("slide_coins"));
    // Twenty frames at 25 a second leave about 0.0001 of the 0.4, well under the level where the
    // loop is stopped.
    frames(20, 0.0, 0.0, 0.0);
    EXPECT_LT(rig.sfx->slide_levels()[0], 0.004);
    EXPECT_FALSE(playing("slide"));
    frames(30, 1.0, 1.0, 0.0);
    rig.sfx->set_muted(true);
    // The feed stays at full in this frame, so it is the mute that stops the loops.
    frames(1, 1.0, 1.0, 0.0);
    EXPECT_FALSE(playing("slide"));
    EXPECT_FALSE(playing("slide_coins"));
}

TEST_F(Slides, TheDroneFadesInAndOutOnItsOwn) {
    rig.sfx->drone(1.0);
    frames(1, 0, 0, 0);
    // The drone approaches its level at 2.5 a second: about 0.04 after one frame, and practically
    // all of it after the 5 s that follow.
    EXPECT_NEAR(rig.sfx->drone_level(), 1.0 - std::exp(-2.5 / 60.0), 1e-9);
    EXPECT_TRUE(playing("drone"));
    frames(300, 0, 0, 0);
    EXPECT_NEAR(heard(0.3), TONE_DB + DRONE_DB, 0.2);
    rig.sfx->drone(0.0);
    frames(90, 0, 0, 0);
    EXPECT_FALSE(playing("drone"));
}

}  // namespace
}  // namespace sound::testing
