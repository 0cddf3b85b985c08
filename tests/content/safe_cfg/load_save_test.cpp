/*
 * Checks loading and saving of the three-file set P, P.bak and P.new on an in-memory file system
 * whose operations can be made to fail or return garbled data. A load uses P if it reads, then
 * P.bak, then P.new, and keeps a copy of a damaged P. A save writes and checks P.new, copies a
 * good P to P.bak and then renames P.new over P. Most tests set up the files through a Rig, inject
 * one fault, and afterwards compare the version that loads and the files left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "rig.h"

namespace {

using Code = SafeCfg::Code;
using Op = files::MemoryFileSystem::Op;

// The state of one file of the set before a load.
enum class F { absent, good, damaged };

// Each file gets its own version number, so the version that loads shows which file it came from.
// An absent file is simply not written.
void place(Rig& rig, const std::string& path, F state, int version) {
    if (state == F::good) rig.fs.set_file(path, text_of(version));
    if (state == F::damaged) rig.fs.set_file(path, damaged_text(version));
}

// P holds version 3 when good, P.bak version 2, P.new version 4.
TEST(SafeCfgLoad, FileSetCases) {
    // `fresh` is the state of P.new, and `broken_copy` says whether the load should leave a
    // .broken- copy of P.
    struct Case {
        const char* name;
        F p, bak, fresh;
        Code want;
        int version;          // loaded, or -1 for none
        const char* warning;  // "" when none
        bool broken_copy;
    };
    // When P is damaged and both others read, the backup wins over P.new, so version 2 loads and
    // not 4. not_found is kept for a set with no file at all: once something exists but nothing
    // reads, the code is corrupt. A damaged copy is made only of P, so damage in the other two
    // leaves none.
    const Case cases[] = {
        {"nothing exists", F::absent, F::absent, F::absent, Code::not_found, -1, "", false},
        {"P reads", F::good, F::good, F::absent, Code::ok, 3, "", false},
        {"a leftover P.new beside a good P is ignored", F::good, F::absent, F::good, Code::ok, 3, "", false},
        {"only P.new: the first save was cut off", F::absent, F::absent, F::good, Code::ok, 4,
         "d/settings.cfg couldn't be read: restored from settings.cfg.new", false},
        {"P deleted, P.bak remains", F::absent, F::good, F::absent, Code::ok, 2,
         "d/settings.cfg couldn't be read: restored from settings.cfg.bak", false},
        {"P damaged, P.bak reads", F::damaged, F::good, F::good, Code::ok, 2,
         "d/settings.cfg couldn't be read: restored from settings.cfg.bak", true},
        {"P and P.bak damaged, P.new reads", F::damaged, F::damaged, F::good, Code::ok, 4,
         "d/settings.cfg couldn't be read: restored from settings.cfg.new", true},
        {"P damaged, nothing else reads", F::damaged, F::damaged, F::absent, Code::corrupt, -1, "", true},
        {"P damaged alone", F::damaged, F::absent, F::absent, Code::corrupt, -1, "", true},
        {"P absent, the others damaged", F::absent, F::damaged, F::damaged, Code::corrupt, -1, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        place(rig, rig.path, c.p, 3);
        place(rig, rig.path + ".bak", c.bak, 2);
        place(rig, rig.path + ".new", c.fresh, 4);
        const auto before = rig.fs.files();
        const std::string p_before = rig.bytes(rig.path);

        cfg::Config into;
        // The caller's own entry shows that a load adds to the config instead of replacing it, and
        // that a failed load leaves it exactly as it was.
        into.set("caller", "kept", true);
        SafeCfg::Result r = rig.load(into);
        EXPECT_EQ(r.code, c.want);
        if (c.version < 0) {
            cfg::Config untouched;
            untouched.set("caller", "kept", true);
            EXPECT_EQ(into, untouched);
            // After a failed load there must be no base, or later code could take old contents for
            // what is on disk.
            EXPECT_TRUE(SafeCfg::base(rig.path, "", rig.context).empty());
        } else {
            cfg::Config want = versioned(c.version);
            want.set("caller", "kept", true);
            EXPECT_EQ(into, want);
        }
        // A fallback logs exactly one line naming the file used. A normal load and a complete
        // failure log nothing, since the failure is already in the result code.
        EXPECT_EQ(rig.logs, c.warning[0] ? std::vector<std::string>{c.warning} : std::vector<std::string>{});

        // A load writes nothing of the set; at most it adds the damaged copy.
        auto after = rig.fs.files();
        EXPECT_EQ(rig.bytes(rig.path), p_before);
        const std::string copy = rig.path + ".broken-1767000000";
        EXPECT_EQ(after.count(copy) == 1, c.broken_copy);
        if (c.broken_copy) {
            EXPECT_EQ(rig.bytes(copy), p_before);
        }
        // The damaged copy is the one permitted addition, so it is taken out before the file names
        // are compared with those from before the load.
        after.erase(copy);
        EXPECT_EQ(after, before);
    }
}

TEST(SafeCfgSave, WritesTheSetAndKeepsTheLastGoodBackup) {
    Rig rig;
    ASSERT_TRUE(rig.save(1).ok());
    // The first save has no earlier P to back up, so neither P.bak nor P.new may remain.
    EXPECT_EQ(rig.fs.files(), (std::set<std::string>{rig.path}));
    ASSERT_TRUE(rig.save(2).ok());
    EXPECT_EQ(rig.fs.files(), (std::set<std::string>{rig.path, rig.path + ".bak"}));
    EXPECT_EQ(rig.bytes(rig.path), text_of(2));
    EXPECT_EQ(rig.bytes(rig.path + ".bak"), text_of(1));

    // A damaged P is not copied over the backup: the backup still holds the last good version.
    rig.fs.set_file(rig.path, damaged_text(2));
    // P now holds version 3 but the backup stays at 1, because the damaged version 2 wasn't worth
    // keeping. Copying it would have destroyed the only other good file.
    ASSERT_TRUE(rig.save(3).ok());
    EXPECT_EQ(rig.bytes(rig.path), text_of(3));
    EXPECT_EQ(rig.bytes(rig.path + ".bak"), text_of(1));

    // A leftover P.new is overwritten by the next save.
    rig.fs.set_file(rig.path + ".new", "leftover");
    ASSERT_TRUE(rig.save(4).ok());
    EXPECT_EQ(rig.loaded_version(), 4);
    EXPECT_EQ(rig.fs.files().count(rig.path + ".new"), 0u);
}

// Fails one step of the second save at a time. Up to the rename the old version 1 has to load, and
// after it version 2.
TEST(SafeCfgSave, FailedStepsLeaveALoadableSet) {
    struct Case {
        const char* name;
        Op op;
        std::string target;  // the path the failing operation names
        Code want;
        int loaded;  // after the save
        bool fresh_left;
    };
    const std::string p = "d/settings.cfg";
    // A failed backup copy or rename doesn't fail the save: the first is ignored, the second is
    // replaced by a copy. A failed folder sync still reports write_failed although version 2
    // already loads, because the rename may not survive a power loss. A P.new left by an early
    // failure does no harm, since a readable P comes first and the next save overwrites it.
    const Case cases[] = {
        {"write of P.new", Op::write, p + ".new", Code::write_failed, 1, false},
        {"sync of P.new", Op::sync, p + ".new", Code::write_failed, 1, true},
        {"read back of P.new", Op::read, p + ".new", Code::cannot_open, 1, true},
        {"folder cannot be opened", Op::open_dir, "d", Code::cannot_open, 1, true},
        {"backup copy (ignored)", Op::copy, p, Code::ok, 2, false},
        {"rename: the copy stands in", Op::rename, p + ".new", Code::ok, 2, false},
        {"folder sync after the rename", Op::sync_dir, "d", Code::write_failed, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        ASSERT_TRUE(rig.save(1).ok());
        // Only the matching operation on the matching path fails, so the other steps of the save
        // run normally.
        rig.fs.fail_when([&](Op op, const std::string& path) { return op == c.op && path == c.target; });
        SafeCfg::Result r = rig.save(2);
        EXPECT_EQ(r.code, c.want);
        if (c.want == Code::write_failed) {
            EXPECT_FALSE(r.error.empty());
        }
        // The fault is removed before the check, which otherwise would test a load on a failing
        // file system.
        rig.fs.fail_when(nullptr);
        EXPECT_EQ(rig.loaded_version(), c.loaded);
        EXPECT_EQ(rig.fs.files().count(p + ".new") == 1, c.fresh_left);
    }
}

// The write itself succeeds and only reading P.new back gives other bytes. The check has to come
// before the backup copy as well as the rename, because P.bak must still hold version 1 and P
// version 2.
TEST(SafeCfgSave, ANewCopyThatReadsBackOtherwiseReplacesNothing) {
    // Runs once without a phrase and once with one, since an encrypted file is checked on another
    // form of the same data.
    for (const std::string pass : {"", "phrase"}) {
        SCOPED_TRACE(pass.empty() ? "plain" : "encrypted");
        Rig rig;
        ASSERT_TRUE(rig.save(1, pass).ok());
        ASSERT_TRUE(rig.save(2, pass).ok());
        const std::string p = rig.bytes(rig.path), bak = rig.bytes(rig.path + ".bak");
        rig.fs.garble_reads_when([&](const std::string& path) { return path == rig.path + ".new"; });
        EXPECT_EQ(rig.save(3, pass).code, Code::corrupt);
        rig.fs.garble_reads_when(nullptr);
        EXPECT_EQ(rig.bytes(rig.path), p);
        EXPECT_EQ(rig.bytes(rig.path + ".bak"), bak);
        EXPECT_EQ(rig.loaded_version(pass), 2);
    }
}

TEST(SafeCfgSave, RenameAndCopyBothFailing) {
    Rig rig;
    ASSERT_TRUE(rig.save(1).ok());
    // A copy is matched by its source path. This fails the copy of P.new over P that stands in for
    // the rename, while the backup copy, whose source is P, still works.
    rig.fs.fail_when([&](Op op, const std::string& path) {
        return (op == Op::rename || op == Op::copy) && path == rig.path + ".new";
    });
    SafeCfg::Result r = rig.save(2);
    EXPECT_EQ(r.code, Code::copy_failed);
    EXPECT_NE(r.error.find("injected"), std::string::npos);  // the file layer's text, passed through
    rig.fs.fail_when(nullptr);
    EXPECT_EQ(rig.loaded_version(), 1);
}

// Repeated autosaves to a failing disk would otherwise fill the log. The result code still reports
// each failure, and only the log line is held back until a save succeeds.
TEST(SafeCfgSave, AFailingRunOfSavesIsLoggedOnce) {
    Rig rig;
    rig.fs.fail_when([](Op op, const std::string&) { return op == Op::write; });
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rig.save(i).code, Code::write_failed);
    ASSERT_EQ(rig.logs.size(), 1u);
    EXPECT_NE(rig.logs[0].find("d/settings.cfg couldn't be saved"), std::string::npos);
    rig.fs.fail_when(nullptr);
    EXPECT_TRUE(rig.save(5).ok());
    rig.fs.fail_when([](Op op, const std::string&) { return op == Op::write; });
    EXPECT_FALSE(rig.save(6).ok());
    EXPECT_FALSE(rig.save(7).ok());
    EXPECT_EQ(rig.logs.size(), 2u);  // a new run after a success is logged again
}

TEST(SafeCfgLoad, AnUnreadableFileIsNeitherDamagedNorReplaced) {
    Rig rig;
    ASSERT_TRUE(rig.save(1).ok());
    ASSERT_TRUE(rig.save(2).ok());
    // Only reading P fails; its bytes are intact and the backup is readable. Loading the backup
    // here would bring back version 1, and the next save would then overwrite the newer version 2.
    rig.fs.fail_when([&](Op op, const std::string& path) { return op == Op::read && path == rig.path; });

    cfg::Config into;
    SafeCfg::Result r = rig.load(into);
    EXPECT_EQ(r.code, Code::cannot_open);
    EXPECT_TRUE(into.empty());  // not the older backup either

    // A caller that starts afresh anyway cannot write over the file it could not read.
    EXPECT_EQ(rig.save(9).code, Code::cannot_open);
    rig.fs.fail_when(nullptr);
    EXPECT_EQ(rig.loaded_version(), 2);
    EXPECT_EQ(rig.bytes(rig.path + ".bak"), text_of(1));
    // A file that couldn't be read isn't known to be damaged, so no .broken- copy may be made of
    // it.
    for (const std::string& f : rig.fs.files()) EXPECT_EQ(f.find(".broken-"), std::string::npos) << f;

    // A missing P whose backup cannot be read is not "not found" either.
    Rig lost;
    // Reporting not_found here would let a caller start afresh although its data may still be in
    // the backup.
    lost.fs.set_file(lost.path + ".bak", text_of(1));
    lost.fs.fail_when(
        [&](Op op, const std::string& path) { return op == Op::read && path == lost.path + ".bak"; });
    cfg::Config none;
    EXPECT_EQ(lost.load(none).code, Code::cannot_open);
}

// Each load of a damaged P adds a copy, so without a limit the folder would grow for ever. The
// good backup lets each of these loads succeed.
TEST(SafeCfgLoad, DamagedCopiesAreBoundedToTheNewest) {
    Rig rig;
    rig.fs.set_file(rig.path + ".bak", text_of(1));
    rig.fs.set_file("d/other.cfg.broken-1", "not ours");
    // The ending 12x isn't a whole number, so this name is neither counted among the copies nor
    // deleted. The same goes for the copy of other.cfg, which belongs to another file.
    rig.fs.set_file("d/settings.cfg.broken-12x", "not a copy's name");
    for (int i = 0; i < 9; ++i) {
        rig.fs.set_file(rig.path, "damaged " + std::to_string(i));
        // The clock gives each copy its name, so moving it by one second per round keeps the nine
        // names distinct and sets their age.
        rig.now = 1767000000 + i;
        cfg::Config c;
        ASSERT_TRUE(rig.load(c).ok());
    }
    std::vector<std::string> copies;
    for (const std::string& f : rig.fs.files()) {
        if (f.rfind(rig.path + ".broken-", 0) == 0) copies.push_back(f);
    }
    std::vector<std::string> want = {"d/settings.cfg.broken-12x"};
    // Only the last KEEP_BROKEN of the nine rounds may remain. If the limit were 3, the loop would
    // start at 6 and expect the copies of rounds 6, 7 and 8.
    for (int i = 9 - static_cast<int>(SafeCfg::KEEP_BROKEN); i < 9; ++i) {
        want.push_back(rig.path + ".broken-" + std::to_string(1767000000 + i));
    }
    std::sort(want.begin(), want.end());
    EXPECT_EQ(copies, want);
    EXPECT_EQ(rig.bytes(rig.path + ".broken-1767000008"), "damaged 8");
    EXPECT_EQ(rig.bytes("d/other.cfg.broken-1"), "not ours");
}

// A file cut to nothing counts as damaged, not as absent. Losing just the last byte or flipping a
// single bit also has to be noticed, which a check of the format alone wouldn't ensure.
TEST(SafeCfgLoad, ACutOrFlippedFileFallsBackToTheBackup) {
    Rig rig;
    ASSERT_TRUE(rig.save(1).ok());
    ASSERT_TRUE(rig.save(2).ok());
    const std::string good = rig.bytes(rig.path);
    std::vector<std::string> damaged;
    for (std::size_t n :
         {std::size_t{0}, std::size_t{1}, good.size() / 3, good.size() - 20, good.size() - 1}) {
        damaged.push_back(good.substr(0, n));
    }
    // Changes one bit in every seventh byte, so the damage falls in different parts of the file
    // without trying each position.
    for (std::size_t i = 0; i < good.size(); i += 7) {
        std::string flipped = good;
        flipped[i] = static_cast<char>(flipped[i] ^ 0x04);
        damaged.push_back(flipped);
    }
    for (const std::string& bad : damaged) {
        rig.fs.set_file(rig.path, bad);
        // The log is cleared for each damaged form, so each has to give its own single warning.
        rig.logs.clear();
        EXPECT_EQ(rig.loaded_version(), 1);
        EXPECT_EQ(rig.logs.size(), 1u);
    }
}

TEST(SafeCfgEncrypted, APassPhraseGuardsEveryFileOfTheSet) {
    Rig rig;
    const std::string phrase = "built at run time";
    ASSERT_TRUE(rig.save(1, phrase).ok());
    ASSERT_TRUE(rig.save(2, phrase).ok());
    // The backup is searched too, because a plain copy there would give away what the phrase
    // protects in P.
    EXPECT_EQ(rig.bytes(rig.path).find("way-2"), std::string::npos);
    EXPECT_EQ(rig.bytes(rig.path + ".bak").find("way-1"), std::string::npos);
    EXPECT_EQ(rig.loaded_version(phrase), 2);

    // A wrong phrase reads nothing, and the file's bytes survive in the damaged copy.
    const std::string original = rig.bytes(rig.path);
    cfg::Config c;
    // A wrong phrase can't be told from damage, so the load gives corrupt. The backup uses the
    // same phrase and doesn't help, and the copy keeps the data for whoever has the right one.
    EXPECT_EQ(rig.load(c, "wrong").code, Code::corrupt);
    EXPECT_TRUE(c.empty());
    EXPECT_EQ(rig.bytes(rig.path + ".broken-1767000000"), original);
    EXPECT_EQ(rig.loaded_version(""), -1);

    // A damaged encrypted P falls back to the encrypted backup.
    std::string flipped = original;
    // One flipped bit in the middle has to be detected even with the right phrase. The load then
    // returns version 1 from the backup, not altered settings.
    flipped[flipped.size() / 2] ^= 0x10;
    rig.fs.set_file(rig.path, flipped);
    EXPECT_EQ(rig.loaded_version(phrase), 1);
}

}  // namespace
