/*
 * Checks how the player's data goes to settings.cfg and comes back. Most tests write a file into
 * an in-memory folder, load it into a new SaveData and look at the data, the outcome, the log
 * lines and the files left behind. A load is more than a read: it migrates older versions, settles
 * a match that was cut off, and saves the result itself, so a second load shows whether that work
 * is done only once. The failure tests tell a damaged file, which may be replaced, from one that
 * cannot be read, which must not be touched.
 */
#include "game_save/settings_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "content/pieces/auras.h"
#include "content/pieces/venues.h"
#include "fixture.h"
#include "game_save/counters.h"
#include "game_save/journal.h"

using Save::SaveData;

namespace {

// Drops counters at zero, so that a key stored as 0 and a key that is absent compare as equal; get
// gives 0 for both.
Pieces::CounterMap nonzero(const Save::DeviceCounters& side) {
    Pieces::CounterMap out;
    for (const auto& [key, n] : side.counts) {
        if (n != 0) out[key] = n;
    }
    return out;
}

// A player with something other than the default in every field.
SaveData rich(const std::string& today) {
    // Three fields keep their defaults on purpose of the round trip: load does not read aim_help
    // or show_ring, and it would count an active match as lost, which changes the counters, the
    // streak and the form.
    SaveData d;
    Save::SettingsRecord& s = d.settings;
    s.way = "freestyle";
    s.level = "hard";
    s.muted = true;
    s.haptics = false;
    s.reminders = true;
    s.adaptive_skill = 0.65;
    s.adaptive_rate = 1.25;
    s.animated = false;
    s.pocket_fx = false;
    s.coins_tone = "auto";
    // Needed for the tone above: "auto" without tone_chosen is read back as "light".
    s.tone_chosen = true;
    s.help_chosen = true;
    s.show_circle = false;
    s.precise_stage = false;
    s.coached = 3;
    s.taught_lip = 2;
    s.nudged = true;
    s.seen_new = false;
    s.web_games = 5;
    s.dev_unlock = false;
    s.show_fps = true;

    Save::KitRecord& k = d.kit;
    k.striker_id = "ember";
    k.coins_id = "nacre";
    k.venue_id = "kl";
    k.board_id = std::string(Pieces::venue_board("kl"));
    k.aura_id = std::string(Pieces::AURAS[1].id);
    k.looks_bought["drop"] = "spark";
    k.tunes = {{"ember", {1.0, 0.0, -1.0}}, {"ivory", {}}};
    k.kit_at = 123;
    d.progress.owned = {{"striker:ember", "2026-01-01"},
                        {"coins:nacre", "v2"},
                        {"venue:kl", "2026-02-02"},
                        {"aura:" + std::string(Pieces::AURAS[1].id), "server"}};

    d.runs.streak = {{"*", 3}};
    d.runs.best = {{"kl", 5}, {"lagoon", 2}};

    d.mine.set("games", 12);
    d.mine.set("wins", 5);
    d.mine.set("m:ember", 40);
    d.mine.set("w:classic", 3);
    d.mine.set("w:classic_won", 2);
    d.mine.set("points", 900);
    d.mine.set("v:kl", 2);
    d.mine.set("s:2", 150);
    d.mine.set("b:theme_night", 1);
    d.mine.set("f:kl", 4);
    d.mine.set("fw:kl", 1);
    d.others.set("games", 20);
    d.others.set("m:ivory", 5);
    d.others.set("s:2", 10);
    d.others.set("sz:2", 3);

    Save::PlayerRecord& r = d.record;
    r.streak = 2;
    // Must be at least 15, since load turns a lower value into 0.
    r.fastest = 40;
    r.best_flick = 3;
    r.shots = 77;
    r.since = "2026-01-01";
    r.win_day = today;
    r.cap_day = today;
    r.cap_pts = 100;
    r.season_seen = 1;
    r.form = "WLW";
    r.gift_day = today;
    r.topup_day = today;
    r.best_pot = 250;
    r.top_venue = "kl";
    r.form_log = {{1700000000, true}, {1700000100, false}};
    r.form_all = "WW";
    r.form_moved = true;
    r.howto_seen = true;
    r.games_day = today;
    r.games_day_n = 4;
    r.orbels_note = true;
    r.update_told = 42;
    r.update_for = "acct";
    r.gauntlet_day = today;
    r.gauntlet = Save::GauntletRun{"kl", 100, 2, 1};
    r.theme = "night";
    r.aid_auto = {{"1", true}, {"2", false}};
    r.grow_told = true;
    r.mbase = {{"ivory", 3}};
    r.mbase_done = true;
    r.left_told = false;
    r.rpeak = {{"rp:3", 300}, {"rk:3", 3}};
    r.rank_day = "x";
    r.rank_day_n = 2;
    r.ranked_on = false;
    r.photo_told = true;
    r.orbel_day = "y";
    r.orbel_day_pts = 5;
    r.staked_day = "z";
    r.staked_day_n = 1;
    r.rj = {{1, 3, today, "hard", 60, 40, 2}, {2, 3, today, "easy", 60, 20, 1}};
    r.rj_q = 2;
    r.rj_id = "0123456789abcdef01";
    r.rj_ack = Save::RankAck{1, {}};
    r.pxp = 12;
    r.rj_day = Save::ServerDayCounts{today, 1, 2, 1, 300, 100};
    r.rj_ep = 9;
    r.sd_log = {{today, {1, 0}}};
    r.pd_log = {{today, {300, 1}}};

    // Brings the derived data in line with the fields set above, in this order: the journal's
    // entries go into the counters, combine merges both sides into progress, and record_owned then
    // works on that progress. Without these steps progress would not match what a load builds from
    // the same fields.
    Save::rj_apply(d);
    Save::combine(d);
    Save::record_owned(d.progress, "2026-03-03");
    return d;
}

// Compares part by part, so that a failure names the part that differs. The two sides go through
// nonzero, while the merged counts in progress must match exactly, zeros included.
void expect_same(const SaveData& a, const SaveData& b) {
    EXPECT_EQ(a.settings, b.settings);
    EXPECT_EQ(a.kit, b.kit);
    EXPECT_EQ(a.runs, b.runs);
    EXPECT_EQ(nonzero(a.mine), nonzero(b.mine));
    EXPECT_EQ(nonzero(a.others), nonzero(b.others));
    EXPECT_EQ(a.record, b.record);
    EXPECT_EQ(a.progress.owned, b.progress.owned);
    EXPECT_EQ(a.progress.counts, b.progress.counts);
}

struct Loaded {
    SaveData data;
    Save::LoadOutcome outcome;
    std::vector<std::string> fresh;
};

// Each call begins with an empty SaveData, so calling it twice on one folder acts like starting
// the game twice.
Loaded load(Folder& f) {
    Loaded l;
    l.outcome = Save::load_settings(l.data, l.fresh, f.env);
    return l;
}

}  // namespace

