// The finishing chain of the master bus and the slides' low-pass, measured with tones through the
// player on the offline output.
#include <gtest/gtest.h>

#include "sound/timbre.h"
#include "sound_rig.h"

namespace sound::testing {
namespace {

// The level of tone() at its default amplitude, about -12 dB of full scale.
const double TONE_DB = 20.0 * std::log10(0.25);

// The level of a tone of hz played through the named bus at db, measured once it has settled.
double through(double hz, std::string_view bus, double db, SfxSetup setup = {},
               const std::optional<ShotMaterials>& board = std::nullopt) {
    SoundRig rig({{"ui_tap", tone(hz, 1.2)}}, setup);
    if (board) rig.sfx->new_shot({}, 0.0, *board);
    // The play begins at 20 ms, so the 1.2 s tone lasts until 1.22 s and the measured half second
    // lies well inside it, clear of the start and the end.
    rig.run(20);
    rig.sfx->play("tap", db, 1.0, 0, bus);
    rig.run(1100, 10);
    return sine_db(rig.buf(), rig.frame_at(0.5), rig.frame_at(1.0));
}

TEST(MasterChain, TheEqualiserHoldsItsGainAtEachBandCentre) {
    // Each tone is played at a band's centre; what is left after taking off its own level, the -40
    // dB asked for and the master's lift is the equaliser's gain there.
    for (std::size_t i = 0; i < EQ_BANDS.size(); ++i) {
        const double got = through(EQ_BANDS[i], "", -40.0) - (TONE_DB - 40.0 + MASTER_LIFT);
        EXPECT_NEAR(got, MASTER_EQ[i], 1.0) << EQ_BANDS[i] << " Hz";
    }
}

TEST(MasterChain, TheLimiterHoldsPeaksAtItsCeiling) {
    SoundRig rig({{"ui_tap", tone(1000.0, 1.0, 0.9)}});
    rig.sfx->play("tap", 0.0);
    // Two equal tones started at the same time add up to a peak of 1.8, about 5 dB over full
    // scale, so the limiter has to work.
    rig.sfx->play("tap", 0.0);
    rig.run(1000, 10);
    const double peak = peak_db(rig.buf(), 0, rig.buf().size());
    EXPECT_LE(peak, MASTER_CEILING + 0.01);
    EXPECT_GE(peak, MASTER_CEILING - 0.1) << "a loud tone is held at the ceiling, not below it";
}

TEST(MasterChain, TheMaterialBusesColourTheirSounds) {
    SfxSetup plain;
    plain.finish_master = false;
    // With the finishing chain off, the difference between a tone through a bus and the same tone
    // without it is the bus's colour alone.
    const double dry = through(10000.0, "", -20.0, plain);
    EXPECT_NEAR(through(10000.0, "Timbre soft", -20.0, plain) - dry, -20.0, 1.0);
    EXPECT_NEAR(through(100.0, "Timbre soft", -20.0, plain) - through(100.0, "", -20.0, plain), 2.0, 1.0);
    EXPECT_NEAR(through(3200.0, "Timbre bright", -20.0, plain) - through(3200.0, "", -20.0, plain), 1.0, 1.0);
}

// The figures are those of a fourth-order Butterworth low-pass: -3 dB at the cutoff and about -24
// dB at twice it. Roughness raises the cutoff by its square root, so stone at 1.6 gives 7000 x
// 0.92 x 1.265, about 8146 Hz.
TEST(FrictionBus, TheSlideLowPassIsDown24DbAnOctaveAboveItsCutoff) {
    SfxSetup plain;
    plain.finish_master = false;
    struct Case {
        const char* surface;
        double rough;
        double cutoff;
    } cases[] = {
        {"wood", 1.0, 7000.0}, {"cloth", 1.0, 4200.0}, {"stone", 1.6, 7000.0 * 0.92 * std::sqrt(1.6)}};
    for (const Case& c : cases) {
        ShotMaterials board;
        board.surface = c.surface;
        board.rough = c.rough;
        {
            SoundRig rig({}, plain);
            rig.sfx->new_shot({}, 0.0, board);
            rig.run(2);
            EXPECT_NEAR(rig.sfx->friction_cutoff(), c.cutoff, 1e-6) << c.surface;
        }
        const double at_cutoff =
            through(c.cutoff, "Friction", -20.0, plain, board) - through(c.cutoff, "", -20.0, plain);
        const double octave_up = through(2.0 * c.cutoff, "Friction", -20.0, plain, board) -
                                 through(2.0 * c.cutoff, "", -20.0, plain);
        EXPECT_NEAR(at_cutoff, -3.0, 0.5) << c.surface;
        EXPECT_NEAR(octave_up, -24.0, 1.0) << c.surface;
    }
}

}  // namespace
}  // namespace sound::testing
