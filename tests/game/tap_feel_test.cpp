// The feel of a tap by its action's name, and the contact that picking a piece plays.
#include "game/tap_feel.h"

#include <gtest/gtest.h>

#include "fakes.h"

namespace game::testing {
namespace {

using CarromEngine::SimEvent;

// Each test gets a started game with pulses switched on. The recorded sounds are cleared after the
// start, so whatever the start itself played stays out of the counts.
struct Feel : ::testing::Test {
    Feel() {
        rig.g().start();
        rig.g().haptics = true;
        rig.sfx.ui_played.clear();
        rig.sfx.uis = 0;
    }
    Rig rig;
};

// Each row gives an action name and the one sound, pitch, pulses and hush that it must produce.
// The locked flag matters to the first two rows: the same "nav:play" is refused with "ui_deny" and
// a pulse of 8 when locked, and plays "ui_tab" at 1.04 when not.
TEST_F(Feel, EachKindOfTapHasItsSoundAndPulse) {
    struct Case {
        const char* name;
        bool locked;
        const char* sound;  // "" for none
        double pitch;
        std::vector<int> pulses;
        bool hush;
    } cases[] = {
        {"nav:play", true, "ui_deny", 1.0, {8}, false},
        {"nav:play", false, "ui_tab", 1.04, {}, false},
        {"play", false, "ui_go", 1.0, {10}, true},
        {"practice:hard", false, "ui_go", 1.0, {10}, true},
        {"table_new", false, "ui_go", 1.0, {10}, true},
        {"nav:me", false, "ui_tab", 1.02, {}, false},
        {"nav:record", false, "ui_tab", 1.02, {}, false},
        {"nav:collection", false, "ui_tab", 0.98, {}, false},
        {"nav:standings", false, "ui_tab", 1.0, {}, false},
        {"venue:next", false, "ui_slide", 1.0, {}, false},
        {"pick:b:club", false, "ui_select", 1.0, {}, false},
        {"use:ripple", false, "ui_select", 1.0, {}, false},
        {"sound:on", false, "ui_tick", 1.0, {5}, false},
        {"haptics:off", false, "ui_tick", 1.0, {5}, false},
        {"tab:home", false, "ui_tick", 1.0, {}, false},
        {"ui:bazaar-pick-ripple", false, "ui_tick", 1.0, {}, false},
        {"ui:bazaar-buy", false, "tap", 1.0, {}, false},
        {"pause", false, "tap", 1.0, {}, false},
    };
    for (const Case& c : cases) {
        // One game serves all rows, so the three recorders are emptied before each tap; otherwise
        // a row would see the sounds of the rows before it.
        rig.sfx.ui_played.clear();
        rig.sfx.hushes.clear();
        rig.vibrator.taps.clear();
        rig.g().tap_feel(c.name, c.locked);
        // This has to be an ASSERT, because the next lines read element 0.
        ASSERT_EQ(rig.sfx.ui_played.size(), 1u) << c.name;
        EXPECT_EQ(rig.sfx.ui_played[0].kind, c.sound) << c.name;
        EXPECT_DOUBLE_EQ(rig.sfx.ui_played[0].pitch, c.pitch) << c.name;
        EXPECT_EQ(rig.vibrator.taps, c.pulses) << c.name;
        EXPECT_EQ(!rig.sfx.hushes.empty(), c.hush) << c.name;
    }
    // The name must match as a whole word: "practice" starts a match, and so does "practice:hard"
    // in the table, but a longer word that merely begins with it does not.
    EXPECT_TRUE(taps_go("practice"));
    EXPECT_FALSE(taps_go("practices"));
}

// Piece ids key the materials here: -1 is the striker, 0 and 1 are coins. The picked striker
// supplies -1, while the chosen coins and board supply the rest of the contact.
TEST_F(Feel, PickingAStrikerPlaysItOnTheChosenBoardAndCountsAsTheTapsSound) {
    rig.g().board_id = "silver";
    rig.g().coins_id = "jade";
    rig.g().tap_feel("pick:s:cyber");
    EXPECT_TRUE(rig.sfx.ui_played.empty());
    EXPECT_EQ(rig.sfx.uis, 1) << "the preview stands for the tap's interface sound";
    EXPECT_TRUE(rig.sfx.pockets.empty()) << "nothing to fall into";
    EXPECT_EQ(rig.sfx.materials.ids.at(-1), "brass");
    EXPECT_EQ(rig.sfx.materials.ids.at(0), "stone");
    EXPECT_EQ(rig.sfx.materials.frame, "silver");
    EXPECT_EQ(rig.sfx.materials.surface, "silver");
    EXPECT_DOUBLE_EQ(rig.sfx.materials.voice.at(0), 1.1);
    ASSERT_EQ(rig.sfx.contacts.size(), 1u);
    const SimEvent& e = rig.sfx.contacts[0].event;
    EXPECT_EQ(e.e, SimEvent::Kind::HIT);
    EXPECT_EQ(e.v, 760.0);
    // Ordering both pairs lets the contact name the coin and the striker either way round.
    EXPECT_EQ(std::minmax(e.a, e.b), std::minmax(0, -1));
    EXPECT_EQ(rig.sfx.contacts[0].at, 0.0);

    // Nothing is cleared between the two picks, so the count goes on to 2 and the newest contact
    // is the last one. A coin is heard against another coin of its set, at 640 instead of 760, and
    // the striker's material must be gone.
    rig.g().tap_feel("pick:c:mosaic");
    EXPECT_EQ(rig.sfx.uis, 2);
    EXPECT_EQ(rig.sfx.materials.ids.at(0), "glass");
    EXPECT_EQ(rig.sfx.materials.ids.at(1), "glass");
    EXPECT_FALSE(rig.sfx.materials.ids.count(-1));
    EXPECT_EQ(rig.sfx.contacts.back().event.v, 640.0);
    EXPECT_EQ(rig.sfx.materials.recipe.at(1).k2, "resin");
}

}  // namespace
}  // namespace game::testing