TEST(SettingsFile, LoadSaveLoadKeepsEveryFieldAndUnknownKeys) {
    Folder f;
    f.write_settings(R"([future]
thing = {"a": [1, 2]}
[record]
retired_key = "kept"
[game]
extra = true
[save]
version = 4
)");
    // Saved over the file written above, so the keys this code does not know must be merged in
    // from that file, both in a section of their own and inside the known sections.
    SaveData d = rich(f.today());
    ASSERT_TRUE(Save::save_settings(d, f.env).result.ok());

    Loaded back = load(f);
    ASSERT_EQ(back.outcome.code, SafeCfg::Code::ok);
    EXPECT_TRUE(back.outcome.save.result.ok());
    EXPECT_FALSE(back.outcome.cut_off_counted);
    expect_same(d, back.data);

    cfg::Config file = f.read_file();
    EXPECT_EQ(file.value("future", "thing"), cfg::Value(cfg::Dict{{"a", cfg::Array{1, 2}}}));
    EXPECT_EQ(file.value("record", "retired_key"), cfg::Value("kept"));
    EXPECT_EQ(file.value("game", "extra"), cfg::Value(true));
    EXPECT_EQ(file.value("save", "version"), cfg::Value(4));

    // The first load saved the file itself; this one reads that result and shows that loading and
    // saving settle instead of drifting.
    Loaded again = load(f);
    expect_same(back.data, again.data);
}

