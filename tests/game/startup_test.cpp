// Start-up: the order of its steps, the opening's switches, going online with and without a server.
#include <gtest/gtest.h>

#include <algorithm>

#include "fakes.h"

namespace game::testing {
namespace {

// Gives the place of the first matching entry, or -1 if it was never logged, so later repeats of a
// call do not disturb an order check.
std::ptrdiff_t at(const CallLog& log, std::string_view entry) {
    const auto it = std::find(log.begin(), log.end(), entry);
    return it == log.end() ? -1 : it - log.begin();
}

TEST(Startup, WiresTheServicesInOrderAndOpensHomeWithTheTableHidden) {
    Rig rig;
    rig.g().start();
    const CallLog& log = rig.log;
    const std::vector<std::string_view> order = {
        "venue_life.set_visible", "fx.clear",      "hud.set_game", "hud.on_action",
        "online.set_observer",    "sfx.set_muted", "sfx.prepare",  "updates.set_safe",
        "hud.open_screen:home",   "online.start"};
    // Checking neighbours is enough to fix the whole order. The first assertion is needed because
    // a missing entry counts as -1 and would pass as earlier than its successor; a missing last
    // entry fails the second check instead.
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        ASSERT_GE(at(log, order[i]), 0) << order[i];
        EXPECT_LT(at(log, order[i]), at(log, order[i + 1])) << order[i] << " before " << order[i + 1];
    }
    EXPECT_EQ(rig.hud.game, &rig.g().hud_views);
    EXPECT_EQ(rig.online.observer, &rig.g());
    EXPECT_EQ(rig.g().screen_name, "home");
    ASSERT_TRUE(rig.g().state());
    for (const auto& layer : rig.g().layers) {
        const bool shown = layer.name == "venue_target" || layer.name == "venue_backdrop" ||
                           layer.name == "venue_life" || layer.name == "effects" || layer.name == "hud" ||
                           layer.name == "opening";
        // Compared both ways: a layer left out of the list above must be hidden, so a new layer
        // that start-up leaves visible fails here until it is listed.
        EXPECT_EQ(layer.visible, shown) << layer.name;
    }
}

TEST(Startup, UpdatesCallbacksFollowTheScreen) {
    Rig rig;
    rig.g().start();
    ASSERT_TRUE(rig.updates.safe && rig.updates.calm);
    EXPECT_TRUE(rig.updates.safe());
    // A HUD animation takes away safe but leaves calm; calm ends when a game starts.
    rig.hud.is_animating = true;
    EXPECT_FALSE(rig.updates.safe());
    EXPECT_TRUE(rig.updates.calm());
    rig.g()._start_game();
    EXPECT_FALSE(rig.updates.calm());
    EXPECT_EQ(rig.updates.checks, std::vector<std::string>{""});
}

TEST(Startup, WithoutUpdatesTheCheckAndCallbacksAreSkipped) {
    RigOptions o;
    o.with_updates = false;
    Rig rig(o);
    rig.g().start();
    // A result of -1 means the entry was never logged.
    EXPECT_LT(at(rig.log, "updates.set_safe"), 0);
    EXPECT_EQ(rig.g().screen_name, "home");
}

TEST(Startup, OpeningShowsOnDesktopUnlessScripted) {
    struct Case {
        const char* name;
        bool web;
        bool mobile;
        std::vector<std::string> args;
        bool forced;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"desktop", false, false, {}, false, true},
        {"desktop scripted", false, false, {"--script"}, false, false},
        {"desktop scripted, forced", false, false, {"--script"}, true, true},
        {"web", true, false, {}, true, false},
        {"mobile", false, true, {}, false, false},
    };
    for (const auto& c : cases) {
        RigOptions o;
        o.flags.web = c.web;
        o.flags.mobile = c.mobile;
        o.args = c.args;
        Rig rig(o);
        // The rig is already built, so the variable has to be read during start(). It overrides
        // --script on the desktop but does not bring the opening to the web.
        if (c.forced) rig.env.set("VM_OPENING", "1");
        rig.g().start();
        EXPECT_EQ(rig.g().opening_on, c.shown) << c.name;
        // The layer depends on the platform alone: the scripted desktop still has it, though
        // opening_on is false there.
        const bool has_layer = std::any_of(rig.g().layers.begin(), rig.g().layers.end(),
                                           [](const Layer& l) { return l.name == "opening"; });
        EXPECT_EQ(has_layer, !c.web && !c.mobile) << c.name;
    }
}

TEST(Startup, OfflineGivesTheGiftAndNeverSyncs) {
    Rig rig;
    rig.g().start();
    const auto& steps = rig.g().startup_log;
    EXPECT_EQ(rig.online.starts, 1);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "sync"), 0);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "gold_gift"), 1);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "app_link"), 1);
}

TEST(Startup, OnlineSyncsAndASecondRunReadsTheLaunchLinkOnce) {
    Rig rig;
    rig.online.server_up = true;
    rig.g().start();
    // start() has already gone online once, so this is the second run. No frame runs before done()
    // is checked, so the call must finish at once.
    auto again = rig.g()._go_online();
    EXPECT_TRUE(again.done());
    const auto& steps = rig.g().startup_log;
    EXPECT_EQ(rig.online.starts, 2);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "sync"), 2);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "app_link"), 1);
    EXPECT_TRUE(rig.g().links_on);
}

TEST(Startup, AnInvitationReachesTheOnlineScreensWithASoundAndATap) {
    Rig rig;
    rig.g().start();
    // Goes through the observer that start() registered; one invitation must give exactly one
    // entry, one sound and one tap.
    rig.online.observer->invited({"inv7", {}});
    EXPECT_EQ(rig.hud_online.invites, std::vector<std::string>{"inv7"});
    EXPECT_EQ(rig.sfx.count("info"), 1);
    EXPECT_EQ(rig.vibrator.taps, std::vector<int>{12});
}

}  // namespace
}  // namespace game::testing
