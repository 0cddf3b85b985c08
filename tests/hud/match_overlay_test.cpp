/*
 * Checks what the match screen shows and plays on a HUD driven by a fake host: card figures and
 * notes, the clock, the aid tray, the intro, toasts, coach captions and replays. Helpers such as
 * card_figure, clock_path and pot_figure are called directly. The other tests set fields on the
 * host or the HUD, run frames, and read back the recorded drawing lines, tap areas or sounds.
 * Several of them ask for a redraw after writing a field directly, so that the next frame paints
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "hud/match_painters.h"
#include "rig.h"

namespace {

using hud_test::Rig;

// The match screen of a phone-sized layout, with the aid cells under the rail.
void on_match(Rig& rig) {
    hud::PlayLayout play;
    play.top = 100;
    play.block_h = 300;
    play.their_slider = {20, 330, 1040, 60};
    // Rects read x, y, width, height. The cells start at y 1700, below the box given to layout
    // that ends at 1500 + 160 = 1660, and span x 180 to 530 and 550 to 900, which leaves 20
    // between them.
    play.pow[0] = {180, 1700, 350, 120};
    play.pow[1] = {550, 1700, 350, 120};
    play.chat = {40, 2140, 120, 120};
    play.menu = {920, 2140, 120, 120};
    rig.hud.set_play_layout(play);
    rig.hud.layout({1080, 2340}, 24, {20, 400, 1040, 1040}, {20, 1500, 1040, 160}, {}, 24);
    rig.hud.open_screen("play");
    // Coach captions are chosen by this clock, so a test about them sets its own time after
    // calling on_match.
    rig.hud.set_screen_t(9);
}

int count(const std::vector<std::string>& v, const std::string& s) {
    return int(std::count(v.begin(), v.end(), s));
}

// Without freestyle the figure is 9 less shown, held at 0: 12 shown would give -3 and must read 0.
// With freestyle the score is printed instead, shortened, so 1240 reads 1.2K and shown plays no
// part.
struct FigureCase {
    const char* name;
    bool freestyle;
    int shown;
    long long score;
    const char* figure;
};

class CardFigures : public ::testing::TestWithParam<FigureCase> {};

TEST_P(CardFigures, CountDownToZeroAndNoFurther) {
    const FigureCase& c = GetParam();
    Rig rig;
    rig.host.freestyle = c.freestyle;
    rig.host.scores[0] = c.score;
    rig.hud.shown[0] = c.shown;
    EXPECT_EQ(hud::card_figure(rig.hud, 0), c.figure);
}

INSTANTIATE_TEST_SUITE_P(Cards, CardFigures,
                         ::testing::Values(FigureCase{"NoneYet", false, 0, 0, "9"},
                                           FigureCase{"AllPocketed", false, 9, 0, "0"},
                                           FigureCase{"ShownRunsAhead", false, 12, 0, "0"},
                                           FigureCase{"FreestyleScore", true, 4, 1240, "1.2K"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Cards, TheRivalsNoteCountsDownTheGraceAndStopsAtZero) {
    Rig rig;
    rig.host.notes[1] = "Thinking";
    EXPECT_EQ(hud::their_note(rig.hud, 1), "Thinking");
    // A time gone overrides the note, although notes[1] still holds its text. The expected values
    // fit a grace of one minute: 20.5 s gone leave 39.5 s, which reads as 40, and 75 s would leave
    // a negative rest, which reads as 0.
    rig.host.gone_ms = 20500;
    EXPECT_EQ(hud::their_note(rig.hud, 1), "Reconnecting… 40 s");
    rig.host.gone_ms = 75000;
    EXPECT_EQ(hud::their_note(rig.hud, 1), "Reconnecting… 0 s");
    on_match(rig);
    rig.frames(2);
    EXPECT_TRUE(rig.drew("RECONNECTING… 0 S")) << "drawn in capitals under the figure";
}

// The clock's track is the only polyline of width 7 the overlay draws.
bool clock_drawn(Rig& rig) {
    for (const std::string& l : rig.renderer.lines())
        if (l.find("polyline") != std::string::npos && l.find("w=7.00") != std::string::npos) return true;
    return false;
}

TEST(Cards, TheClockRunsOnPlayButNeverOnTheGameOverCard) {
    Rig rig;
    on_match(rig);
    rig.host.clock = 0.5;
    rig.frames(2);
    EXPECT_TRUE(clock_drawn(rig));
    // The host's clock stays at 0.5, so only the change of screen can take the track away.
    rig.hud.open_screen("over");
    rig.frames(2);
    EXPECT_FALSE(clock_drawn(rig));
}

TEST(Clock, TurnsRedAtAQuarterAndEmptiesAtZero) {
    // The bound is inclusive: exactly 0.25 is already red.
    EXPECT_FALSE(hud::clock_look(0.2501, 0).red);
    EXPECT_TRUE(hud::clock_look(0.25, 0).red);
    EXPECT_TRUE(hud::clock_look(0.0, 0).red);
    // The perimeter is 80 and the path starts in the middle of the top edge. A quarter is 20: 10
    // to the corner (10, -10), then 10 down the right side to (10, 0). A full turn ends where it
    // began.
    const std::vector<hud::Vec2> square{{10, -10}, {10, 10}, {-10, 10}, {-10, -10}};
    const hud::Vec2 top{0, -10};
    EXPECT_EQ(hud::clock_path(square, top, 0).size(), 1u) << "nothing lit at zero";
    const std::vector<hud::Vec2> quarter = hud::clock_path(square, top, 0.25);
    EXPECT_NEAR(quarter.back().x, 10, 1e-4);
    EXPECT_NEAR(quarter.back().y, 0, 1e-4) << "a quarter runs clockwise to the right side's middle";
    const std::vector<hud::Vec2> full = hud::clock_path(square, top, 1);
    EXPECT_NEAR(full.back().x, 0, 1e-4);
    EXPECT_NEAR(full.back().y, -10, 1e-4);
}

TEST(Cards, TheirLayersAreNotRenderedAgainWhileTheMatchIdles) {
    Rig rig;
    on_match(rig);
    // The first frames have layers to render, so the count is taken only once they have run.
    rig.frames(10);
    const std::int64_t before = rig.hud.ui.layers.renders;
    rig.frames(100);
    EXPECT_EQ(rig.hud.ui.layers.renders, before);
    // Written straight into the HUD, so the redraw is asked for by hand; a single frame must then
    // be enough.
    rig.hud.shown[0] = 3;
    rig.hud.redraw();
    rig.frame();
    EXPECT_GT(rig.hud.ui.layers.renders, before) << "a coin landing shows at once";
}

// The texts are compared whole, so a drawn "120?" does not count as "120". An armed_age of -1
// means that nothing is armed.
struct TrayCase {
    const char* name;
    bool free;
    int on, charges, wait;
    std::int64_t cost, armed_age;
    std::vector<std::string> texts;
};

class Tray : public ::testing::TestWithParam<TrayCase> {};

TEST_P(Tray, ShowsTheAidsState) {
    const TrayCase& c = GetParam();
    Rig rig;
    on_match(rig);
    rig.host.free_aids = c.free;
    rig.host.aids_on = c.on;
    rig.host.charges = c.charges;
    rig.host.wait = c.wait;
    rig.host.cost = c.cost;
    rig.host.armed_age = c.armed_age;
    rig.hud.redraw();
    rig.frame();
    std::vector<std::string> drawn = rig.texts();
    // At least one rather than exactly one, because both cells may show the same word or price.
    for (const std::string& t : c.texts) EXPECT_GE(count(drawn, t), 1) << t;
    // The two names must come to two areas in every state, so the cells still take touches while
    // they charge.
    EXPECT_EQ(count(rig.area_names(), "aid:guided") + count(rig.area_names(), "aid:ring"), 2);
}

// The question mark lasts while the armed age is below 4000: 3999 shows it and 4000 does not. With
// free aids the cells read ON or OFF, and on = 1 switches one of the two, so both words appear. A
// cost of 0 reads FREE, and a wait of 1 takes the singular SHOT.
INSTANTIATE_TEST_SUITE_P(
    Aids, Tray,
    ::testing::Values(TrayCase{"FreeOff", true, 0, 0, 0, 0, -1, {"OFF"}},
                      TrayCase{"FreeOn", true, 1, 0, 0, 0, -1, {"ON", "OFF"}},
                      TrayCase{"ChargingOneShot", false, 0, 0, 1, 120, -1, {"1", "SHOT"}},
                      TrayCase{"ChargingShots", false, 0, 0, 3, 120, -1, {"3", "SHOTS"}},
                      TrayCase{"ReadyWithItsPrice", false, 0, 1, 0, 120, -1, {"120", "1"}},
                      TrayCase{"PaidForThisShot", false, 0, 1, 0, 0, -1, {"FREE"}},
                      TrayCase{"Armed", false, 0, 1, 0, 120, 3999, {"120?"}},
                      TrayCase{"ArmedTooLongAgo", false, 0, 1, 0, 120, 4000, {"120"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Tray, AnOldArmedEntryNoLongerKeepsTheMatchAwake) {
    Rig rig;
    on_match(rig);
    rig.host.is_animated = false;  // nothing breathes
    rig.host.free_aids = false;
    rig.host.cost = 120;
    // Whether the next step asks for a drawing.
    const auto asks = [&rig] {
        rig.host.now += 16;
        rig.hud.step(1.0 / 60);
        // Read between step and draw, because drawing answers the request and clears it.
        // Rig::frame does both in one go and would hide it.
        const bool asked = rig.wants_draw();
        rig.draw();
        return asked;
    };
    rig.host.armed_age = 1000;
    rig.frames(5);
    EXPECT_TRUE(asks()) << "a live armed price is drawn again";
    // Well past the 4000 at which the question mark goes, so nothing on the tray changes with time
    // any more.
    rig.host.armed_age = 9000;
    rig.frames(5);
    EXPECT_FALSE(asks());
}

// Either kind of fee counts as a stake, and one of them above zero is enough for the longer intro.
TEST(Intro, LastsLongerWithAStake) {
    Rig rig;
    EXPECT_DOUBLE_EQ(rig.hud.intro_len(), 1.7);
    rig.host.fee = 500;
    EXPECT_DOUBLE_EQ(rig.hud.intro_len(), 2.8);
    rig.host.fee = 0;
    rig.host.live_fee = 200;
    EXPECT_DOUBLE_EQ(rig.hud.intro_len(), 2.8);
}

TEST(Intro, APouredPotIsHeardFromTheStepAndCountsToTwiceTheFee) {
    Rig rig;
    on_match(rig);
    rig.host.fee = 500;
    rig.hud.start_intro();
    std::vector<std::int64_t> coin_at;
    int full = 0;
    // Kept across the rounds of the loop, so a sound is looked at once, in the round in which it
    // was played.
    std::size_t heard = 0;
    while (rig.hud.intro_t() < rig.hud.intro_len()) {
        rig.frame();
        rig.hud.redraw();
        rig.draw();  // extra drawings must not make a sound
        for (; heard < rig.sfx.heard.size(); ++heard) {
            if (rig.sfx.heard[heard] == "coin_in") coin_at.push_back(rig.host.now);
            full += rig.sfx.heard[heard] == "pot_full";
        }
    }
    ASSERT_EQ(coin_at.size(), 18u);
    // A frame moves the clock by 16 ms, as 1000 / 60 is cut to whole milliseconds. A gap of at
    // least 18 therefore rules out two coins in the same frame or in neighbouring ones.
    for (std::size_t i = 1; i < coin_at.size(); ++i) EXPECT_GE(coin_at[i] - coin_at[i - 1], 18) << i;
    EXPECT_EQ(full, 1);
    EXPECT_EQ(hud::pot_figure(500, 0), 0);
    EXPECT_EQ(hud::pot_figure(500, 9), 500);
    EXPECT_EQ(hud::pot_figure(500, 18), 1000);
    // The figure is twice the fee shared over 18 coins: 2 * 333 * 1 / 18 = 37.
    EXPECT_EQ(hud::pot_figure(333, 1), 37);
}

TEST(Intro, WithoutAStakeNoCoinIsHeard) {
    Rig rig;
    on_match(rig);
    rig.hud.start_intro();
    // These 2 s outlast the 1.7 s of an intro without a stake.
    rig.frames(120);
    EXPECT_EQ(count(rig.sfx.heard, "coin_in") + count(rig.sfx.heard, "pot_full"), 0);
}

// The toast's body is the style box 68 high.
float toast_width(Rig& rig) {
    for (const std::string& l : rig.renderer.lines()) {
        const auto at = l.find("style_box ");
        // Height, border and radius together pick out the toast among the style boxes; the radius
        // is half the height.
        if (at == std::string::npos || l.find(",68.00) bg") == std::string::npos ||
            l.find("border=2.00 radius=34.00") == std::string::npos)
            continue;
        // The width is the number right after ")+(", and stof stops at the comma behind it.
        const auto plus = l.find(")+(", at);
        return std::stof(l.substr(plus + 3));
    }
    // No toast was drawn; no test expects this width, so the comparison fails.
    return -1;
}

TEST(Toast, KeepsBetweenItsNarrowestAndTheScreenLessSixty) {
    Rig rig;
    on_match(rig);
    rig.hud.toast("Hi");
    rig.frames(20);
    EXPECT_FLOAT_EQ(toast_width(rig), 360);
    rig.hud.toast(std::string(40, 'W') + " and then a great deal more that will never fit the screen");
    rig.frames(20);
    EXPECT_FLOAT_EQ(toast_width(rig), 1080 - 60);
}

// An sx of 500 counts as untouched and 620 as moved. Untouched, the caption is pull at 1.0, slide
// at 3.0 and pull again at 5.5; once moved, the same 3.0 gives pull.
struct CoachCase {
    const char* name;
    double screen_t, sx;
    const char* caption;
};

class Coach : public ::testing::TestWithParam<CoachCase> {};

TEST_P(Coach, TakesTurnsWhileTheStrikerIsUntouched) {
    const CoachCase& c = GetParam();
    EXPECT_EQ(hud::coach_caption(c.screen_t, c.sx), c.caption);
}

INSTANTIATE_TEST_SUITE_P(Hints, Coach,
                         ::testing::Values(CoachCase{"FirstPull", 1.0, 500, "PULL BACK, THEN LET GO"},
                                           CoachCase{"ThenSlide", 3.0, 500, "SLIDE TO PLACE"},
                                           CoachCase{"PullAgain", 5.5, 500, "PULL BACK, THEN LET GO"},
                                           CoachCase{"StrikerMovedOnlyPulls", 3.0, 620,
                                                     "PULL BACK, THEN LET GO"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Coach, ShowsOnlyForANewPlayerOnceTheIntroIsOverAndNotUnderAToast) {
    Rig rig;
    on_match(rig);
    rig.host.coach = 1;
    rig.hud.set_screen_t(1.0);
    rig.frames(2);
    EXPECT_TRUE(rig.drew("PULL BACK, THEN LET GO"));
    rig.hud.toast("Your turn");
    rig.frames(2);
    EXPECT_FALSE(rig.drew("PULL BACK, THEN LET GO")) << "the caption gives way to a toast";
    rig.hud.quiet();
    rig.hud.start_intro();
    rig.frames(2);
    EXPECT_FALSE(rig.drew("PULL BACK, THEN LET GO")) << "not during the intro";
    // Two seconds outlast the intro of 1.7 s. Which caption is due by then hangs on the screen
    // clock, so either is accepted.
    rig.frames(120);
    EXPECT_TRUE(rig.drew("PULL BACK, THEN LET GO") || rig.drew("SLIDE TO PLACE"));
    rig.host.coach = 3;
    rig.hud.redraw();
    rig.frames(2);
    EXPECT_FALSE(rig.drew("PULL BACK, THEN LET GO") || rig.drew("SLIDE TO PLACE"));
}

TEST(FootBar, DuringAReplayDrawsNoButtonsNorTray) {
    Rig rig;
    on_match(rig);
    rig.frames(2);
    // Shows that the button is there beforehand, so its absence below is the replay's doing.
    EXPECT_GE(count(rig.area_names(), "pause"), 1);
    rig.host.repl = true;
    // Tap areas are collected while painting, so the old ones would stay until the next drawing.
    rig.hud.redraw();
    rig.frames(2);
    EXPECT_EQ(count(rig.area_names(), "pause"), 0);
    EXPECT_EQ(count(rig.area_names(), "aid:guided"), 0);
}

}  // namespace
