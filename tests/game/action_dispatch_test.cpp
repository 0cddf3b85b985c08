// The action names and what each does to a game, through the dispatch table: switches that save,
// choices that only take known ids, the pause and settings cards and the turn clock, and the three
// ways out of a match (leave, restart, home) with what each counts.
#include <gtest/gtest.h>

#include <functional>

#include "content/pieces/strikers.h"
#include "content/pieces/unlocks.h"
#include "content/score/stakes.h"
#include "fakes.h"

namespace game::testing {
namespace {

// Brings a started game to the player's first aim against an easy bot. The order matters: the
// level is set before the bot is picked, and the bot before the game starts.
void aim_on_the_table(Rig& rig) {
    Game& g = rig.g();
    g.start();
    g.level = "easy";
    g._pick_bot();
    g._start_game();
    // Puts the intro far behind, so that half a second of frames is enough to reach the aim.
    rig.hud.intro_elapsed = 99.0;
    rig.run(0.5);
    ASSERT_TRUE(g.your_aim());
}

TEST(Dispatch, EachNameHasItsEffectAndUnknownOnesNone) {
    const std::string locked(Pieces::STRIKERS.back().id);
    // One action sent to a fresh game. `done` checks the state afterwards and `saves` tells
    // whether the action must write the save; `dev` starts the game as a development build,
    // without which devunlock:off is ignored.
    struct Case {
        std::string name;
        bool dev = false;
        std::function<bool(const Game&, const Rig&)> done;
        bool saves = true;
    };
    // For refused actions: the settings still equal a default record, so nothing was changed on
    // the way to the refusal.
    auto same = [](const Game& g, const Rig&) { return g.data.settings == Save::SettingsRecord{}; };
    const std::vector<Case> cases = {
        {"sound:off", false, [](const Game& g, const Rig& r) { return g.muted && r.sfx.is_muted; }},
        {"animated:off", false,
         [](const Game& g, const Rig& r) { return !g.animated && !r.venue_life.visible; }},
        {"pocketfx:off", false, [](const Game& g, const Rig&) { return !g.pocket_fx; }},
        {"circle:off", false, [](const Game& g, const Rig&) { return !g.data.settings.show_circle; }},
        {"precise:off", false, [](const Game& g, const Rig&) { return !g.data.settings.precise_stage; }},
        {"haptics:off", false,
         [](const Game& g, const Rig& r) { return !g.haptics && r.vibrator.taps.empty(); }},
        {"way:freestyle", false,
         [](const Game& g, const Rig&) { return g.way == "freestyle" && g.is_freestyle(); }},
        {"way:nowhere", false, same, false},
        {"level:hard", false, [](const Game& g, const Rig&) { return g.level == "hard"; }},
        {"level:expert", false, same, false},
        {"practice:expert", false, [](const Game& g, const Rig&) { return g.screen_name == "home"; }, false},
        {"pick:s:" + locked, true, [](const Game& g, const Rig&) { return g.striker_id == "ivory"; }, false},
        {"pick:s:nothing", true, [](const Game& g, const Rig&) { return g.striker_id == "ivory"; }, false},
        {"devunlock:off", false, [](const Game& g, const Rig&) { return g.dev_unlock; }, false},
        {"devunlock:off", true, [](const Game& g, const Rig&) { return !g.dev_unlock; }},
        {"sound", false, same, false},
        {"nonsense", false, same, false},
        {"", false, same, false},
    };
    for (const Case& c : cases) {
        RigOptions o;
        o.flags.dev = c.dev;
        Rig rig(o);
        Game& g = rig.g();
        g.start();
        // A development build holds everything, so the last striker is locked only once this is
        // off. Both pick cases then expect the striker to stay ivory.
        if (c.name.starts_with("pick:")) g.dev_unlock = false;
        // Counted after the start and the setup above, so that only saves made by the action
        // itself show up.
        const std::int64_t saves = g.saves();
        const std::size_t screens = rig.hud.screens.size();
        g._on_action(c.name);
        EXPECT_TRUE(c.done(g, rig)) << c.name << (c.dev ? " (dev)" : "");
        // Compares yes or no, not a number: an action that saves twice passes too.
        EXPECT_EQ(g.saves() > saves, c.saves) << c.name;
        if (!c.saves) EXPECT_EQ(rig.hud.screens.size(), screens) << c.name << " opens nothing";
    }
}

TEST(Dispatch, AnUnlockedStrikerIsChosenAndTheVenueCarouselTakesOnlyUnlockedVenues) {
    RigOptions o;
    o.flags.dev = true;
    Rig rig(o);
    Game& g = rig.g();
    g.start();
    const std::string far(Pieces::STRIKERS.back().id);
    g._on_action("pick:s:" + far);
    EXPECT_EQ(g.striker_id, far) << "everything is held in a development build";
    // With the development unlock gone, an id that names no venue must leave the current one in
    // place.
    g.dev_unlock = false;
    g.use_venue("nowhere");
    EXPECT_EQ(g.venue_id, "lagoon");
}

TEST(Dispatch, PlayStartsAGameForTheVenuesPotOnlyWhenTheGoldPaysItsStake) {
    // `starts` decides both expectations: a started game carries the venue's stake (50 for
    // lagoon), a refused one stays on the home screen with stake 0.
    struct Case {
        const char* venue;
        bool starts;
    };
    // 500 gold to begin with.
    const Case cases[] = {{"lagoon", true}, {"kl", false}};
    for (const Case& c : cases) {
        RigOptions o;
        o.flags.dev = true;
        Rig rig(o);
        Game& g = rig.g();
        g.start();
        // Set directly, bypassing use_venue, so that the stake check in "play" is what decides.
        g.venue_id = c.venue;
        g._on_action("play");
        EXPECT_EQ(g.screen_name, c.starts ? "play" : "home") << c.venue;
        EXPECT_EQ(g.stake, c.starts ? Bazaar::stake(c.venue) : 0) << c.venue;
        if (c.starts) continue;
        // A refusal tells the price and the gold held, and also hands the HUD an action of its
        // own.
        EXPECT_EQ(rig.hud.toasts.back(), "Kuala Lumpur asks 600 gold: you have 500");
        EXPECT_EQ(rig.hud.handled.back(), "ui:bazaar-gold");
    }
}

// A tap continues the count if it comes less than 1500 ms after the one before: 1499 still counts,
// 1500 starts again at one. In "then five more" three taps are lost to the pause, and the tap
// after it plus four more make five. The count starts over after a flip, so ten taps switch the
// counter on and off again.
TEST(Dispatch, FiveQuickTapsOnTheVersionFlipTheFrameCounter) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> gaps_ms;  // before each tap after the first
        bool on;
    };
    const Case cases[] = {
        {"five quick taps", {1000, 1000, 1000, 1499}, true},
        {"four taps", {500, 500, 500}, false},
        {"a pause restarts the count", {500, 500, 1500, 500, 500}, false},
        {"then five more", {500, 500, 1500, 500, 500, 500, 500}, true},
        {"ten taps flip it twice", {1, 1, 1, 1, 1, 1, 1, 1, 1}, false},
    };
    for (const Case& c : cases) {
        Rig rig;
        Game& g = rig.g();
        g.start();
        // A leftover line, to show that switching the counter on clears the old text.
        g.hud_views.fps_line = "60 fps";
        const int redraws = rig.hud.redraws;
        g._on_action("version");
        for (std::int64_t gap : c.gaps_ms) {
            rig.clock.advance(gap);
            g._on_action("version");
        }
        EXPECT_EQ(g.data.settings.show_fps, c.on) << c.name;
        // One redraw for each tap, whether or not it flips the counter; the 1 is the first tap,
        // which has no gap.
        EXPECT_EQ(rig.hud.redraws - redraws, static_cast<int>(c.gaps_ms.size()) + 1) << c.name;
        if (c.on) {
            EXPECT_EQ(rig.hud.toasts.back(), "Frame counter on") << c.name;
            EXPECT_TRUE(g.hud_views.fps_line.empty()) << c.name;
        }
    }
}

