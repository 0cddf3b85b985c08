/*
 * Checks the list of recently met opponents, which has a file of its own, recent.cfg. Loading
 * drops old, repeated and malformed entries; remembering an opponent puts them in front, removes
 * the entries they replace and saves at once. The last test separates two kinds of failed load:
 * after a missing file a new one may be written, while an unreadable one must stay as it is.
 */
#include "game_save/recent_file.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace {

// Puts the strings in unescaped, so they must hold no quote or backslash.
std::string entry(const char* name, const char* avatar, const char* table, double at) {
    return std::string("{\"name\": \"") + name + "\", \"avatar\": \"" + avatar + "\", \"table\": \"" + table +
           "\", \"at\": " + std::to_string(at) + "}";
}

}  // namespace

TEST(RecentFile, LoadKeepsTheWeekAndOneEntryPerOpponent) {
    Folder f;
    const double week = Save::RECENT_DAYS_S;
    // An entry exactly one week old is dropped, one a second younger is kept. Ana with f2 is a
    // different opponent from Ana with f1, and the bare 7 is skipped.
    f.write_settings("[r]\nlist = [" + entry("Ana", "f1", "t3", f.now - 10) + ", " +
                         entry("Ana", "f1", "t2", f.now - 20) + ", " + entry("Ana", "f2", "t1", f.now - 30) +
                         ", " + entry("Old", "", "t0", f.now - week) + ", 7, " +
                         entry("Bo", "", "t9", f.now - week + 1) + "]",
                     "d/recent.cfg");
    Save::RecentFile recent;
    EXPECT_TRUE(Save::load_recent(recent, f.env).ok());
    ASSERT_EQ(recent.list.size(), 3u);
    EXPECT_EQ(recent.list[0].table, "t3");  // the newer of the two Ana|f1 entries
    EXPECT_EQ(recent.list[1].avatar, "f2");
    EXPECT_EQ(recent.list[2].name, "Bo");
}

TEST(RecentFile, MeetingMovesToTheFrontAndKeepsTen) {
    Folder f;
    Save::RecentFile recent;
    for (int i = 0; i < 10; ++i) {
        std::string n = std::to_string(i);
        // Every opponent gets a separate table, because a second entry for a table would replace
        // the first.
        ASSERT_TRUE(Save::remember_opponent(recent, {"p" + n, "", "t" + n, "note" + n, ""}, f.env).ok());
    }
    EXPECT_EQ(recent.list.front().name, "p9");
    f.now += 60;
    Save::remember_opponent(recent, {"p3", "", "t-new", "again", "card7"}, f.env);
    ASSERT_EQ(recent.list.size(), 10u);
    EXPECT_EQ(recent.list[0], (Save::RecentPlayer{"p3", "", "t-new", "again", "card7", f.now}));
    EXPECT_EQ(std::count_if(recent.list.begin(), recent.list.end(), [](auto& p) { return p.name == "p3"; }),
              1);
    Save::remember_opponent(recent, {"q", "", "t-q", "", ""}, f.env);
    EXPECT_EQ(recent.list.back().name, "p1");  // p0, the oldest, fell off

    // Another opponent at the same table replaces that table's entry.
    Save::remember_opponent(recent, {"r", "", "t-q", "", ""}, f.env);
    // r took the place of q, so p3 is still second.
    EXPECT_EQ(recent.list[0].name, "r");
    EXPECT_EQ(recent.list[1].name, "p3");

    Save::RecentFile back;
    Save::load_recent(back, f.env);
    EXPECT_EQ(back.list, recent.list);
}

TEST(RecentFile, AnUnreadableFileIsNotReplaced) {
    Folder f;
    Save::RecentFile recent;
    Save::remember_opponent(recent, {"Ana", "", "t1", "", ""}, f.env);
    const std::string before = f.fs.read("d/recent.cfg", 1 << 20).value();
    f.fs.fail_when([](files::MemoryFileSystem::Op op, const std::string& path) {
        return op == files::MemoryFileSystem::Op::read && path == "d/recent.cfg";
    });
    Save::RecentFile again;
    EXPECT_EQ(Save::load_recent(again, f.env).code, SafeCfg::Code::cannot_open);
    EXPECT_TRUE(again.list.empty());
    // The list in again is empty, so writing it with Bo would lose Ana's entry; the call has to
    // fail instead.
    EXPECT_FALSE(Save::remember_opponent(again, {"Bo", "", "t2", "", ""}, f.env).ok());
    f.fs.fail_when({});
    EXPECT_EQ(f.fs.read("d/recent.cfg", 1 << 20).value(), before);

    Folder missing;
    Save::RecentFile none;
    EXPECT_EQ(Save::load_recent(none, missing.env).code, SafeCfg::Code::not_found);
    EXPECT_TRUE(Save::remember_opponent(none, {"Ana", "", "t1", "", ""}, missing.env).ok());
}
