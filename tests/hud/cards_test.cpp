/*
 * Drives the HUD's cards and screens on a test rig: pause, settings, replay, result, home, reward
 * reveals and the two blocking cards. A test usually sets the host's fields, opens a screen, draws
 * some frames and then reads the tap areas and texts that were drawn. Taps go to the centre of a
 * named area, and their effect shows up in rig.emitted or in the HUD's own state. Since the areas
 * come from drawing, a change to the host needs another frame before the next tap can meet it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "hud/match_painters.h"
#include "rig.h"

namespace {

using hud_test::Rig;
using Names = std::vector<std::string>;

// Brings up a screen as it looks once it has settled. The screen time is set far past the entrance
// and the leaving screen is dropped, so the two frames drawn afterwards show the new screen alone.
// Tests about the entrance itself call open_screen directly.
void open(Rig& rig, const std::string& name) {
    rig.hud.open_screen(name);
    rig.hud.set_screen_t(9);
    rig.hud.leaving.reset();
    rig.frames(2);
}

bool drew_part(Rig& rig, const std::string& part) {
    for (const std::string& t : rig.texts())
        if (t.find(part) != std::string::npos) return true;
    return false;
}

// Takes the first area of that name. A missing one is reported without stopping the test, which
// goes on with a default point, so later failures in the same test may only follow from this one.
hud::Vec2 centre_of(Rig& rig, const std::string& name) {
    for (const hud::TapArea& a : rig.hud.areas())
        if (a.name == name) return a.r.pos + a.r.size * 0.5f;
    ADD_FAILURE() << "no area " << name;
    return {};
}

// Presses and releases at the same point, using the areas as they stand now, so the screen must
// have been drawn before.
void tap(Rig& rig, const std::string& name) {
    const hud::Vec2 c = centre_of(rig, name);
    rig.hud.touch({c.x, c.y}, true);
    rig.hud.touch({c.x, c.y}, false);
}

// One kind of game and the pause card it should give. The areas are compared as a whole list,
// order included, while the lines need only be among the drawn texts.
struct PauseCase {
    const char* name;
    std::int64_t fee;
    bool gauntlet, live;
    Names areas;
    std::vector<std::string> lines;
};

class Pause : public ::testing::TestWithParam<PauseCase> {};

TEST_P(Pause, OffersWhatTheGameAllows) {
    const PauseCase& c = GetParam();
    Rig rig;
    rig.host.fee = c.fee;
    rig.host.gauntlet = c.gauntlet;
    rig.host.at_live = c.live;
    open(rig, "pause");
    EXPECT_EQ(rig.area_names(), c.areas);
    for (const std::string& l : c.lines) EXPECT_TRUE(rig.drew(l)) << l;
    // The leading space matters: "500 gold" contains "0 gold" but not " 0 gold".
    EXPECT_FALSE(drew_part(rig, " 0 gold")) << "no game warns of a stake it does not have";
}

INSTANTIATE_TEST_SUITE_P(
    Cards, Pause,
    ::testing::Values(PauseCase{"Offline",
                                0,
                                false,
                                false,
                                {"settings", "resume", "sound:off", "precise:off", "restart", "home"},
                                {"Paused"}},
                      PauseCase{"Staked",
                                5000,
                                false,
                                false,
                                {"settings", "resume", "sound:off", "precise:off", "ui:leave-arm"},
                                {"Leaving gives up your 5K gold", "Leave"}},
                      PauseCase{"Gauntlet",
                                0,
                                true,
                                false,
                                {"settings", "resume", "sound:off", "precise:off", "ui:leave-arm"},
                                {"Leaving ends your gauntlet run"}},
                      PauseCase{"Online",
                                0,
                                false,
                                true,
                                {"resume", "sound:off", "precise:off", "ui:leave-arm"},
                                {"Game menu", "Leaving gives the game to Rafi."}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first tap only arms the button and notes the host's time. The clock is then set by hand to
// either side of the limit: at 3999 ms the last area is still "leave", at 4001 ms it is back to
// "ui:leave-arm".
TEST(Pause, LeavingTakesASecondTapWithinFourSeconds) {
    Rig rig;
    rig.host.fee = 5000;
    open(rig, "pause");
    tap(rig, "ui:leave-arm");
    const std::int64_t armed = rig.host.now;
    EXPECT_EQ(rig.hud.leave_armed, armed);
    for (const auto& [after, name] :
         {std::pair<std::int64_t, const char*>{3999, "leave"}, {4001, "ui:leave-arm"}}) {
        rig.host.now = armed + after;
        rig.hud.redraw();
        rig.draw();
        const Names names = rig.area_names();
        EXPECT_EQ(names.back(), name) << after << " ms after the first tap";
    }
    // The areas are still those drawn at 4001 ms, so the arming button is there to be tapped
    // again. The frame after the tap is what brings up the "leave" area.
    rig.host.now = armed;
    tap(rig, "ui:leave-arm");
    rig.frame();
    EXPECT_TRUE(rig.drew("Tap again to leave"));
    tap(rig, "leave");
    // Neither of the two arming taps reached the host; only the confirmed one did.
    EXPECT_EQ(rig.emitted, Names{"leave"});
}

TEST(Pause, TheSoundRowFlipsTheSetting) {
    Rig rig;
    open(rig, "pause");
    tap(rig, "sound:off");
    tap(rig, "precise:off");
    EXPECT_EQ(rig.emitted, (Names{"sound:off", "precise:off"}));
}

// Reads the groups from the specification instead of the drawn screen, so it can be checked before
// anything is opened.
std::vector<std::string> headings(const Rig& rig) {
    std::vector<std::string> out;
    for (const hud::SettingsGroup& g : hud::settings_spec(rig.hud)) out.push_back(g.heading);
    return out;
}

// Reminders are allowed in both halves, so the only thing that differs is where the settings were
// opened from.
TEST(Settings, TheRemindersShowOnlyWhenOpenedFromTheLobby) {
    Rig rig;
    rig.host.remind_ok = true;
    rig.host.from = "pause";
    EXPECT_EQ(headings(rig), (Names{"AIM", "SOUND & LOOK"}));
    open(rig, "settings");
    const Names table = rig.area_names();
    EXPECT_EQ(std::count(table.begin(), table.end(), "remind:on"), 0);
    EXPECT_EQ(table.back(), "done");

    rig.host.from = "home";
    EXPECT_EQ(headings(rig), (Names{"AIM", "SOUND & LOOK", "WHILE YOU'RE AWAY"}));
    open(rig, "settings");
    const Names home = rig.area_names();
    EXPECT_EQ(std::count(home.begin(), home.end(), "remind:on"), 1);
    // Each name is counted on its own, so the order of the rows is free here, but a row drawn
    // twice would fail.
    for (const char* n : {"precise:off", "sound:off", "haptics:off", "animated:off", "pocketfx:off",
                          "circle:off", "version", "ui:howto", "ui:site", "ui:privacy"})
        EXPECT_EQ(std::count(home.begin(), home.end(), n), 1) << n;
}

// Goes through the states in turn without resetting them. At the end the check still says
// "latest", yet the waiting version wins and the action becomes "ui:update".
TEST(Settings, TheUpdateStatusFollowsTheLastCheck) {
    Rig rig;
    EXPECT_EQ(hud::update_line(rig.hud).text, "") << "no update service";
    rig.host.updates.service = true;
    EXPECT_EQ(hud::update_line(rig.hud).action, "ui:checkup");
    rig.host.updates.check = "latest";
    EXPECT_EQ(hud::update_line(rig.hud).text, "You have the latest  ·  Check again");
    open(rig, "settings");
    EXPECT_TRUE(rig.drew("Latest version  ·  check again"));
    rig.host.updates.pill = "Version 1.1 is ready";
    rig.host.updates.pill_word = "Update";
    EXPECT_EQ(hud::update_line(rig.hud).action, "ui:update");
}

// The bands are the two polygons in the band colour; their first points' heights.
std::vector<float> band_tops(Rig& rig) {
    std::vector<float> out;
    for (const std::string& l : rig.renderer.lines()) {
        if (l.find("polygon n=4") == std::string::npos ||
            l.find("rgba(0.03,0.12,0.11,0.97)") == std::string::npos)
            continue;
        const auto at = l.find("first=(");
        // The height is the number after the first comma inside "first=(": a line with
        // "first=(0,-392)" would give -392. Parsing stops at the first character that is not part
        // of the number.
        out.push_back(std::stof(l.substr(l.find(',', at) + 1)));
    }
    return out;
}

// At time 0 the bands lie wholly outside: the top one starts at -392, its own height, and the
// bottom one at 2340, which is 892 below its resting place. At 0.5 s they rest at 0 and 1448, each
// 8 short of the board, and the captions are there by 0.7 s.
TEST(Replay, TheBandsSlideInOverHalfASecondAndATapAnywhereSkips) {
    Rig rig;
    rig.hud.open_screen("replay");
    rig.draw();
    // The board runs from 400 to 1440: the top band is 392 high, the bottom one starts at 1448.
    EXPECT_EQ(band_tops(rig), (std::vector<float>{-392, 2340}));
    EXPECT_FALSE(rig.drew("Shot of the game"));
    rig.hud.set_screen_t(0.5);
    rig.hud.redraw();
    rig.draw();
    EXPECT_EQ(band_tops(rig), (std::vector<float>{0, 1448}));
    rig.hud.set_screen_t(0.7);
    rig.hud.redraw();
    rig.draw();
    EXPECT_TRUE(rig.drew("Shot of the game"));
    EXPECT_TRUE(rig.drew("Tap to skip"));
    EXPECT_FALSE(rig.drew("You")) << "no player card stands over the replay";
    EXPECT_EQ(rig.area_names(), Names{"skip"});
    // The point lies between 400 and 1440, on the board and away from both bands.
    rig.hud.touch({540, 900}, true);
    rig.hud.touch({540, 900}, false);
    EXPECT_EQ(rig.emitted, Names{"skip"}) << "a press on the board skips too";
}

TEST(Over, TheResultOffersARematchAndHome) {
    Rig rig;
    // Opened by hand because open() has no way to pass the result's parameters on to the screen.
    rig.hud.open_screen("over", {{"won", true}, {"line", "You beat Rafi"}});
    rig.hud.set_screen_t(9);
    rig.frames(2);
    EXPECT_EQ(rig.area_names(), (Names{"rematch", "home"}));
    EXPECT_TRUE(rig.drew("You won"));
    tap(rig, "rematch");
    EXPECT_EQ(rig.emitted, Names{"rematch"});
}

TEST(Home, OffersPlayAndSettingsWithoutAMatch) {
    Rig rig;
    // Has to come before open(), which already draws two frames of the home screen.
    rig.host.s.reset();
    open(rig, "home");
    EXPECT_EQ(rig.area_names(), (Names{"play", "settings"}));
}

// These three builders fill in just the fields that set one reveal apart from another of its kind,
// which is what the queue tests below vary.
hud::RewardReveal rank(int r, int season) {
    hud::RewardReveal v;
    v.kind = "rank";
    v.r = r;
    v.season = season;
    return v;
}
hud::RewardReveal piece(const char* id) {
    hud::RewardReveal v;
    v.kind = "piece";
    v.cat = "striker";
    v.id = id;
    return v;
}
hud::RewardReveal gift(std::int64_t gold) {
    hud::RewardReveal v;
    v.kind = "gift";
    v.gold = gold;
    return v;
}

// A list of reveals added one after another, with no frame between them, and how many should
// remain. A piece or a rank already waiting is dropped, a rank only if its season matches too.
// Gifts of the same amount both stay, since each is gold of its own.
struct QueueCase {
    const char* name;
    std::vector<hud::RewardReveal> queued;
    std::size_t kept;
};

class Queue : public ::testing::TestWithParam<QueueCase> {};

TEST_P(Queue, DropsOnlyRepeatsOfWhatIsWaiting) {
    Rig rig;
    for (const hud::RewardReveal& r : GetParam().queued) rig.hud.reveal(r);
    EXPECT_EQ(rig.hud.reveals.size(), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Reveals, Queue,
                         ::testing::Values(QueueCase{"SamePieceTwice", {piece("ivory"), piece("ivory")}, 1},
                                           QueueCase{"TwoPieces", {piece("ivory"), piece("ebony")}, 2},
                                           QueueCase{"SameGiftTwice", {gift(500), gift(500)}, 2},
                                           QueueCase{"TwoRankUps", {rank(5, 3), rank(6, 3)}, 2},
                                           QueueCase{"SameRankAgain", {rank(6, 3), rank(6, 3)}, 1},
                                           QueueCase{"SameRankNextSeason", {rank(6, 3), rank(6, 4)}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Reveals, TwoRankUpsAreBothShownTheLowerFirst) {
    Rig rig;
    open(rig, "home");
    rig.hud.reveal(rank(5, 3));
    rig.hud.reveal(rank(6, 3));
    rig.frames(150);
    EXPECT_TRUE(rig.drew("RANK UP"));
    EXPECT_TRUE(rig.drew("1 MORE"));
    EXPECT_TRUE(rig.drew("Next"));
    const std::vector<std::string> drawn = rig.texts();
    // The text drawn right after the heading serves to tell the two cards apart, so the test need
    // not know what the ranks are called.
    const std::string first = *(std::find(drawn.begin(), drawn.end(), "RANK UP") + 1);
    tap(rig, "ui:rv-next");
    rig.frames(150);
    EXPECT_TRUE(rig.drew("OK")) << "the last entry";
    EXPECT_FALSE(rig.drew(first)) << "the second rank-up is not the first again";
    EXPECT_TRUE(rig.drew("Season 3"));
}

// Notes the timeline's position whenever a new sound turns up and compares it with the planned
// time. The three sounds at 0.95 must also come in the listed order.
TEST(Reveals, TheTimelinePlaysItsSoundsOnTime) {
    Rig rig;
    open(rig, "home");
    rig.hud.reveal(piece("ivory"));
    std::vector<std::pair<std::string, double>> heard;
    // Sounds made by opening the home screen are already in the list and must not be counted.
    std::size_t seen = rig.sfx.heard.size();
    while (rig.hud.rv_t < 2) {
        rig.frame();
        for (; seen < rig.sfx.heard.size(); ++seen) heard.emplace_back(rig.sfx.heard[seen], rig.hud.rv_t);
    }
    const std::vector<std::pair<std::string, double>> want{
        {"ui_tick", 0.42}, {"detent", 0.95}, {"great", 0.95}, {"gold_drop", 0.95}, {"chime", 1.65}};
    // Stops the test here on a mismatch, as the loop below indexes both lists.
    ASSERT_EQ(heard.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(heard[i].first, want[i].first);
        EXPECT_GE(heard[i].second, want[i].second);
        // A sound can only be noticed at the end of a frame, so it may be up to one frame late:
        // 0.42 may be seen until about 0.437. The tiny extra absorbs rounding in the summed time.
        EXPECT_LT(heard[i].second, want[i].second + 1.0 / 60 + 1e-9) << heard[i].first;
    }
}

TEST(Reveals, WaitOutTheMatchAndTheFirstMomentsOfTheGameOverCard) {
    Rig rig;
    open(rig, "play");
    rig.hud.reveal(gift(500));
    rig.frames(30);
    EXPECT_FALSE(rig.hud.reveal_showing());
    EXPECT_EQ(rig.hud.rv_t, 0) << "the timeline waits";
    // Not through open(), which would set the screen time to 9 and skip the very wait being
    // tested. The reveal is still held back after 90 frames and shows by the hundredth.
    rig.hud.open_screen("over");
    rig.frames(90);
    EXPECT_FALSE(rig.hud.reveal_showing());
    rig.frames(10);
    EXPECT_TRUE(rig.hud.reveal_showing());
    EXPECT_TRUE(rig.drew("500 gold"));
    EXPECT_EQ(rig.area_names(), (Names{"ui:rv-next", "ui:rv-close"})) << "it takes every tap";
}

// Four different pieces, so the queue drops none: one is shown and three wait. Skipping removes
// the front one and starts the timeline again from 0; the cross then empties the rest at once.
TEST(Reveals, BackSkipsOneAndTheCrossClearsAll) {
    Rig rig;
    open(rig, "home");
    for (const char* id : {"ivory", "ebony", "jade", "onyx"}) rig.hud.reveal(piece(id));
    rig.frames(150);
    EXPECT_TRUE(rig.drew("3 MORE"));
    rig.sfx.heard.clear();
    rig.hud.reveal_next(false);
    EXPECT_EQ(rig.hud.reveals.size(), 3u);
    EXPECT_EQ(rig.hud.rv_t, 0);
    // Draws the next card, so that the cross tapped below belongs to it.
    rig.frame();
    tap(rig, "ui:rv-close");
    EXPECT_TRUE(rig.hud.reveals.empty());
    // The list was cleared after the first card had played, so its first entry comes from the skip
    // and its last from the cross.
    EXPECT_EQ(rig.sfx.heard.front(), "ui_slide");
    EXPECT_EQ(rig.sfx.heard.back(), "ui_close");
}

TEST(Blocking, TheGateIsDrawnAndTakesEveryTapWithoutAMatch) {
    Rig rig;
    rig.host.s.reset();
    rig.host.too_old = true;
    rig.hud.too_old("/v1/match");
    rig.frames(2);
    EXPECT_EQ(rig.area_names(), (Names{"ui:gate-get", "ui:gate-offline"}));
    EXPECT_TRUE(rig.hud.touch({50, 50}, true)) << "a touch off its buttons is swallowed";
    EXPECT_TRUE(rig.hud.touch({50, 50}, false));
    EXPECT_TRUE(rig.drew("Update Strikora"));
    rig.host.too_old = false;
    // No frame runs in between: the gate follows the host's flag as soon as it is asked.
    EXPECT_FALSE(rig.hud.gate_up()) << "the server takes this build again";
}

// Without a direct update the tap leaves the gate up and only shows a toast. With one, the same
// tap takes the gate down, although the host still reports the build as too old.
TEST(Blocking, GettingTheUpdateInstallsInPlaceOrSaysWhereToFindIt) {
    Rig rig;
    rig.host.too_old = true;
    rig.hud.too_old("/v1/match");
    rig.frames(2);
    tap(rig, "ui:gate-get");
    EXPECT_TRUE(rig.hud.gate);
    ASSERT_TRUE(rig.hud.toast_now.has_value());
    EXPECT_EQ(rig.hud.toast_now->text, "Open the download page for the update in your browser");
    rig.host.updates.direct = true;
    rig.frames(2);
    tap(rig, "ui:gate-get");
    EXPECT_FALSE(rig.hud.gate);
}

TEST(Blocking, PlayingElsewhereIsDrawnWithoutAMatchAndTheGateStaysOnTop) {
    Rig rig;
    rig.host.s.reset();
    rig.host.blocked = "your iPad";
    rig.frames(2);
    EXPECT_EQ(rig.area_names(), (Names{"ui:play-here", "ui:quit-here"}));
    // The device name gets a capital where it stands alone, but keeps its own spelling inside the
    // sentence below.
    EXPECT_TRUE(rig.drew("Your iPad"));
    EXPECT_TRUE(rig.drew("Takes it back from your iPad."));
    EXPECT_TRUE(rig.hud.touch({50, 50}, true));
    rig.host.too_old = true;
    rig.hud.too_old("/v1/match");
    rig.frames(2);
    // The other block is still set on the host, yet its buttons are gone from the list, so only
    // the gate can be tapped.
    EXPECT_EQ(rig.area_names(), (Names{"ui:gate-get", "ui:gate-offline"}));
}

}  // namespace