// Time under a card is returned by moving turn_start forward by as much as the card was open.
// Losing the focus meanwhile must neither end that stretch early nor count it twice.
TEST(Dispatch, PauseAndSettingsFromTheTableGiveTheirTimeBackToTheTurn) {
    struct Case {
        const char* name;
        std::vector<std::string> open;
        const char* close;
    };
    const Case cases[] = {
        {"pause", {"pause"}, "resume"},
        {"settings from the table", {"settings"}, "done"},
        {"settings from the pause card", {"pause", "settings"}, "done"},
    };
    for (const Case& c : cases) {
        Rig rig;
        Game& g = rig.g();
        aim_on_the_table(rig);
        const std::int64_t start = g.turn_start;
        for (const std::string& name : c.open) g._on_action(name);
        EXPECT_EQ(rig.hud.screens.back(), c.open.back()) << c.name;
        // Away from the app in the middle: coming back must not start the clock under the card.
        rig.run(3.0);
        g.focus_lost();
        rig.run(4.0);
        g.focus_back();
        // A whole turn's length under the card: if the clock were running, the turn would time out
        // here.
        rig.run(g.turn_ms() / 1000.0);
        EXPECT_EQ(g.mode(), Mode::AIM) << c.name << ": no time-out under the card";
        g._on_action(c.close);
        // Settings opened from the pause card may close back onto it, and that card then needs its
        // own resume.
        if (g.screen_name == "pause") g._on_action("resume");
        EXPECT_EQ(g.screen_name, "play") << c.name;
        EXPECT_EQ(rig.hud.screen_t, 9.0) << c.name << ": the table shows without its entrance";
        // The shift is 3 s before losing the focus, 4 s away and one full turn after it. The 50 ms
        // allow for whole frames.
        EXPECT_NEAR(static_cast<double>(g.turn_start - start), g.turn_ms() + 7000.0, 50.0)
            << c.name << ": every card and away second";
        EXPECT_TRUE(g.your_aim()) << c.name;
    }
}

