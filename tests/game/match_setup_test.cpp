// Match set-up: skills and their caps, the adaptive memory, the opponent's name and card, the kit.
#include <gtest/gtest.h>

#include <set>

#include "content/pieces/coin_sets.h"
#include "content/pieces/venues.h"
#include "content/score/season.h"
#include "content/score/stakes.h"
#include "fakes.h"

namespace game::testing {
namespace {

RankedGame ranked_at(double skill) {
    RankedGame r;
    r.skill = skill;
    return r;
}

// For a new player the cap starts at 0.38 and rises by 0.06 a game: 0.38, 0.44, 0.50. After three
// games easy reaches its own 0.55. Hard is free of the cap at 0.92, but a stake replaces the
// level's skill and brings the cap back, even at hard. A ranked skill is used as it is, 0.7 with
// no games, unless there is a stake too: then the stake's skill wins.
TEST(Skill, FirstGamesAreCappedExceptAtHardAndWhenRanked) {
    struct Case {
        const char* level;
        std::int64_t games;
        bool staked;
        std::optional<double> ranked;
        double expect;
    };
    // Taken from the stakes themselves, so the test checks which rule applies and not the number
    // behind it.
    const double lagoon0 = Bazaar::stake_skill("lagoon", 0);
    const std::vector<Case> cases = {
        {"easy", 0, false, {}, 0.38},     {"easy", 1, false, {}, 0.44},
        {"easy", 2, false, {}, 0.50},     {"easy", 3, false, {}, 0.55},
        {"adaptive", 0, false, {}, 0.38}, {"adaptive", 4, false, {}, 0.5},
        {"hard", 0, false, {}, 0.92},     {"hard", 0, true, {}, std::min(lagoon0, 0.38)},
        {"easy", 0, false, 0.7, 0.7},     {"easy", 9, true, 0.3, lagoon0},
    };
    for (const auto& c : cases) {
        Rig rig;
        Game& g = rig.g();
        g.start();
        g.level = c.level;
        g.progress.set("games", c.games);
        if (c.staked) {
            g.stake = Bazaar::stake("lagoon");
            g.stake_venue = "lagoon";
        }
        if (c.ranked) g.ranked = ranked_at(*c.ranked);
        EXPECT_NEAR(g._skill(), c.expect, 1e-12) << c.level << " after " << c.games << " games";
    }
}

TEST(Skill, RankedAdaptiveIgnoresTheInGameShift) {
    Rig rig;
    Game& g = rig.g();
    g.start();
    g.level = "adaptive";
    // Ten games are well past the beginners' cap, so only the adaptive skill and its shift are
    // left in the sum.
    g.progress.set("games", 10);
    g.s->sunk[0] = {1, 2, 3, 4};
    EXPECT_NEAR(g._skill(), 0.5 + 0.105, 1e-12);
    // The four-coin lead is still on the table, yet the ranked skill comes back without the 0.105.
    g.ranked = ranked_at(0.66);
    EXPECT_DOUBLE_EQ(g._skill(), 0.66);
}

// Early in a match only the lead counts: four coins ahead give 0.105 and five behind give -0.105.
TEST(Adaptive, InGameShiftFollowsTheLeadThenTheForm) {
    Rig rig;
    Game& g = rig.g();
    g.start();
    g.s->sunk[0] = {1, 2, 3, 4};
    EXPECT_NEAR(g._adapt_now(), 0.105, 1e-12);
    g.s->sunk[0].clear();
    g.s->sunk[1] = {1, 2, 3, 4, 5};
    EXPECT_NEAR(g._adapt_now(), -0.105, 1e-12);
    // From the third shot on the form counts too: two pots in three shots against a usual 0.3.
    g.s->sunk[1].clear();
    g.shots_taken = 3;
    g.game_pots = 2;
    g.game_fouls = 2;
    // Two pots in three shots are 0.667, which is 0.367 above the usual 0.3. Times 2.5 that is
    // 0.9167, and 0.06 of it gives 0.055. The two fouls take off 0.02, which leaves 0.035.
    EXPECT_NEAR(g._adapt_now(), 0.06 * 0.9166666666666666 - 0.02, 1e-12);
}

// The loss first lowers the skill by 0.04 and by 0.006 for each of the six coins: 0.5 becomes
// 0.424. It then moves 15 percent of the way to 0.63, which adds 0.0309 and ends near 0.455. Three
// pots in ten shots match the usual rate of 0.3, so the rate stays where it was.
TEST(Adaptive, AfterALossByGameTheSkillMovesTowardTheForm) {
    Rig rig;
    Game& g = rig.g();
    g.start();
    g.adaptive_skill = 0.5;
    g.adaptive_rate = 0.3;
    g.s->sunk[1] = {1, 2, 3, 4, 5, 6};
    g.shots_taken = 10;
    g.game_pots = 3;
    g._adapt_after(false);
    const double k = 0.5 - 0.04 - 0.006 * 6;
    EXPECT_NEAR(g.adaptive_skill, k + (0.63 - k) * 0.15, 1e-12);
    EXPECT_NEAR(g.adaptive_rate, 0.3, 1e-12);
}

// The time zone can outweigh the country: SG with offset 330 gets South Asian names, but with
// offset 0 Southeast Asian ones. Either one alone is enough, as with BD at 0 or an empty country
// at 330, and the country may be in lower case. Whatever matches neither region takes names from
// the world list.
TEST(Opponent, NamesComeFromTheRegionOfLocaleOrTimeZone) {
    struct Case {
        const char* country;
        int offset;
        std::span<const std::string_view> names;
    };
    const std::vector<Case> cases = {
        {"", 330, SOUTH_ASIA},     {"BD", 0, SOUTH_ASIA}, {"SG", 0, SOUTHEAST_ASIA}, {"SG", 330, SOUTH_ASIA},
        {"", 480, SOUTHEAST_ASIA}, {"FR", 60, WORLD},     {"in", 0, SOUTH_ASIA},     {"", 0, WORLD},
    };
    for (const auto& c : cases) {
        RigOptions o;
        o.locale.country = c.country;
        Rig rig(o);
        // The offset must be set before the pick, which reads it.
        rig.clock.set_utc_offset_minutes(c.offset);
        rig.g()._pick_bot();
        const std::string& name = rig.g().bot.name;
        EXPECT_NE(std::find(c.names.begin(), c.names.end(), name), c.names.end())
            << name << " for " << c.country << " at " << c.offset;
    }
}

// Names are drawn at random, so sixty picks make a repeat very likely to turn up if nothing
// prevented it.
TEST(Opponent, TwoPicksInARowNeverShareANameAndTheCardIsStable) {
    Rig rig;
    Game& g = rig.g();
    std::string last;
    for (int i = 0; i < 60; ++i) {
        g._pick_bot();
        EXPECT_NE(g.bot.name, last);
        last = g.bot.name;
        EXPECT_FALSE(g.bot.avatar.empty());
    }
    // The card is drawn from the name and the twenty-game bucket, never from the game's own generator.
    g.progress.set("games", 41);
    const PlayerCard a = g._bot_stats("Nadia");
    RigOptions other;
    // With another seed the second game's generator gives other numbers, so equal cards show that
    // the seed plays no part.
    other.seed = 99;
    Rig rig2(other);
    rig2.g().progress.set("games", 41);
    EXPECT_EQ(rig2.g()._bot_stats("Nadia"), a);
    EXPECT_NE(g._bot_stats("Tanvir"), a);
    EXPECT_GE(a.games, 6);
    EXPECT_TRUE(a.rank >= 0 && a.rank <= a.peak_rank && a.peak_rank <= 11);
}

// The unlock changes only what held reports. The real count stays at 4, so nothing earned is
// overwritten, and switching the unlock off gives back exactly the player's progress.
TEST(Kit, DevelopmentUnlockHoldsEverythingUntilSwitchedOff) {
    RigOptions o;
    o.flags.dev = true;
    Rig rig(o);
    Game& g = rig.g();
    g.progress.set("games", 4);
    EXPECT_EQ(g.held().get("games"), 1'000'000);
    EXPECT_EQ(g.held().get("mastery"), 1'000'000);
    EXPECT_EQ(g.progress.get("games"), 4);
    g.dev_unlock = false;
    EXPECT_EQ(g.held(), g.progress);
}

// In classic the chosen set dresses the white coins, while the black side keeps the classic set.
// In freestyle the coins have no sides, so coin_sides is empty although both looks stay the same.
TEST(Kit, CoinsAreDressedByWay) {
    Rig rig;
    Game& g = rig.g();
    g.coins_id = "nacre";
    g.way = "classic";
    g.start();
    EXPECT_EQ(g.coin_look('w').first, "nacre");
    EXPECT_EQ(g.coin_look('b').first, "black");
    EXPECT_EQ(g.coin_sides(), (std::map<char, std::string>{{'w', "nacre"}, {'b', "classic"}}));
    g.way = "freestyle";
    // The new way needs a new table before the coins are asked for again.
    g._new_table();
    EXPECT_EQ(g.coin_look('w').first, "nacre");
    EXPECT_EQ(g.coin_look('b').first, "black");
    EXPECT_TRUE(g.coin_sides().empty());
}

// The striker belongs to whoever is on turn, so passing the turn must change the name, the gear
// and the table together. At hard the opponent plays sundarbans; an unknown level falls back to
// ivory.
TEST(Kit, TheTurnsStrikerSetsGearAndTable) {
    Rig rig;
    Game& g = rig.g();
    g.level = "hard";
    g.striker_id = "mango";
    g.start();
    g._pick_bot();
    g._start_game();
    EXPECT_EQ(g.striker_now, "mango");
    g.s->turn = g.rival;
    g._striker_for_turn();
    EXPECT_EQ(g.striker_now, "sundarbans");
    EXPECT_EQ(g.gear.id, "sundarbans");
    ASSERT_TRUE(g.s->table);
    g.level = "nonsense";
    EXPECT_EQ(g.their_striker(), "ivory");
}

// The marker names the match under way, and it has to be saved at the start: after a sudden end,
// it is how the next start knows that a match was lost.
TEST(StartGame, WritesTheRunningMarkerAndHandsTheFirstTurn) {
    Rig rig;
    Game& g = rig.g();
    g.way = "queenlast";
    g.level = "hard";
    g.start();
    g._pick_bot();
    // Read after the set-up, so that only a save made by _start_game can raise it.
    const auto saves = g.saves();
    g._start_game();
    ASSERT_TRUE(g.record.active);
    EXPECT_EQ(*g.record.active, (ActiveGame{"queenlast", false, "", true, false, false}));
    EXPECT_GT(g.saves(), saves);
    EXPECT_EQ(g.screen_name, "play");
    EXPECT_EQ(rig.hud.screens.back(), "play");
    EXPECT_EQ(rig.hud.intros, 1);
    EXPECT_EQ(g.mode(), Mode::AIM);
    EXPECT_EQ(rig.hud.toasts.back(), "Your turn");
}

TEST(StartGame, StakesArePaidAndCappedPerDay) {
    Rig rig;
    Game& g = rig.g();
    // One day into the first season of this kind, given in seconds and turned into the
    // milliseconds that the clock takes.
    rig.clock.set_unix_ms((Score::season_start(Score::RP_FROM) + 86400) * 1000);
    g.start();
    g._pick_bot();
    g._start_game(true);
    EXPECT_EQ(g.stake, Bazaar::stake("lagoon"));
    EXPECT_EQ(g.progress.get("g:fee"), Bazaar::stake("lagoon"));
    const std::string today = Score::day_of(static_cast<double>(rig.clock.unix_ms()) / 1000.0);
    EXPECT_EQ(g.record.sd_log[today][0], 1);
    // Sets today's count to the limit instead of playing nineteen more matches. The next match
    // still starts, but with stake 0, and the fee counter stays at one stake.
    g.record.sd_log[today][0] = 20;
    g._start_game(true);
    EXPECT_EQ(g.stake, 0);
    EXPECT_EQ(g.progress.get("g:fee"), Bazaar::stake("lagoon"));
    EXPECT_EQ(std::count(rig.hud.toasts.begin(), rig.hud.toasts.end(),
                         "Today's 20 games for gold are played: this one's free"),
              1);
}

// The runs stop at 4.9 s and 5.2 s, on either side of the five seconds. Going home in between must
// drop the toast, so the screen is checked when it is due and not when it is queued.
TEST(StartGame, PatronToastWaitsFiveSecondsAndOnlyOnThePlayScreen) {
    for (const bool leave : {false, true}) {
        Rig rig;
        Game& g = rig.g();
        g.start();
        g.progress.set(Bazaar::patron_key("lagoon"), 1);
        g._pick_bot();
        g._start_game(true);
        rig.run(4.9);
        const auto has_toast = [&] {
            return std::count(rig.hud.toasts.begin(), rig.hud.toasts.end(),
                              "Patron of " + std::string(Pieces::venue("lagoon").name)) == 1;
        };
        EXPECT_FALSE(has_toast());
        if (leave) g._on_action("home");
        rig.run(0.3);
        EXPECT_EQ(has_toast(), !leave);
    }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The actions go through the callback that start gives the HUD, the same path a button takes. A
// rematch keeps the opponent, while a new practice match draws another one.
TEST(Actions, PracticeRematchAndHomeStartAndLeaveMatches) {
    Rig rig;
    Game& g = rig.g();
    g.start();
    ASSERT_TRUE(rig.hud.action);
    rig.hud.action("practice:hard");
    EXPECT_EQ(g.level, "hard");
    EXPECT_EQ(g.screen_name, "play");
    const std::string first = g.bot.name;
    EXPECT_FALSE(first.empty());
    rig.hud.action("rematch");
    EXPECT_EQ(g.bot.name, first) << "a rematch keeps the opponent";
    rig.hud.action("practice");
    EXPECT_NE(g.bot.name, first);
    // An unknown level is ignored, so the last valid one, hard, stays.
    rig.hud.action("practice:grandmaster");
    EXPECT_EQ(g.level, "hard");
    rig.hud.action("home");
    EXPECT_EQ(g.screen_name, "home");
    EXPECT_EQ(rig.hud.screens.back(), "home");
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The player's face must be known before start, so the account is filled in first. Forty picks
// give the random draw many chances to hit the same face.
TEST(Opponent, TheBotsFaceIsNeverThePlayersOwnWhenSignedIn) {
    Rig rig;
    rig.online.server_up = true;
    rig.online.fake_api.me.avatar = "amira";
    rig.g().start();
    for (int i = 0; i < 40; ++i) {
        rig.g()._pick_bot();
        EXPECT_NE(rig.g().bot.avatar, "amira") << rig.g().bot.name;
    }
}

}  // namespace
}  // namespace game::testing