TEST(SettingsFile, ReadsRestrictedAndClampedValues) {
    struct Case {
        const char* name;
        const char* text;
        std::function<void(const SaveData&)> check;
    };
    const std::vector<Case> cases = {
        {"queenlast is no choice", "[game]\nway = \"queenlast\"",
         [](const SaveData& d) { EXPECT_EQ(d.settings.way, "classic"); }},
        {"noqueen is no choice", "[game]\nway = \"noqueen\"\nlevel = \"grandmaster\"",
         [](const SaveData& d) {
             EXPECT_EQ(d.settings.way, "classic");
             EXPECT_EQ(d.settings.level, "adaptive");
         }},
        {"auto tone not chosen", "[looks]\ncoins_tone = \"auto\"",
         [](const SaveData& d) { EXPECT_EQ(d.settings.coins_tone, "light"); }},
        {"auto tone chosen", "[looks]\ncoins_tone = \"auto\"\ntone_chosen = true",
         [](const SaveData& d) { EXPECT_EQ(d.settings.coins_tone, "auto"); }},
        {"dark tone", "[looks]\ncoins_tone = \"dark\"",
         [](const SaveData& d) { EXPECT_EQ(d.settings.coins_tone, "dark"); }},
        {"fastest below the least", "[record]\nfastest = 12",
         [](const SaveData& d) { EXPECT_EQ(d.record.fastest, 0); }},
        {"fastest at the least", "[record]\nfastest = 15",
         [](const SaveData& d) { EXPECT_EQ(d.record.fastest, 15); }},
        {"runs kept per venue", "[gold]\nstreaks = {\"a\": 3, \"b\": 5}",
         [](const SaveData& d) {
             // Older files held one run per venue. They become a single run under "*", here 5 and
             // not the sum 8.
             EXPECT_EQ(d.runs.streak, (Pieces::CounterMap{{"*", 5}}));
         }},
        {"no runs", "[gold]\nstreaks = {}\nbest_runs = 4",
         [](const SaveData& d) {
             // The "*" entry is there even when no run was stored.
             EXPECT_EQ(d.runs.streak, (Pieces::CounterMap{{"*", 0}}));
             // best_runs holds a number where a map belongs, so it is read as empty.
             EXPECT_TRUE(d.runs.best.empty());
         }},
        {"adaptive memory clamped", "[game]\nadaptive_skill = 2.0\nadaptive_rate = -1",
         [](const SaveData& d) {
             // The skill is held to at most 0.9 and the rate to at least 0, so 2.0 and -1 end at
             // those limits.
             EXPECT_EQ(d.settings.adaptive_skill, 0.9);
             EXPECT_EQ(d.settings.adaptive_rate, 0.0);
         }},
        {"aim help and ring never read", "[aim]\nhelp = \"full\"\nring = true\ncircle = false",
         [](const SaveData& d) {
             // The file sets all three, but only circle has an effect; help and ring keep their
             // defaults.
             EXPECT_EQ(d.settings.aim_help, "basic");
             EXPECT_FALSE(d.settings.show_ring);
             EXPECT_FALSE(d.settings.show_circle);
         }},
        {"values of the wrong type",
         "[record]\nstreak = \"many\"\nrj = 5\nsd_log = [1]\nactive = 3\n"
         "since = \"\"\n[score]\nmine = {\"games\": 2.9, \"v:kl\": \"x\"}\n"
         "[tune]\nstrikers = {\"ivory\": [1, \"a\", 2], \"ember\": [0.5, 0, 0]}",
         [](const SaveData& d) {
             EXPECT_EQ(d.record.streak, 0);
             EXPECT_TRUE(d.record.rj.empty());
             EXPECT_TRUE(d.record.sd_log.empty());
             EXPECT_FALSE(d.record.active);
             // An empty since is filled in with the day of the load, as for a new player.
             EXPECT_EQ(d.record.since, "2026-12-29");
             // A real is cut to a whole number, 2.9 to 2, while text in the same map counts as 0.
             EXPECT_EQ(d.mine.get("games"), 2);
             EXPECT_EQ(d.mine.get("v:kl"), 0);
             // One bad element drops the whole tune, rather than leaving a tune with two of its
             // three values.
             EXPECT_FALSE(d.kit.tunes.contains("ivory"));
             // Whole numbers are accepted where reals belong.
             EXPECT_EQ(d.kit.tunes.at("ember"), (Pieces::StrikerTune{0.5, 0.0, 0.0}));
         }},
        {"a peak key that is no peak", "[record]\nrpeak = {\"rp:3\": 40, \"games\": 999}",
         [](const SaveData& d) {
             // Stored peaks flow into progress, so the keys are filtered on the way; otherwise the
             // 999 would show up as games played.
             EXPECT_EQ(d.progress.get("rp:3"), 40);
             EXPECT_EQ(d.progress.get("games"), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, because the load writes its result back and would change the
        // next case's file.
        Folder f;
        f.write_settings(c.text);
        Loaded l = load(f);
        ASSERT_EQ(l.outcome.code, SafeCfg::Code::ok);
        c.check(l.data);
    }
}

TEST(SettingsFile, MigratesEachOlderVersion) {
    // games 2 and hard_wins 1 meet one rule of the first older table and two of the second.
    const std::string counters = "[progress]\ngames = 2\nhard_wins = 1\n";
    // One older file and what a load must make of it: things owned with their values, things not
    // owned, the venue in use and the version number then found in the file.
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::pair<std::string, std::string>> owned;  // expected key -> value
        std::vector<std::string> not_owned;
        std::string venue;
        std::int64_t written;
    };
    // The value of a granted thing names the table that gave it: ember comes from the first with
    // "v1", sundarbans and nacre from the second with "v2". Files that name version 1 or 2 have
    // venue:dubai turned into venue:kl; where both are owned, the value already under venue:kl
    // stays, so "new" wins over "old". A later version gets no grants and keeps its 5 rather than
    // being marked 4.
    const std::vector<Case> cases = {
        {"no version, with progress: version 1",
         counters + "owned = {\"venue:dubai\": \"d\"}\n[looks]\nvenue = \"dubai\"",
         {{"striker:ember", "v1"}, {"striker:sundarbans", "v2"}, {"coins:nacre", "v2"}, {"venue:dubai", "d"}},
         {"venue:kl"},
         "dubai",
         4},
        {"version 1",
         "[save]\nversion = 1\n" + counters + "owned = {\"venue:dubai\": \"d\"}",
         {{"striker:ember", "v1"}, {"coins:nacre", "v2"}, {"venue:kl", "d"}},
         {"venue:dubai"},
         "lagoon",
         4},
        {"version 2 owning both venues",
         "[save]\nversion = 2\n" + counters +
             "owned = {\"venue:dubai\": \"old\", \"venue:kl\": \"new\"}\n[looks]\nvenue = \"dubai\"",
         {{"venue:kl", "new"}, {"striker:sundarbans", "v2"}, {"coins:nacre", "v2"}},
         {"venue:dubai", "striker:ember"},
         "kl",
         4},
        {"version 3",
         "[save]\nversion = 3\n" + counters + "owned = {\"venue:dubai\": \"d\"}",
         {{"coins:nacre", "v2"}, {"venue:dubai", "d"}},
         {"striker:ember", "venue:kl"},
         "lagoon",
         4},
        {"a later version",
         "[save]\nversion = 5\n" + counters,
         {},
         {"striker:ember", "coins:nacre", "striker:sundarbans"},
         "lagoon",
         5},
        {"no version, no progress: current", "[game]\nmuted = true", {}, {"coins:nacre"}, "lagoon", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        f.write_settings(c.text);
        Loaded l = load(f);
        ASSERT_EQ(l.outcome.code, SafeCfg::Code::ok);
        for (const auto& [key, value] : c.owned) {
            // Has to be an ASSERT: the at() below throws when the key is absent.
            ASSERT_TRUE(l.data.progress.owns(key)) << key;
            EXPECT_EQ(l.data.progress.owned.at(key), value) << key;
        }
        for (const std::string& key : c.not_owned) EXPECT_FALSE(l.data.progress.owns(key)) << key;
        EXPECT_EQ(l.data.kit.venue_id, c.venue);
        // Nothing here calls save_settings, so the number shows that the load itself wrote the
        // migrated file.
        EXPECT_EQ(f.read_file().value("save", "version"), cfg::Value(c.written));
    }
}

TEST(SettingsFile, ADamagedFileFallsBackToItsBackup) {
    Folder f;
    SaveData d;
    d.mine.set("games", 1);
    ASSERT_TRUE(Save::save_settings(d, f.env).result.ok());
    d.mine.set("games", 2);
    // The second save moves the first file to the backup, so the backup holds games 1 and the main
    // file games 2.
    ASSERT_TRUE(Save::save_settings(d, f.env).result.ok());
    // Neither the 9 in this damaged file nor the lost 2 may come back; the backup's 1 is the
    // newest good state.
    f.fs.set_file("d/settings.cfg", "[progress]\ngames = 9\n#end 1 00000000\n");

    Loaded l = load(f);
    EXPECT_EQ(l.outcome.code, SafeCfg::Code::ok);
    EXPECT_EQ(l.data.mine.get("games"), 1);
    ASSERT_FALSE(f.logs.empty());
    EXPECT_NE(f.logs.front().find("restored from settings.cfg.bak"), std::string::npos);
}

TEST(SettingsFile, ADamagedFileWithoutBackupStartsANewPlayer) {
    Folder f;
    f.fs.set_file("d/settings.cfg", "not a settings file");
    Loaded l = load(f);
    EXPECT_EQ(l.outcome.code, SafeCfg::Code::corrupt);
    EXPECT_EQ(l.data.record.since, "2026-12-29");
    EXPECT_EQ(l.data.settings, Save::SettingsRecord{});
    // The load must not save the new player over the damaged file on its own; only the explicit
    // save below replaces it.
    EXPECT_FALSE(l.outcome.save.attempted);

    // The new player's first save replaces the damaged file, whose bytes were kept aside.
    ASSERT_TRUE(Save::save_settings(l.data, f.env).result.ok());
    EXPECT_EQ(f.read_file().value("record", "since"), cfg::Value("2026-12-29"));
    bool kept_aside = false;
    for (const std::string& name : f.fs.files()) kept_aside |= name.find(".broken-") != std::string::npos;
    EXPECT_TRUE(kept_aside);
}

TEST(SettingsFile, AFileThatCannotBeReadIsNeverSavedOver) {
    Folder f;
    SaveData old;
    old.mine.set("games", 300);
    ASSERT_TRUE(Save::save_settings(old, f.env).result.ok());
    const std::string before = f.fs.read("d/settings.cfg", 1 << 20).value();
    // Only reading the main file fails. The file exists and may be perfectly good, so this must
    // not be treated like a damaged or a missing one.
    f.fs.fail_when([](files::MemoryFileSystem::Op op, const std::string& path) {
        return op == files::MemoryFileSystem::Op::read && path == "d/settings.cfg";
    });

    Loaded l = load(f);
    EXPECT_EQ(l.outcome.code, SafeCfg::Code::cannot_open);
    // The data in memory is a new player's, with 0 games instead of 300. settings_blocked is what
    // keeps it from being written over the old file.
    EXPECT_EQ(l.data.mine.get("games"), 0);
    EXPECT_TRUE(l.data.settings_blocked);

    f.logs.clear();
    std::vector<std::string> fresh;
    // earn saves by itself, so this and the save_settings below make two refused saves for the
    // single log line expected.
    Save::EarnResult r = Save::earn(l.data, fresh, "games", 1, f.env);
    EXPECT_EQ(r.save.result.code, SafeCfg::Code::cannot_open);
    Save::save_settings(l.data, f.env);
    EXPECT_EQ(f.logs.size(), 1u);  // logged once, not on every save

    f.fs.fail_when({});
    EXPECT_EQ(f.fs.read("d/settings.cfg", 1 << 20).value(), before);
    // A save that got as far as rotating files would have left a backup.
    EXPECT_FALSE(f.exists("d/settings.cfg.bak"));
}

TEST(SettingsFile, ASaveWhoseFileTurnsUnreadableWritesNothing) {
    Folder f;
    SaveData d;
    d.mine.set("games", 3);
    ASSERT_TRUE(Save::save_settings(d, f.env).result.ok());
    const std::string before = f.fs.read("d/settings.cfg", 1 << 20).value();
    // Here the load is not involved: the file becomes unreadable between two saves. A save reads
    // the present file before writing, so it notices this and stops, and the 3 games on disk
    // remain.
    f.fs.fail_when([](files::MemoryFileSystem::Op op, const std::string& path) {
        return op == files::MemoryFileSystem::Op::read && path == "d/settings.cfg";
    });
    d.mine.set("games", 4);
    EXPECT_EQ(Save::save_settings(d, f.env).result.code, SafeCfg::Code::cannot_open);
    f.fs.fail_when({});
    EXPECT_EQ(f.fs.read("d/settings.cfg", 1 << 20).value(), before);
}

TEST(SettingsFile, AFailedSaveIsLogged) {
    Folder f;
    // A save writes to settings.cfg.new first, so failing that one path stops it before the real
    // file is reached.
    f.fs.fail_when([](files::MemoryFileSystem::Op op, const std::string& path) {
        return op == files::MemoryFileSystem::Op::write && path == "d/settings.cfg.new";
    });
    SaveData d;
    Save::SaveOutcome out = Save::save_settings(d, f.env);
    // attempted tells that a save was tried, not that it worked; a held save leaves it false.
    EXPECT_TRUE(out.attempted);
    EXPECT_EQ(out.result.code, SafeCfg::Code::write_failed);
    ASSERT_EQ(f.logs.size(), 1u);
    EXPECT_NE(f.logs[0].find("couldn't be saved"), std::string::npos);
}

TEST(SettingsFile, AHeldSaveDoesNothing) {
    Folder f;
    SaveData d;
    d.hold_save = true;
    EXPECT_FALSE(Save::save_settings(d, f.env).attempted);
    EXPECT_FALSE(f.exists("d/settings.cfg"));
}

TEST(SettingsFile, AMatchCutOffCountsAsLostExactlyOnce) {
    struct Case {
        const char* name;
        const char* active;
        Pieces::CounterMap counted;
    };
    // A match counts as lost once a shot was taken, or before that if it was staked or part of a
    // gauntlet; the free match without a shot leaves no trace. A match with no way stored is
    // counted under w:quick.
    const std::vector<Case> cases = {
        {"a free match before the first shot", R"({"way": "classic", "staked": false, "shot": false})", {}},
        {"a staked match before the first shot",
         R"({"way": "classic", "staked": true, "venue": "kl", "shot": false})",
         {{"games", 1}, {"w:classic", 1}, {"f:kl", 1}}},
        {"a shot taken against hard, no way",
         R"({"shot": true, "hard": true})",
         {{"games", 1}, {"w:quick", 1}, {"hard_games", 1}}},
        {"a gauntlet round",
         R"({"way": "freestyle", "gauntlet": true, "staked": true, "venue": ""})",
         {{"games", 1}, {"w:freestyle", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        f.write_settings(std::string("[save]\nversion = 4\n[record]\nstreak = 4\nform = \"WWWWWWWWWW\"\n"
                                     "rj = [[1, 3, \"2026-12-01\", \"hard\", 60, 40, 0]]\nactive = ") +
                         c.active);
        Loaded first = load(f);
        EXPECT_EQ(first.outcome.cut_off_counted, !c.counted.empty());
        EXPECT_FALSE(first.data.record.active);
        // The bare "f:" is in the list for the gauntlet case: its venue is empty, and that must
        // not create a counter without a name.
        for (const char* key : {"games", "w:classic", "w:quick", "w:freestyle", "hard_games", "f:kl", "f:"}) {
            auto it = c.counted.find(key);
            EXPECT_EQ(first.data.mine.get(key), it == c.counted.end() ? 0 : it->second) << key;
        }
        EXPECT_EQ(first.data.record.streak, c.counted.empty() ? 4 : 0);
        // The form holds ten results, so the new L pushes out the oldest W.
        EXPECT_EQ(first.data.record.form, c.counted.empty() ? "WWWWWWWWWW" : "WWWWWWWWWL");
        EXPECT_EQ(first.data.record.left_told, c.counted.empty());
        ASSERT_EQ(first.data.record.rj.size(), 1u);
        // The ranked game stored with x 0 is closed in every case, also when the cut-off match
        // itself was not counted.
        EXPECT_EQ(first.data.record.rj[0].x, Save::RankJournalEntry::CLOSED);

        // The first load cleared active and saved, so there is nothing left to count.
        Loaded second = load(f);
        EXPECT_FALSE(second.outcome.cut_off_counted);
        EXPECT_EQ(nonzero(second.data.mine), nonzero(first.data.mine));
        EXPECT_EQ(second.data.record.form, first.data.record.form);
    }
}

TEST(SettingsFile, OldMasteryIsTakenOnceAndNeverOnAFirstStart) {
    Folder f;
    Loaded start = load(f);
    EXPECT_EQ(start.outcome.code, SafeCfg::Code::not_found);
    // With no file there is no old mastery to take, so the flag is set at once. Otherwise the 30
    // for m:ivory earned below could be taken as old mastery on the next start and count twice.
    EXPECT_TRUE(start.data.record.mbase_done);
    std::vector<std::string> fresh;
    Save::earn(start.data, fresh, "m:ivory", 30, f.env);
    Loaded second = load(f);
    EXPECT_TRUE(second.data.record.mbase.empty());
    EXPECT_EQ(second.data.mine.get("m:ivory"), 30);

    Folder old;
    old.write_settings("[save]\nversion = 4\n[mastery]\nivory = 30\nember = 0\n[mastery_others]\nmango = 4");
    Loaded taken = load(old);
    EXPECT_TRUE(taken.data.record.mbase_done);
    // Both old sections end up in one map, and ember is left out because its value is 0.
    EXPECT_EQ(taken.data.record.mbase, (Pieces::CounterMap{{"ivory", 30}, {"mango", 4}}));
    EXPECT_EQ(taken.data.progress.mbase, taken.data.record.mbase);
}

TEST(SettingsFile, TheKitWordIsStampedWhenItChanges) {
    Folder f;
    SaveData d;
    Save::combine(d);
    Save::SaveOutcome first = Save::save_settings(d, f.env);
    // The first save only fills in the signature, since there was none to compare with. It does
    // not count as a change, so kit_at stays 0.
    EXPECT_FALSE(first.kit_stamped);
    EXPECT_EQ(d.kit.kit_sig, "ivory|classic|none|plain|shadow|ripple|rays");
    EXPECT_EQ(d.kit.kit_at, 0);

    d.kit.striker_id = "mango";
    // Changing one part of the kit changes the signature, and the save then takes the stamp from
    // the server's clock, in milliseconds.
    f.server_ms = 1'800'000'123'456;
    EXPECT_TRUE(Save::save_settings(d, f.env).kit_stamped);
    EXPECT_EQ(d.kit.kit_at, 1'800'000'123'456);
    EXPECT_EQ(f.read_file().value("kit", "at"), cfg::Value(1'800'000'123'456));
    // The signature was updated with the stamp, so saving the same kit again must not stamp it
    // anew.
    EXPECT_FALSE(Save::save_settings(d, f.env).kit_stamped);
}

TEST(SettingsFile, AValueOfTheWrongTypeIsLoggedAndItsFileKeptBeforeAnySave) {
    Folder f;
    const std::string text = "[progress]\ngames = \"abc\"\nwins = 3\n[record]\nactive = {\"way\": 5}\n";
    f.write_settings(text);
    const std::string original = f.fs.read("d/settings.cfg", 1 << 20).value();
    f.now += 1;  // so that the copy's stamp is not that of any earlier copy
    Loaded l = load(f);
    ASSERT_EQ(l.outcome.code, SafeCfg::Code::ok);
    // A wrong value costs only its own field; wins, in the same section, is still read.
    EXPECT_EQ(l.data.mine.get("wins"), 3);
    std::vector<std::string> about_types;
    // Picks out the lines about types, as the load may log other things as well.
    for (const std::string& line : f.logs) {
        if (line.find("where") != std::string::npos) about_types.push_back(line);
    }
    EXPECT_EQ(about_types,
              (std::vector<std::string>{
                  "d/settings.cfg: [progress] games holds text where a whole number belongs; its "
                  "default is used",
                  "d/settings.cfg: [record] active.way holds a whole number where text belongs; its "
                  "default is used",
              }));

    // The load's own save and the next one replace the file and then its backup; the copy stays.
    ASSERT_TRUE(Save::save_settings(l.data, f.env).result.ok());
    // The copy's name ends in the time of the load in whole seconds, which is why now must not
    // change between the load and this line.
    const std::string copy = "d/settings.cfg.broken-" + std::to_string(static_cast<std::int64_t>(f.now));
    ASSERT_TRUE(f.exists(copy));
    EXPECT_EQ(f.fs.read(copy, 1 << 20).value(), original);

    // Once saved with the defaults, the file holds nothing of the wrong type: no more copies or lines.
    f.logs.clear();
    f.now += 1;
    load(f);
    EXPECT_TRUE(f.logs.empty()) << f.logs.front();
}

TEST(SettingsFile, EveryFieldReadsBackWithoutATypeComplaint) {
    Folder f;
    SaveData d = rich(f.today());
    ASSERT_TRUE(Save::save_settings(d, f.env).result.ok());
    load(f);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(f.logs.empty()) << f.logs.front();
    // A type complaint would also have left a copy of the file behind, so none may exist.
    for (const std::string& name : f.fs.files()) EXPECT_EQ(name.find(".broken-"), std::string::npos) << name;
}
