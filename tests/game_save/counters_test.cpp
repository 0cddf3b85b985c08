/*
 * Checks how progress counters are added up, earned, turned into unlocks and saved. A save holds
 * counters in two parts, mine and others, and combine rebuilds the progress that everything else
 * reads from them. earn adds to mine, refreshes progress, stamps newly owned items with the date,
 * adds their labels to the fresh list and writes the settings unless saving is held. Tests that
 * set a part by hand must call combine before progress shows it. keep_held then replaces chosen
 * pieces that the player does not hold.
 */
#include "game_save/counters.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace {

// The first item of the collection that needs nothing but matches played.
std::optional<Pieces::CatalogueEntry> games_item() {
    for (const Pieces::CatalogueEntry& e : Pieces::collection()) {
        // A need above 1 leaves room to start one match short with a count that is not zero, so a
        // single earned match is what unlocks the item.
        if (e.earn().size() == 1 && e.earn()[0].counter == "games" && e.earn()[0].need > 1) return e;
    }
    return std::nullopt;
}

}  // namespace

// Plain counters are summed, so games are 3 + 4 = 7, while best_streak takes the larger of 5 and
// 7. Progress is rebuilt and not added to: a stale "rl:3" and the unknown "zz" family must both
// vanish. Figures held by the record, such as "rp:3", are carried over, and items already owned
// stay owned.
TEST(Combine, SumsEveryFamilyAndTakesTheBetterStreak) {
    Save::SaveData d;
    d.mine.set("games", 3);
    d.others.set("games", 4);
    d.mine.set("best_streak", 5);
    d.others.set("best_streak", 7);
    d.mine.set("m:ivory", 10);
    d.others.set("w:quick_won", 2);
    d.mine.set("points", 100);
    d.others.set("v:kl", 1);
    d.mine.set("fw:kl", 2);
    d.others.set("s:4", 30);
    d.mine.set("rn:3", 1);
    d.others.set("sz:3", 2);
    d.mine.set("zz:unknown", 50);
    d.record.rpeak = {{"rp:3", 900}, {"rk:3", 4}};
    d.record.mbase = {{"ivory", 6}};
    d.progress.set("rl:3", 77);  // a ranked counter no side holds any more
    d.progress.owned["coins:nacre"] = "v2";

    Save::combine(d);
    const Pieces::ProgressCounters& p = d.progress;
    EXPECT_EQ(p.get("games"), 7);
    EXPECT_EQ(p.get("best_streak"), 7);
    EXPECT_EQ(p.get("m:ivory"), 10);
    EXPECT_EQ(p.get("w:quick_won"), 2);
    EXPECT_EQ(p.get("points"), 100);
    EXPECT_EQ(p.get("v:kl"), 1);
    EXPECT_EQ(p.get("fw:kl"), 2);
    EXPECT_EQ(p.get("s:4"), 30);
    EXPECT_EQ(p.get("rn:3"), 1);
    EXPECT_EQ(p.get("sz:3"), 2);
    EXPECT_FALSE(p.counts.contains("rl:3"));
    EXPECT_FALSE(p.counts.contains("zz:unknown"));
    EXPECT_EQ(p.get("rp:3"), 900);
    EXPECT_EQ(p.get("rk:3"), 4);
    EXPECT_EQ(p.mbase, d.record.mbase);
    EXPECT_TRUE(p.counts.contains("mastery"));
    EXPECT_TRUE(p.counts.contains("collected"));
    EXPECT_TRUE(p.owns("coins:nacre"));
}

// Amounts of 0 and -3 must not even attempt a save, so no file appears. For best_streak the amount
// is measured against the combined best: 6 and 1 give 7, though mine held only 2.
TEST(Earn, NothingForNoAmountAndBestStreakNeverAdds) {
    Folder f;
    Save::SaveData d;
    std::vector<std::string> fresh;
    for (std::int64_t n : {0, -3}) {
        Save::EarnResult r = Save::earn(d, fresh, "games", n, f.env);
        EXPECT_FALSE(r.save.attempted);
    }
    EXPECT_EQ(d.mine.get("games"), 0);
    EXPECT_FALSE(f.exists("d/settings.cfg"));

    d.others.set("best_streak", 6);
    Save::combine(d);
    // Set after combine on purpose: progress still says 6, so the result shows which of the two
    // figures earn starts from.
    d.mine.set("best_streak", 2);
    Save::earn(d, fresh, "best_streak", 1, f.env);
    EXPECT_EQ(d.mine.get("best_streak"), 7);  // the combined best plus one
    d.mine.set("best_streak", 9);
    Save::earn(d, fresh, "best_streak", 1, f.env);  // 9 already beats 7 + 1
    EXPECT_EQ(d.mine.get("best_streak"), 9);
    EXPECT_EQ(d.progress.get("best_streak"), 9);
    EXPECT_TRUE(f.exists("d/settings.cfg"));
}