TEST(Dispatch, OfflineReactionsShowAtMostOnceIn1500Ms) {
    Rig rig;
    Game& g = rig.g();
    aim_on_the_table(rig);
    g._on_action("react:2");
    rig.clock.advance(1000);
    g._on_action("react:3");
    rig.clock.advance(600);
    g._on_action("react:4");
    // Reaction 3 comes 1000 ms after 2 and is dropped. Reaction 4 comes 1600 ms after 2 but only
    // 600 ms after 3, so the wait runs from the last one shown, and a dropped one does not extend
    // it.
    const std::vector<std::pair<bool, int>> want = {{true, 2}, {true, 4}};
    EXPECT_EQ(rig.hud_online.reactions, want);
}

TEST(Dispatch, PauseOnlyPausesTheTable) {
    Rig rig;
    Game& g = rig.g();
    g.start();
    g._on_action("pause");
    EXPECT_EQ(g.screen_name, "home");
    // -1 means no away time is running; a pause refused on the home screen must not start one.
    EXPECT_EQ(g.away_since, -1);
}

TEST(Dispatch, LeavingAMatchLosesItWithWhatWasAtStake) {
    struct Case {
        const char* name;
        // Zero is not the same as none: a ranked match with nothing at stake still shows its
        // points, as ±0, while an unranked one shows no points at all.
        std::optional<std::int64_t> at_stake;  // ranked points; none: unranked
        const char* tail;
    };
    const Case cases[] = {
        {"unranked", std::nullopt, " wins."},
        {"ranked", 40, " wins.  \u221240 RP"},
        {"nothing at stake", 0, " wins.  \u00b10 RP"},
    };
    for (const Case& c : cases) {
        Rig rig;
        Game& g = rig.g();
        aim_on_the_table(rig);
        g.shots_taken = 1;
        // Without a value `ranked` stays empty, which is what makes the match unranked.
        if (c.at_stake) {
            g.ranked = RankedGame{};
            g.ranked->res = *c.at_stake;
        }
        g._on_action("leave");
        EXPECT_EQ(g.screen_name, "over") << c.name;
        EXPECT_EQ(g.mode(), Mode::OVER) << c.name;
        EXPECT_TRUE(g.over_info.left) << c.name;
        EXPECT_FALSE(g.over_info.won) << c.name;
        EXPECT_EQ(g.over_info.line, "You left the game. " + g.bot.name + c.tail) << c.name;
        // The HUD must be given the same line the game keeps, not one built separately.
        EXPECT_EQ(rig.hud.last_info["line"], g.over_info.line) << c.name;
        EXPECT_EQ(g.progress.get("games"), 1) << c.name << ": a lost match";
        EXPECT_EQ(g.record.form, "L") << c.name;
        EXPECT_FALSE(g.record.active) << c.name;
    }
}

