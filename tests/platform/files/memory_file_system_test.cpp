/*
 * Tests an in-memory file system that imitates what a disk keeps when the power fails. It tracks
 * file bytes and folder entries separately: sync() makes a file's bytes durable, sync_dir() the
 * names in a folder. Tests set up files with set_file(), run operations, cut the power at a chosen
 * operation number, then call power_on() and read what is left. Code that saves files can be tried
 * against such cuts, so these rules must stay exact.
 */
#include "platform/files/memory_file_system.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Durability = files::MemoryFileSystem::Durability;

// Turns a failed read of whatever cause into nullopt, which keeps a missing file apart from one
// that exists but is empty.
std::optional<std::string> content(files::MemoryFileSystem& fs, const std::string& path) {
    auto r = fs.read(path, 1 << 20);
    if (!r.ok()) return std::nullopt;
    return r.value();
}

// Each case runs some operations with the power on, then cuts it and turns it back on.
TEST(MemoryFileSystem, OnlySyncedBytesAndNamesSurviveAPowerCut) {
    // In p and q, nullopt means that the name is gone, while "" means that the name survived
    // without its bytes. The run field is a plain function pointer, so the lambdas cannot capture
    // anything.
    struct Case {
        const char* name;
        Durability durability;
        void (*run)(files::MemoryFileSystem&);
        std::optional<std::string> p;  // d/p afterwards
        std::optional<std::string> q;  // d/q afterwards
    };
    // In strict mode a new file needs both syncs, and either one alone loses the name or the
    // bytes. A rename carries bytes that are already durable, so syncing the folder is enough.
    // With eager_names the names last at once, but the bytes still need sync().
    const Case cases[] = {
        {"unsynced new file vanishes", Durability::strict,
         [](files::MemoryFileSystem& fs) { (void)fs.write("d/q", "new"); }, "old", std::nullopt},
        {"synced bytes without a synced name vanish", Durability::strict,
         [](files::MemoryFileSystem& fs) {
             (void)fs.write("d/q", "new");
             (void)fs.sync("d/q");
         },
         "old", std::nullopt},
        {"synced name without synced bytes is empty", Durability::strict,
         [](files::MemoryFileSystem& fs) {
             (void)fs.write("d/q", "new");
             (void)fs.sync_dir("d");
         },
         "old", ""},
        {"both synced survive", Durability::strict,
         [](files::MemoryFileSystem& fs) {
             (void)fs.write("d/q", "new");
             (void)fs.sync("d/q");
             (void)fs.sync_dir("d");
         },
         "old", "new"},
        {"unsynced overwrite reverts", Durability::strict,
         [](files::MemoryFileSystem& fs) { (void)fs.write("d/p", "changed"); }, "old", std::nullopt},
        {"unsynced rename reverts", Durability::strict,
         [](files::MemoryFileSystem& fs) { (void)fs.rename("d/p", "d/q"); }, "old", std::nullopt},
        {"synced rename stays", Durability::strict,
         [](files::MemoryFileSystem& fs) {
             (void)fs.rename("d/p", "d/q");
             (void)fs.sync_dir("d");
         },
         std::nullopt, "old"},
        {"unsynced delete reverts", Durability::strict,
         [](files::MemoryFileSystem& fs) { (void)fs.remove("d/p"); }, "old", std::nullopt},
        {"eager names: a rename stays at once", Durability::eager_names,
         [](files::MemoryFileSystem& fs) { (void)fs.rename("d/p", "d/q"); }, std::nullopt, "old"},
        {"eager names: a new name stays, its bytes do not", Durability::eager_names,
         [](files::MemoryFileSystem& fs) { (void)fs.write("d/q", "new"); }, "old", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        files::MemoryFileSystem fs(c.durability);
        // The starting file counts as durable already, which is why "old" can come back after an
        // unsynced overwrite, rename or delete.
        fs.set_file("d/p", "old");
        c.run(fs);
        // ops() is the number the next operation would get, so the cut falls after all that the
        // case did and before anything else.
        fs.cut_power_at(fs.ops());
        fs.power_on();
        EXPECT_EQ(content(fs, "d/p"), c.p);
        EXPECT_EQ(content(fs, "d/q"), c.q);
    }
}

TEST(MemoryFileSystem, CutPowerStopsTheIndexedOperationAndAllAfterIt) {
    files::MemoryFileSystem fs;
    fs.set_file("d/p", "old");
    // With n operations done so far, the write is number n and goes through; the sync is number n
    // + 1 and meets the cut. The read after it fails as well, since the power stays off until
    // power_on().
    fs.cut_power_at(fs.ops() + 1);
    EXPECT_TRUE(fs.write("d/p", "one").ok());
    EXPECT_FALSE(fs.sync("d/p").ok());
    EXPECT_FALSE(fs.read("d/p", 100).ok());
    fs.power_on();
    // The write succeeded but was never synced, so the old bytes return.
    EXPECT_EQ(content(fs, "d/p"), "old");
    EXPECT_TRUE(fs.write("d/p", "two").ok());
}

TEST(MemoryFileSystem, InjectedFailuresHitOnlyMatchingOperations) {
    using Op = files::MemoryFileSystem::Op;
    files::MemoryFileSystem fs;
    fs.set_file("d/p", "old");
    // The filter stays in place for the rest of the test. It asks for a rename of d/p, so the copy
    // from the same path further down still works.
    fs.fail_when([](Op op, const std::string& path) { return op == Op::rename && path == "d/p"; });
    auto failed = fs.rename("d/p", "d/q");
    ASSERT_FALSE(failed.ok());
    // An injected failure reports io, so callers can tell it from a missing file.
    EXPECT_EQ(failed.error().code, files::Errc::io);
    EXPECT_TRUE(fs.copy("d/p", "d/q", 100).ok());
    EXPECT_EQ(content(fs, "d/q"), "old");
    EXPECT_TRUE(fs.read("d/none", 10).not_found());
    // Writing does not create the folder; a missing parent is reported as not found.
    EXPECT_TRUE(fs.write("nofolder/x", "x").not_found());
}

}  // namespace
