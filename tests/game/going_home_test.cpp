// The ways back: the back button screen by screen, going home with what a visit home catches up on
// (the match lost to a closed app, the season that ended, the first how-to card), the table's fades,
// the pot sound, and forgetting this device's progress so that no backup brings it back.
#include <gtest/gtest.h>

#include "content/score/season.h"
#include "data_folder.h"
#include "fakes.h"
#include "game_save/counters.h"
#include "game_save/recent_file.h"

namespace game::testing {
namespace {

// The options only point at the folder's environment, so the folder must outlive every rig built
// from them. Two rigs made one after the other on the same folder act as a restart of the game on
// one device.
RigOptions in_folder(DataFolder& folder) {
    RigOptions o;
    o.save_env = &folder.env;
    return o;
}

// Brings a rig into a running match: start, choose the opponent, start the game, then run half a
// second. Setting the HUD's intro time to 99 seconds puts it far past its end, so the run goes on
// to the play screen's own work instead of waiting for the intro.
void on_the_table(Rig& rig) {
    Game& g = rig.g();
    g.start();
    g.level = "easy";
    g._pick_bot();
    g._start_game();
    rig.hud.intro_elapsed = 99.0;
    rig.run(0.5);
}

TEST(BackButton, ClosesWhatIsOnTopScreenByScreen) {
    struct Case {
        const char* screen;       // what the HUD shows
        const char* game_screen;  // the game's screen after back; empty: unchanged
        const char* hud_name;     // the name the HUD was asked to handle; empty: none
    };
    const Case cases[] = {
        {"play", "pause", ""},
        {"pause", "play", ""},
        {"over", "home", ""},
        {"start", "", "ui:home"},
        {"season", "", "ui:home"},
        {"bzshow", "", "ui:bazaar-back"},
        {"gifthistory", "", "ui:giftmake"},
        {"waiting", "", "ui:cancel-wait"},
        {"home", "", "nav:play"},
        {"somewhere", "", ""},
    };
    for (const Case& c : cases) {
        Rig rig;
        Game& g = rig.g();
        on_the_table(rig);
        const std::string_view screen = c.screen;
        // Pause is entered through its real action, because back has to undo it. The other screens
        // are only set by name, in the game and in the HUD alike, so that both agree on what is on
        // top.
        if (screen == "pause") g._on_action("pause");
        if (screen != "play" && screen != "pause") {
            g.screen_name = c.screen;
            rig.hud.screens.emplace_back(c.screen);
        }
        const std::string before = g.screen_name;
        // The set-up may have handed names to the HUD already; clearing them leaves only what back
        // itself asks for.
        rig.hud.handled.clear();
        g._back();
        EXPECT_EQ(g.screen_name, *c.game_screen ? std::string(c.game_screen) : before) << c.screen;
        const std::vector<std::string> want =
            *c.hud_name ? std::vector<std::string>{c.hud_name} : std::vector<std::string>{};
        EXPECT_EQ(rig.hud.handled, want) << c.screen;
    }
}

// With the gate up, back goes to the HUD's gate and not to the match below it, so the table
// doesn't even pause.
TEST(BackButton, TheUpdateGateTakesBackFirst) {
    Rig rig;
    Game& g = rig.g();
    on_the_table(rig);
    rig.hud.gate = true;
    g._back();
    EXPECT_EQ(rig.hud.handled, std::vector<std::string>{"ui:gate-offline"});
    EXPECT_EQ(g.screen_name, "play");
}

// Two presses 100 ms apart leave the game on pause, because the second is dropped. At exactly 250
// ms the second one counts and goes from pause back to play, so the limit itself is already far
// enough apart. Taps skip this check: 100 ms apart, both act.
TEST(BackButton, APressRepeatedWithin250MsActsOnceButTapsAlwaysAct) {
    struct Case {
        bool tap;
        std::int64_t gap_ms;
        const char* after;  // the screen after two presses from the table
    };
    const Case cases[] = {
        {false, 100, "pause"},
        {false, 250, "play"},
        {true, 100, "play"},
    };
    for (const Case& c : cases) {
        Rig rig;
        Game& g = rig.g();
        on_the_table(rig);
        g._back(c.tap);
        rig.clock.advance(c.gap_ms);
        g._back(c.tap);
        EXPECT_EQ(g.screen_name, c.after) << (c.tap ? "taps " : "presses ") << c.gap_ms << " ms apart";
    }
}

TEST(GoingHome, TheMatchLostToAClosedAppIsToldOnceOnTheFirstVisit) {
    Rig rig;
    Game& g = rig.g();
    g.start();
    // False stands for a loss that the player hasn't been told about yet.
    g.record.left_told = false;
    // Both visits come before the message is due, so a message queued twice would show up as two
    // toasts in the list below. The runs stop at 1.1 s and 1.3 s, on either side of the 1.2 s
    // delay.
    g._go_home("play");
    g._go_home("play");
    rig.run(1.1);
    EXPECT_TRUE(rig.hud.toasts.empty()) << "1.2 s later";
    rig.run(0.2);
    EXPECT_EQ(rig.hud.toasts,
              std::vector<std::string>{"Your last game closed before it ended: it counts as a loss"});
    EXPECT_TRUE(g.record.left_told);
}

// A second visit to the play tab follows in each case, and the count covers both visits. For the
// collection tab with no games it still expects no card: the first visit marks the card as seen
// whether it opened or not, so a later visit can't bring it up.
TEST(GoingHome, TheHowToCardOpensOnceOnTheFirstVisitHomeOfANewPlayer) {
    struct Case {
        const char* tab;
        std::int64_t games;
        bool shows;
    };
    const Case cases[] = {{"play", 0, true}, {"collection", 0, false}, {"play", 3, false}};
    for (const Case& c : cases) {
        Rig rig;
        Game& g = rig.g();
        g.start();
        g.data.mine.set("games", c.games);
        // The counter was changed by hand, so the parts are combined again before the visit reads
        // the number of games.
        Save::combine(g.data);
        g._go_home(c.tab);
        EXPECT_EQ(rig.hud.navs.back(), c.tab);
        // The visit only queues the card; the HUD is asked for it during the run that follows.
        EXPECT_TRUE(rig.hud.handled.empty()) << "at the end of the frame";
        rig.run(0.05);
        g._go_home("play");
        rig.run(0.05);
        const int shown =
            static_cast<int>(std::count(rig.hud.handled.begin(), rig.hud.handled.end(), "ui:howto"));
        EXPECT_EQ(shown, c.shows ? 1 : 0) << c.tab << " with " << c.games << " games";
        EXPECT_TRUE(g.record.howto_seen);
    }
}

// The card is about the season before the current one: in season 3 it looks at season 2. A ranked
// season with games played but no tier yet gives no card and leaves season_seen at 0, so that a
// later visit can still show it. With nothing to show, the season is marked as seen without a
// card.
TEST(GoingHome, TheSeasonThatEndedShowsOnceWhenItsResultIsKnown) {
    struct Case {
        const char* name;
        int season;  // the current one
        std::vector<std::pair<std::string, std::int64_t>> counters;
        bool card;
        std::int64_t seen;  // season_seen after the visit
    };
    const Case cases[] = {
        {"season points", 3, {{Score::season_key(2), 500}}, true, 3},
        {"no season points", 3, {}, false, 3},
        {"ranked, tier not in yet", 4, {{Score::rk("rn", 3), 5}, {Score::rk("rw", 3), 200}}, false, 0},
        {"ranked, tier in",
         4,
         {{Score::rk("rn", 3), 5}, {Score::rk("rw", 3), 200}, {Score::rk("sz", 3), 3}},
         true,
         4},
        {"ranked, no games", 4, {}, false, 4},
    };
    for (const Case& c : cases) {
        DataFolder folder(c.season);
        Rig rig(in_folder(folder));
        Game& g = rig.g();
        g.start();
        // This is set after start, because a start can show the card itself and mark the season as
        // seen.
        g.record.season_seen = 0;
        for (const auto& [key, n] : c.counters) g.data.others.set(key, n);
        Save::combine(g.data);
        rig.hud.screens.clear();
        g._go_home("play");
        EXPECT_EQ(g.record.season_seen, c.seen) << c.name;
        EXPECT_EQ(rig.hud.screens.back(), c.card ? "season" : "home") << c.name;
        if (!c.card) continue;
        EXPECT_EQ(g.screen_name, "season") << c.name;
        EXPECT_EQ(rig.hud.last_info["season"], c.season - 1) << c.name;
        const bool rp = Score::rp_season(c.season - 1);
        // In a ranked season the tier comes from its counter, where a stored 3 reads as tier 2. In
        // an older season it is worked out from the points, here 500.
        EXPECT_EQ(rig.hud.last_info["tier"], rp ? 2 : Score::tier_of(500)) << c.name;
        EXPECT_EQ(rig.hud.last_info.contains("rank"), rp) << c.name;
        // The first visit raised season_seen to the current season, so this one goes straight
        // home.
        g._go_home("play");
        EXPECT_EQ(rig.hud.screens.back(), "home") << c.name << ": once";
    }
}

// The first rig leaves a save in which season 2 has 300 points and was the last season seen. Its
// block ends before the second rig starts, so the second knows only what the folder holds.
TEST(GoingHome, AStartAfterASeasonEndedShowsItsCard) {
    DataFolder folder(3);
    {
        Rig rig(in_folder(folder));
        rig.g().start();
        rig.g().record.season_seen = 2;
        rig.g().data.mine.set(Score::season_key(2), 300);
        Save::combine(rig.g().data);
        // The action is used here because it makes the game save, which carries the changes above
        // into the folder.
        rig.g()._on_action("circle:on");
    }
    Rig rig(in_folder(folder));
    rig.g().start();
    rig.run(0.05);
    EXPECT_EQ(rig.hud.screens.back(), "season");
    EXPECT_EQ(rig.g().record.season_seen, 3);
}

TEST(TableFades, HidingFadesOutAndAShowMeanwhileKeepsTheLayers) {
    std::vector<Layer> layers;
    for (std::string_view name : LAYERS) layers.push_back({std::string(name), true});
    auto layer = [&](std::string_view name) -> const Layer& {
        for (const Layer& l : layers)
            if (l.name == name) return l;
        // Throwing makes a wrong layer name fail the test instead of passing for a hidden layer.
        throw std::out_of_range("no layer");
    };
    TableFades f;
    f.show(layers, false);
    EXPECT_FALSE(layer("spotlight").visible) << "the precision light goes at once";
    // Half the opacity is gone after 0.11 s, so a full hide takes 0.22 s. The next step brings the
    // total to 0.31 s, past the end, and only then do the layers turn invisible.
    f.step(layers, 0.11);
    EXPECT_NEAR(layer("pieces").opacity, 0.5, 1e-9);
    EXPECT_TRUE(layer("board").visible);
    EXPECT_EQ(layer("venue_backdrop").opacity, 1.0) << "the venue is not the table";
    f.step(layers, 0.2);
    EXPECT_FALSE(layer("board").visible);
    EXPECT_FALSE(f.fading());

    // A show makes the layers visible at once but at opacity 0, so they don't flash up before the
    // fade in.
    f.show(layers, true);
    EXPECT_TRUE(layer("over").visible);
    EXPECT_EQ(layer("over").opacity, 0.0);
    f.step(layers, 0.1);
    // The hide starts 0.1 s into the show and is itself cut short after 0.1 s. The long last step
    // runs past both ends, so a leftover hide would switch the layers off here.
    f.show(layers, false);
    f.step(layers, 0.1);
    f.show(layers, true);
    f.step(layers, 1.0);
    for (std::string_view name : TABLE_LAYER_NAMES) {
        EXPECT_TRUE(layer(name).visible) << name << ": the hide's end came after the show";
        EXPECT_EQ(layer(name).opacity, 1.0) << name;
    }
    f.show(layers, false, true);
    EXPECT_FALSE(layer("lamp").visible) << "instant";
}

TEST(GoingHome, TheTableFadesOutBehindTheHomeScreenAndBackInForTheNextMatch) {
    Rig rig;
    Game& g = rig.g();
    on_the_table(rig);
    g._on_action("home");
    // The 0.3 s outlast the 0.22 s of the hide; the show further down gets 0.4 s.
    rig.run(0.3);
    for (const Layer& l : g.layers)
        if (table_layer(l.name)) EXPECT_FALSE(l.visible) << l.name;
    g._on_action("practice");
    rig.run(0.4);
    for (const Layer& l : g.layers)
        if (table_layer(l.name)) EXPECT_TRUE(l.visible && l.opacity == 1.0) << l.name;
}

// The sound is due 0.8 s after the start, so the runs stop at 0.7 s and 0.9 s. A pause at 0.7 s
// must keep it from playing, even though the match has a stake.
TEST(PotSound, AMatchForGoldStartsWithTheSoundOfThePot) {
    struct Case {
        const char* name;
        bool staked;
        bool pause;  // the pause card opens before the sound
        int drops;
    };
    const Case cases[] = {{"for gold", true, false, 1}, {"free", false, false, 0}, {"paused", true, true, 0}};
    for (const Case& c : cases) {
        Rig rig;
        Game& g = rig.g();
        g.start();
        g._pick_bot();
        g._start_game(c.staked);
        rig.hud.intro_elapsed = 99.0;
        rig.run(0.7);
        EXPECT_EQ(rig.sfx.ui_count_of("gold_drop"), 0) << c.name << ": 0.8 s after the start";
        if (c.pause) g._on_action("pause");
        rig.run(0.2);
        EXPECT_EQ(rig.sfx.ui_count_of("gold_drop"), c.drops) << c.name;
    }
}

// The progress is put in this device's counters, the others' counters and the record, and then
// saved twice. Forgetting has to clear it in memory, in the settings file and in the backup, and
// remove the list of recent opponents with its side files.
TEST(ForgetLocal, ARestartShowsNoOldProgressNotEvenFromTheBackup) {
    DataFolder folder;
    {
        Rig rig(in_folder(folder));
        Game& g = rig.g();
        g.start();
        g.muted = true;
        g.data.mine.set("games", 7);
        g.data.others.set("wins", 3);
        g.record.form = "WWL";
        Save::combine(g.data);
        // Two saves: the backup holds the progress too.
        g._on_action("circle:on");
        g._on_action("circle:on");
        ASSERT_TRUE(Save::remember_opponent(g.recent, {"Rafi", "", "T1", "", ""}, folder.env).ok());
        g.forget_local();
        EXPECT_TRUE(g.recent.list.empty());
        EXPECT_EQ(g.progress.get("games"), 0);
    }
    for (const std::string& file : {"d/recent.cfg", "d/recent.cfg.bak", "d/recent.cfg.new"})
        EXPECT_FALSE(folder.fs.exists(file).value()) << file;
    // First a start that finds the file damaged and falls back to its backup, before any start
    // saves over that backup.
    for (const bool damaged : {true, false}) {
        // Damaging the main file forces the start to read the backup, so old counts left there
        // would come back.
        if (damaged) ASSERT_TRUE(folder.fs.write("d/settings.cfg", "not a settings file").ok());
        Rig again(in_folder(folder));
        Game& g = again.g();
        g.start();
        EXPECT_EQ(g.progress.get("games"), 0) << (damaged ? "from the backup" : "");
        EXPECT_EQ(g.progress.get("wins"), 0) << (damaged ? "from the backup" : "");
        EXPECT_TRUE(g.record.form.empty()) << (damaged ? "from the backup" : "");
        EXPECT_TRUE(g.recent.list.empty());
        // The mute must survive both starts, so forgetting has to keep the settings in the backup
        // too.
        EXPECT_TRUE(g.muted) << "settings stay";
    }
}

}  // namespace
}  // namespace game::testing