// The counter starts one match short, with all of it in the others part, and the missing match is
// earned on this side. The unlock therefore depends on the combined count.
TEST(Earn, AnUnlockIsStampedOnceWithTheDeviceDate) {
    auto item = games_item();
    ASSERT_TRUE(item);
    const std::string key = Pieces::key(*item);
    Folder f;
    Save::SaveData d;
    std::vector<std::string> fresh;
    d.others.set("games", item->earn()[0].need - 1);
    Save::combine(d);
    // Whatever is already held gets an earlier date here, so that earn reports only what its own
    // match unlocks.
    Save::record_owned(d.progress, "2026-01-01");
    ASSERT_FALSE(d.progress.owns(key));

    Save::EarnResult r = Save::earn(d, fresh, "games", 1, f.env);
    std::vector<std::string> labels;
    bool found = false;
    for (const Pieces::CatalogueEntry& e : r.unlocked) {
        labels.push_back(Pieces::label(e));
        found |= Pieces::key(e) == key;
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(d.progress.owned.at(key), "2026-12-29");
    // The fresh list started empty, so it must hold the labels of exactly the items returned, in
    // the same order.
    EXPECT_EQ(fresh, labels);
    EXPECT_FALSE(d.settings.seen_new);

    // With a later device date, another earned match must leave the first stamp alone, both in
    // memory and in the file.
    f.env.local_date = [] { return std::string("2027-01-05"); };
    Save::earn(d, fresh, "games", 1, f.env);
    EXPECT_EQ(d.progress.owned.at(key), "2026-12-29");
    EXPECT_EQ(f.read_file().value("progress", "owned").if_dict()->at(key), cfg::Value("2026-12-29"));
}

// Holding a save delays the file, not the counting: progress shows the 4 coins at once. Nothing is
// written on release by itself; the next save_settings writes what has gathered.
TEST(Earn, AHeldSaveWritesNothingUntilReleased) {
    Folder f;
    Save::SaveData d;
    std::vector<std::string> fresh;
    d.hold_save = true;
    Save::earn(d, fresh, "pocketed", 4, f.env);
    EXPECT_EQ(d.progress.get("pocketed"), 4);
    EXPECT_FALSE(f.exists("d/settings.cfg"));
    d.hold_save = false;
    ASSERT_TRUE(Save::save_settings(d, f.env).result.ok());
    EXPECT_EQ(f.read_file().value("progress", "pocketed"), cfg::Value(4));
}

// A striker not held falls back to "ivory" and an unknown coin set to "classic". An unknown board
// falls back to the one that belongs to the chosen venue, so the result depends on venue_id.
TEST(KeepHeld, FallsBackForPiecesNotHeldOrUnknown) {
    Save::SaveData d;
    Save::combine(d);
    d.kit.striker_id = "ember";  // needs wins and queens
    d.kit.coins_id = "no-such-set";
    d.kit.venue_id = "lagoon";
    d.kit.board_id = "whatever";
    d.kit.aura_id = "none";
    Save::keep_held(d.kit, Save::held(d, false));
    EXPECT_EQ(d.kit.striker_id, "ivory");
    EXPECT_EQ(d.kit.coins_id, "classic");
    EXPECT_EQ(d.kit.board_id, std::string(Pieces::venue_board("lagoon")));

    d.kit.striker_id = "ember";
    Save::keep_held(d.kit, Save::held(d, true));  // a development build holds everything
    EXPECT_EQ(d.kit.striker_id, "ember");
    // An entry in owned is enough to hold a piece, even though the counters it asks for are still
    // at zero.
    d.progress.owned["striker:ember"] = "2026-01-01";
    Save::keep_held(d.kit, Save::held(d, false));
    EXPECT_EQ(d.kit.striker_id, "ember");
}