TEST(Dispatch, LeavingWithoutAMatchInPlayGoesHome) {
    Rig rig;
    Game& g = rig.g();
    aim_on_the_table(rig);
    // Only the phase is changed and _turn is not called, so no result has been counted. Leaving
    // then has no match to lose, and the games counter stays at 0.
    g.s->phase = "over";
    g._on_action("leave");
    EXPECT_EQ(g.screen_name, "home");
    EXPECT_EQ(g.progress.get("games"), 0);
}

// Restarting and going home count a match in play as lost, as leaving does; after the result they
// count nothing more.
TEST(Dispatch, RestartAndHomeDuringAMatchCountItAsLostAndAfterTheResultDoNot) {
    // `games` is 1 in each row but comes about differently: in an unfinished match the action
    // itself counts the loss, in a finished one the result already did and the action must add
    // nothing.
    struct Case {
        const char* action;
        bool finished;
        std::int64_t games;
        const char* screen;
    };
    const Case cases[] = {
        {"restart", false, 1, "play"},
        {"home", false, 1, "home"},
        {"rematch", true, 1, "play"},
        {"home", true, 1, "home"},
    };
    for (const Case& c : cases) {
        Rig rig;
        Game& g = rig.g();
        aim_on_the_table(rig);
        g.shots_taken = 1;
        if (c.finished) {
            const int me = CarromEngine::team_of(*g.s, g.seat);
            g.s->phase = "over";
            // Teams are numbered 0 and 1, so 1 - me is the opponent's.
            g.s->winner = 1 - me;
            // Lets the game notice the finished state, which shows the result and counts the
            // match.
            g._turn();
            ASSERT_EQ(g.screen_name, "over");
            // Fatal, since the check after the action proves nothing unless the loss was counted
            // exactly once before it.
            ASSERT_EQ(g.progress.get("games"), 1);
        }
        g._on_action(c.action);
        EXPECT_EQ(g.progress.get("games"), c.games) << c.action << (c.finished ? " after the result" : "");
        // A single L: a loss counted twice would show here as well as in the games counter.
        EXPECT_EQ(g.record.form, "L") << c.action;
        EXPECT_EQ(g.screen_name, c.screen) << c.action;
        EXPECT_EQ(rig.hud.screens.back(), c.screen) << c.action;
        // Compared as a string_view because == on two const char* would compare addresses, not
        // text.
        if (std::string_view(c.screen) == "play") {
            EXPECT_EQ(g.mode(), Mode::AIM) << c.action;
            EXPECT_TRUE(g.record.active) << c.action << ": the next match is in play";
        } else {
            EXPECT_EQ(g.mode(), Mode::OVER) << c.action << ": the table behind the home screen is idle";
        }
    }
}

}  // namespace
}  // namespace game::testing
