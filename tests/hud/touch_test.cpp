/*
 * Drives the HUD with timed presses, moves and releases and checks what follows: actions, aid
 * holds, back calls, page changes, scrolling, or a touch left to the table. Tap areas are
 * collected while painting, so the setups install small painters and draw once before any touch on
 * them. A trace goes straight into touch and swipe with no step or drawing between its events;
 * tests that need a motion to settle run frames themselves.
 */
#include <gtest/gtest.h>

#include "hud/kit/controls.h"
#include "hud/kit/frames.h"
#include "rig.h"

namespace {

using hud_test::Rig;

// One step of a finger: after ms of the clock, a press, move or release at a point.
struct Ev {
    std::int64_t ms;
    char kind;  // 'p' press, 'm' move, 'r' release
    float x, y;
};

void play(Rig& rig, const std::vector<Ev>& trace) {
    for (const Ev& e : trace) {
        // The time is the wait since the previous event, so the clock moves first; holds and
        // flings are judged by it.
        rig.host.now += e.ms;
        if (e.kind == 'm')
            rig.hud.swipe({e.x, e.y});
        else
            rig.hud.touch({e.x, e.y}, e.kind == 'p');
    }
}

// The match screen with two overlapping areas and an aid cell in its overlay, and nothing else.
void match_areas(Rig& rig) {
    rig.hud.open_screen("play");
    rig.hud.set_screen_t(9);
    // Drops the other painters of the match, so the areas below are the only ones in its overlay.
    rig.hud.match = {};
    rig.hud.match.foot = [&rig] {
        // This area ends at x 300 and the next starts at 310, so only the margins around them
        // overlap. A press at 305 lies outside both rects yet within reach of either.
        hud::add_area(rig.hud.ui, {{100, 100}, {200, 100}}, "low", false);
        hud::add_area(rig.hud.ui, {{310, 100}, {200, 100}}, "high", false);
        hud::add_area(rig.hud.ui, {{100, 300}, {200, 100}}, "aid:ring", false);
    };
    rig.draw();
}

struct Trace {
    const char* name;
    std::vector<Ev> events;
    std::vector<std::string> emitted;
    std::vector<int> holds;
};

class Traces : public ::testing::TestWithParam<Trace> {};

TEST_P(Traces, GiveTheirActions) {
    Rig rig;
    match_areas(rig);
    play(rig, GetParam().events);
    EXPECT_EQ(rig.emitted, GetParam().emitted);
    // Compared along with the actions, so a hold that also fired its tap would be caught.
    EXPECT_EQ(rig.host.holds, GetParam().holds);
}

// A hold counts from 450 ms, and 449 is still a tap. During play a move does not cancel the press,
// so it taps if the finger lifts on the area where it went down.
INSTANTIATE_TEST_SUITE_P(
    Match, Traces,
    ::testing::Values(
        Trace{"LaterAreaWinsInItsMargin", {{0, 'p', 305, 150}, {50, 'r', 305, 150}}, {"high"}, {}},
        Trace{"EarlierAreaAlone", {{0, 'p', 150, 150}, {50, 'r', 150, 150}}, {"low"}, {}},
        Trace{"ReleaseOnAnotherArea", {{0, 'p', 150, 150}, {50, 'r', 400, 150}}, {}, {}},
        Trace{"ReleaseOnNothing", {{0, 'p', 150, 150}, {50, 'r', 700, 900}}, {}, {}},
        Trace{"AidTappedAt449", {{0, 'p', 150, 350}, {449, 'r', 150, 350}}, {"aid:ring"}, {}},
        Trace{"AidHeldAt450", {{0, 'p', 150, 350}, {450, 'r', 150, 350}}, {}, {2}},
        Trace{"NoGestureOnPlaySoADragStillTaps",
              {{0, 'p', 150, 150}, {16, 'm', 250, 160}, {16, 'r', 160, 150}},
              {"low"},
              {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Touch, APressOnNothingDuringPlayIsTheTables) {
    Rig rig;
    match_areas(rig);
    // The result tells whether the HUD took the event. False leaves it to the table, and the
    // release goes the same way as its press.
    EXPECT_FALSE(rig.hud.touch({700, 900}, true));
    EXPECT_FALSE(rig.hud.touch({700, 900}, false));
    EXPECT_TRUE(rig.hud.touch({150, 150}, true));
    EXPECT_TRUE(rig.hud.touch({150, 150}, false));
}

// A card screen on which a tap outside the card is the back key.
void pause_card(Rig& rig) {
    rig.hud.open_screen("pause");
    rig.hud.set_screen_t(9);
    rig.hud.screens["pause"] = [&rig] {
        hud::modal(rig.hud.ui, 600);
        // The rect is relative to the card's centre, the middle of the 1080 by 2340 layout. It
        // spans y 1170 - 50 = 1120 to 1224, which is why the tests press at (540, 1170).
        hud::modal_button(rig.hud.ui, {{-280, -50}, {560, 104}}, "resume", "Resume", true);
        hud::modal_end(rig.hud.ui);
    };
    rig.draw();
}

TEST(Touch, OutsidePressAndReleaseActAsBack) {
    Rig rig;
    pause_card(rig);
    // The card's place on the screen comes from its drawing, and outside has no meaning without
    // it.
    ASSERT_GT(rig.hud.ui.card_screen.size.x, 0);
    play(rig, {{0, 'p', 540, 200}, {40, 'r', 540, 200}});
    EXPECT_EQ(rig.host.backs, std::vector<bool>{true});
    // Out, then in: nothing.
    play(rig, {{0, 'p', 540, 200}, {40, 'r', 540, 1300}});
    // The list grows over the whole test, so a size of 1 means that no second back was sent.
    EXPECT_EQ(rig.host.backs.size(), 1u);
    // The card's own button.
    play(rig, {{0, 'p', 540, 1170}, {40, 'r', 540, 1170}});
    EXPECT_EQ(rig.emitted, std::vector<std::string>{"resume"});
}

TEST(Touch, ACardPulledDownGoesBackAndADragOnItDropsThePress) {
    Rig rig;
    pause_card(rig);
    // The press lands on the button, and the finger then pulls 330 downward before it lifts.
    play(rig, {{0, 'p', 540, 1170}, {16, 'm', 540, 1250}, {16, 'm', 540, 1500}, {16, 'r', 540, 1500}});
    EXPECT_TRUE(rig.emitted.empty()) << "the drag took the press away from the button";
    EXPECT_EQ(rig.host.backs, std::vector<bool>{true});
}

TEST(Touch, AFlingAfterARestHasNoVelocity) {
    for (bool rest : {false, true}) {
        Rig rig;
        rig.hud.ui.nav = "me";
        rig.hud.ui.scroll_max = 3000;
        std::vector<Ev> trace{{0, 'p', 540, 1500}};
        for (int i = 1; i <= 6; ++i) trace.push_back({16, 'm', 540, 1500.0f - 60 * float(i)});
        // Six moves of 60 in 16 ms each make 3750 a second. A rest of 120 ms must forget that
        // speed, yet the 360 already scrolled stay.
        trace.push_back({rest ? 120 : 16, 'r', 540, 1140});
        play(rig, trace);
        if (rest)
            EXPECT_EQ(rig.hud.scroll_v, 0) << "the finger rested before lifting";
        else
            EXPECT_GT(rig.hud.scroll_v, 1000) << "a flick upward scrolls on";
        EXPECT_NEAR(rig.hud.ui.page_scroll, 360, 1e-3);
    }
}

TEST(Touch, TheFirstTabStretchesAQuarterAndStays) {
    Rig rig;
    rig.hud.go_nav("collection", true);
    // Cleared so that the offset comes from the drag alone: 400 to the right, with no page on that
    // side, counts a quarter, 100.
    rig.hud.ui.swipe_x = 0;
    play(rig, {{0, 'p', 300, 1200}, {16, 'm', 400, 1200}, {16, 'm', 700, 1200}});
    EXPECT_FLOAT_EQ(float(rig.hud.ui.swipe_x), 100.0f);
    play(rig, {{200, 'r', 700, 1200}});
    EXPECT_EQ(rig.hud.ui.nav, "collection");
    rig.frames(120);
    EXPECT_EQ(rig.hud.ui.swipe_x, 0) << "it springs back";
}

TEST(Touch, AFarSwipeMovesToTheNextPage) {
    Rig rig;
    // The same 400 that only stretches the first tab turns the page here.
    play(rig, {{0, 'p', 300, 1200}, {16, 'm', 500, 1200}, {16, 'm', 700, 1200}, {16, 'r', 700, 1200}});
    EXPECT_EQ(rig.hud.ui.nav, "me") << "the page left of the play page";
    EXPECT_EQ(rig.host.feels.back(), "nav:me");
}

TEST(Touch, TheWheelScrollsOnlyWhatScrolls) {
    Rig rig;
    EXPECT_FALSE(rig.hud.wheel(110)) << "the play page does not scroll";
    rig.hud.go_nav("me", true);
    rig.hud.ui.scroll_max = 200;
    EXPECT_TRUE(rig.hud.wheel(110));
    EXPECT_TRUE(rig.hud.wheel(110));
    // 110 + 110 = 220 is held at scroll_max, and the second turn still counts as handled because
    // it moved the page by 90.
    EXPECT_EQ(rig.hud.ui.page_scroll, 200);
}

}  // namespace

namespace {

TEST(Touch, TheTopmostBlockingOverlayAloneCanBeTapped) {
    Rig rig;
    match_areas(rig);
    rig.hud.top.gate = [&rig] {
        hud::add_area(rig.hud.ui, {{400, 1000}, {300, 100}}, "ui:gate-offline", false);
        // Returning true marks the overlay as blocking, which closes the areas beneath it to
        // touches.
        return true;
    };
    rig.hud.redraw();
    rig.draw();
    play(rig, {{0, 'p', 150, 150}, {40, 'r', 150, 150}});
    EXPECT_TRUE(rig.emitted.empty()) << "the match overlay's areas are covered";
    // The painter above does not look at this flag; it is set so that the tap can be seen to clear
    // it.
    rig.hud.gate = true;
    play(rig, {{0, 'p', 500, 1050}, {40, 'r', 500, 1050}});
    EXPECT_FALSE(rig.hud.gate) << "its own button works";
    EXPECT_TRUE(rig.hud.gate_off);
}

}  // namespace
