/*
 * Checks the HUD's frame around its screens: moving between them, grouping them, laying out the
 * head, tabs and player cards, and routing button names. Most tests build a Rig, which joins a HUD
 * to the fake host and the recording sound player, then drive the HUD directly and read the traces
 * left in those fakes. Traces pile up within a test, so the order of steps matters, and a check
 * may cover what earlier steps left behind. The screen-group test needs no HUD, as it queries the
 * screen table by name.
 */
#include <gtest/gtest.h>

#include "hud/screens.h"
#include "rig.h"

namespace {

using hud_test::Rig;

// One move between two screens: the sounds must match in full and in order, and an empty list
// demands silence.
struct Transition {
    const char* name;
    const char* from;
    const char* to;
    std::vector<std::string> sounds;
    const char* leaving;  // "" for none
};

class Transitions : public ::testing::TestWithParam<Transition> {};

TEST_P(Transitions, PlayTheirSoundsAndLeaveTheirCard) {
    const Transition& t = GetParam();
    Rig rig;
    rig.hud.open_screen(t.from);
    // Opening the first screen may itself leave a card and play sounds. Both traces are wiped here
    // so that the checks see the second move alone.
    rig.hud.leaving.reset();
    // Any value but zero would do: it makes the last check prove that opening a screen restarts
    // its clock, even when the same screen is opened again.
    rig.hud.set_screen_t(9);
    rig.sfx.heard.clear();
    rig.hud.open_screen(t.to);
    EXPECT_EQ(rig.sfx.heard, t.sounds);
    // No leaving card is turned into an empty string, so one comparison covers both the name and
    // its absence.
    EXPECT_EQ(rig.hud.leaving ? rig.hud.leaving->name : "", t.leaving);
    EXPECT_EQ(rig.hud.ui.screen_t, 0.0);
}

// Opening home again is silent, but opening settings again still plays the air sound. Guide, over
// and pause leave a card behind when they close; home, play and search don't. The order of two
// sounds counts too: search to home closes first and then stops the scan.
INSTANTIATE_TEST_SUITE_P(
    Screens, Transitions,
    ::testing::Values(Transition{"SameScreen", "home", "home", {}, ""},
                      Transition{"SameCardAgain", "settings", "settings", {"air@0.45"}, ""},
                      Transition{"CardToCard", "guide", "bazaar", {"ui_open"}, "guide"},
                      Transition{"PlayToOver", "play", "over", {"air@0.45"}, ""},
                      Transition{"OverToHome", "over", "home", {}, "over"},
                      Transition{"HomeToSearch", "home", "search", {"scan"}, ""},
                      Transition{"SearchToHome", "search", "home", {"ui_close", "scan_stop"}, ""},
                      Transition{"PlayToPause", "play", "pause", {"ui_open", "air@0.45"}, ""},
                      Transition{"PauseToPlay", "pause", "play", {"ui_close"}, "pause"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Screens, TheGroupsHoldTheirCounts) {
    int cards = 0, home = 0, outside = 0, sheets = 0;
    // The groups overlap: 35 names go in, while the four expected counts add up to 76. A new
    // screen has to be added to this list as well as to the table, or the counts won't notice it.
    for (const char* n :
         {"home",     "play",     "pause",       "settings", "over",    "replay",   "search",
          "waiting",  "account",  "field",       "merge",    "confirm", "player",   "club",
          "cup",      "giftmake", "gifthistory", "giftused", "guide",   "practice", "piece",
          "scene",    "points",   "ranks",       "season",   "bazaar",  "bzshow",   "pins",
          "allstats", "kit",      "update",      "friend",   "start",   "daily",    "howto"}) {
        // Asserted before the group queries, so a name missing from the table ends the test here,
        // with that name, rather than as a wrong total below.
        ASSERT_NE(hud::screen_row(n), nullptr) << n;
        cards += hud::is_card(n);
        home += hud::is_home_card(n);
        outside += hud::is_outside_back(n);
        sheets += hud::is_sheet(n);
    }
    EXPECT_EQ(cards, 18);
    EXPECT_EQ(home, 30);
    EXPECT_EQ(outside, 24);
    EXPECT_EQ(sheets, 4);
    EXPECT_EQ(hud::screen_row("nowhere"), nullptr);
}

TEST(Layout, TheDesignScreenWithItsInsetsGivesHeadTabsAndPage) {
    Rig rig;
    // The three parts meet without a gap: the head ends at 220, the page runs 1960 further to
    // 2180, and the tabs fill the last 160 down to 2340.
    EXPECT_EQ(rig.hud.head, (render::Rect2{{0, 0}, {1080, 220}}));
    EXPECT_EQ(rig.hud.tabs_r, (render::Rect2{{0, 2180}, {1080, 160}}));
    EXPECT_EQ(rig.hud.ui.page_rect, (render::Rect2{{0, 220}, {1080, 1960}}));
    // Without a match layout the player cards hug the board.
    const hud::ScreenRect l = rig.hud.card_l(), r = rig.hud.card_r();
    // The numbers follow a board at x 20, y 400 and 1040 wide, whose middle is 540. The left card
    // runs from 34 to 455 and the right one starts at 625, so each stays 85 from the middle.
    EXPECT_EQ(l.x, 34);
    EXPECT_EQ(l.y, 400 - 26 - 168);
    EXPECT_EQ(l.w, 520 - 14 - 85);
    EXPECT_EQ(r.x, 20 + 520 + 85);

    hud::PlayLayout play;
    play.top = 100;
    play.block_h = 300;
    play.their_slider = {20, 380, 1040, 40};
    rig.hud.set_play_layout(play);
    rig.hud.layout({1080, 2340}, 24, {20, 400, 1040, 1040}, {20, 1500, 1040, 160}, {}, 24);
    // With a play layout the cards follow its block instead of the board. They start 12 below the
    // top of 100 and end at 400, where the block of 300 ends.
    EXPECT_EQ(rig.hud.card_l().x, 20);
    EXPECT_EQ(rig.hud.card_l().w, 316);
    EXPECT_EQ(rig.hud.card_r().x, 1080 - 336);
    EXPECT_EQ(rig.hud.card_l().y, 112);
    EXPECT_EQ(rig.hud.card_l().h, 288);
}

TEST(Layout, TheIntroIsLongerWithAStake) {
    Rig rig;
    EXPECT_DOUBLE_EQ(rig.hud.intro_len(), 1.7);
    rig.host.fee = 250;
    EXPECT_DOUBLE_EQ(rig.hud.intro_len(), 2.8);
    // The fee goes back to zero first, so the longer intro below can come from the live stake
    // alone. Either kind gives the same 2.8 seconds.
    rig.host.fee = 0;
    rig.host.live_fee = 100;
    EXPECT_DOUBLE_EQ(rig.hud.intro_len(), 2.8);
}

// A source of no pictures that counts how often it is asked.
struct NoArt : hud::ArtSource {
    // Counts lookups through exists(), not loads, since a miss never gets as far as a load worth
    // counting.
    int asked = 0;
    bool exists(const std::string&) override {
        ++asked;
        return false;
    }
    render::Texture load(const std::string&) override { return {}; }
};

TEST(Art, NewArtIsLookedUpAgainAfterAContentPack) {
    Rig rig;
    NoArt art;
    rig.hud.set_art_source(&art);
    rig.hud.ui.art.get("icons", "play");
    rig.hud.ui.art.get("icons", "play");
    EXPECT_EQ(art.asked, 1) << "a miss is remembered";
    rig.hud.art_changed();
    rig.hud.ui.art.get("icons", "play");
    EXPECT_EQ(art.asked, 2);
}

TEST(Handling, NamesTheHudKeepsAndNamesItPassesOn) {
    Rig rig;
    // True means the HUD has dealt with the name itself; false leaves it for the game. A false
    // answer can still have side effects, as the tab name below shows by resetting the scroll.
    EXPECT_TRUE(rig.hud.handle("ui:gate-offline"));
    EXPECT_TRUE(rig.hud.gate_off);
    EXPECT_TRUE(rig.hud.handle("metab:buddies"));
    EXPECT_EQ(rig.hud.me_tab, "buddies");
    EXPECT_EQ(rig.sfx.heard.back(), "ui_tab");
    EXPECT_TRUE(rig.hud.handle("ui:anything")) << "the online layer takes every ui: name";
    EXPECT_FALSE(rig.hud.handle("rematch"));
    rig.hud.ui.page_scroll = 300;
    EXPECT_FALSE(rig.hud.handle("tab:coins")) << "reaches the game";
    EXPECT_EQ(rig.hud.ui.page_scroll, 0) << "after a page reset";
    EXPECT_TRUE(rig.hud.handle("use:s:ivory"));
    // The HUD takes the "use:" name and sends out a "pick:" name in its place, with the rest of
    // the text unchanged.
    EXPECT_EQ(rig.emitted.back(), "pick:s:ivory");
    EXPECT_EQ(rig.host.screen, "home");
}

TEST(Handling, NavFromAHomeCardActsAsBackFirstButNotFromSettings) {
    Rig rig;
    rig.hud.open_screen("guide");
    rig.hud.handle("nav:standings");
    EXPECT_EQ(rig.host.backs, std::vector<bool>{true});
    EXPECT_EQ(rig.hud.ui.nav, "standings");
    rig.hud.open_screen("settings");
    rig.hud.handle("nav:me");
    // Still one entry, the one from the guide step: leaving settings by the navigation added no
    // second back.
    EXPECT_EQ(rig.host.backs.size(), 1u);
    EXPECT_EQ(rig.host.syncs.back(), 15000);
}

TEST(Handling, GoNavToTheSamePageKeepsTheScroll) {
    Rig rig;
    rig.hud.go_nav("me", true);
    // Set after the first move, which may reset both values, so whatever the second call does to
    // them shows.
    rig.hud.ui.page_scroll = 120;
    rig.hud.nav_t = 5;
    rig.hud.go_nav("me", true);
    EXPECT_EQ(rig.hud.ui.page_scroll, 120);
    EXPECT_EQ(rig.hud.nav_t, 5);
    EXPECT_EQ(rig.host.syncs.size(), 2u) << "the social refresh and sync run each time";
}

}  // namespace
