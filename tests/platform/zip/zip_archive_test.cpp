/*
 * Builds small ZIP files in a temporary folder with zip_fixture and checks what ZipArchive makes
 * of them. Two stages can refuse: open() turns down a file that is missing, is no archive or has
 * too many entries, while a bad entry in a readable archive is listed, flagged and refused only by
 * read(). One bad entry therefore does not block its good neighbours. The limits are passed to
 * open() and also govern later reads.
 */
#include "platform/zip/zip_archive.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/zip/zip_fixture.h"

namespace {

namespace fs = std::filesystem;
using platform::ZipArchive;
using platform::ZipError;
using platform::ZipNameProblem;
using zip_fixture::Entry;

class ZipArchiveTest : public ::testing::Test {
  protected:
    // The process id in the name keeps test programs running at the same time out of each other's
    // folder, which TearDown deletes with all it holds.
    fs::path dir = fs::temp_directory_path() / ("carrom-zip-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // Writes the bytes unchanged, for files that are no archive or only part of one. The overload
    // below builds a whole archive first.
    fs::path make(const std::string& name, const std::string& bytes) {
        fs::path p = dir / name;
        zip_fixture::write(p, bytes);
        return p;
    }
    fs::path make(const std::string& name, const std::vector<Entry>& entries) {
        return make(name, zip_fixture::archive(entries));
    }
};

std::string text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// Entries can be read by name or by index, and both ways report no_such_entry when nothing
// matches. The trailing slash in "art/" is what marks a folder.
TEST_F(ZipArchiveTest, AGoodArchiveListsItsEntriesAndReadsThem) {
    auto opened = ZipArchive::open(
        make("good.zip", {{"art/", ""}, {"art/venue_kl.png", "pixels"}, {"words.json", "{}"}}));
    ASSERT_EQ(opened.error, ZipError::none);
    const ZipArchive& zip = *opened.archive;
    ASSERT_EQ(zip.entries().size(), 3u);
    EXPECT_TRUE(zip.all_safe());
    EXPECT_TRUE(zip.entries()[0].folder);
    EXPECT_EQ(zip.entries()[1].name, "art/venue_kl.png");
    EXPECT_EQ(zip.entries()[1].size, 6u);
    EXPECT_EQ(text(zip.read("art/venue_kl.png").bytes), "pixels");
    EXPECT_EQ(text(zip.read(2).bytes), "{}");
    EXPECT_EQ(zip.read("nothing").error, ZipError::no_such_entry);
    EXPECT_EQ(zip.read(99).error, ZipError::no_such_entry);
    EXPECT_EQ(zip.read("art/").error, ZipError::unsafe_entry);  // a folder has no bytes
}

TEST_F(ZipArchiveTest, HostileEntriesAreListedAsUnsafeAndNeverRead) {
    struct Case {
        std::string name;
        ZipNameProblem problem;
    };
    // Each name has one expected problem even where two could apply: the backslash path also holds
    // "..", yet is reported as backslash. An empty segment, as in "art//x", counts as dot. The NUL
    // name is given its length, 6, because a plain literal would end at the NUL.
    const Case cases[] = {
        {"../evil.txt", ZipNameProblem::parent},
        {"art/../../evil.txt", ZipNameProblem::parent},
        {"art/..", ZipNameProblem::parent},
        {"/etc/passwd", ZipNameProblem::absolute},
        {"", ZipNameProblem::empty},
        {"C:/windows/x", ZipNameProblem::drive},
        {"art\\..\\evil", ZipNameProblem::backslash},
        {std::string("a\0.png", 6), ZipNameProblem::nul},
        {"art/\x01x", ZipNameProblem::control},
        {"art//x", ZipNameProblem::dot},
        {"./x", ZipNameProblem::dot},
        {std::string(300, 'a'), ZipNameProblem::too_long},
    };
    // The good entry comes first, so cases[i] is entry i + 1 throughout the loop below.
    std::vector<Entry> entries = {{"fine.txt", "ok"}};
    for (const Case& c : cases) entries.push_back({c.name, "bad"});
    auto opened = ZipArchive::open(make("hostile.zip", entries));
    ASSERT_EQ(opened.error, ZipError::none);
    const ZipArchive& zip = *opened.archive;
    ASSERT_EQ(zip.entries().size(), entries.size());
    EXPECT_FALSE(zip.all_safe());
    EXPECT_TRUE(zip.entries()[0].safe());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& e = zip.entries()[i + 1];
        EXPECT_EQ(e.name, cases[i].name);  // raw, with its NUL
        EXPECT_EQ(e.name_problem, cases[i].problem) << platform::describe(e.name_problem) << " for " << i;
        EXPECT_EQ(zip.read(i + 1).error, ZipError::unsafe_entry) << i;
    }
    EXPECT_EQ(text(zip.read("fine.txt").bytes), "ok");
}

// Dots are a problem only when they make up a whole path segment, so "a..b.png" and "..hidden"
// pass. Spaces, UTF-8 letters and a folder's closing slash are fine as well.
TEST(ZipName, NamesThatOnlyLookOddStaySafe) {
    for (std::string name : {"a..b.png", "..hidden", "art/venue kl.png", "ünïcode/名前.txt", "x/"})
        EXPECT_EQ(platform::check_zip_name(name), ZipNameProblem::none) << name;
}

TEST_F(ZipArchiveTest, SymbolicLinksAreUnsafe) {
    // Octal 0120777 is the unix mode of a symbolic link, and the entry's data is the link's
    // target. The name itself is harmless, so the mode alone must make the entry unsafe.
    auto opened = ZipArchive::open(make("link.zip", {{"art/link", "/etc/passwd", 0120777}}));
    ASSERT_EQ(opened.error, ZipError::none);
    EXPECT_TRUE(opened.archive->entries()[0].link);
    EXPECT_FALSE(opened.archive->all_safe());
    EXPECT_EQ(opened.archive->read(0).error, ZipError::unsafe_entry);
}

// The cap is inclusive: 10 bytes pass and 11 are too large. "claims-more" holds 5 bytes but
// declares 9, which is under the cap, so the size check can't catch it. That lie and the wrong
// checksum come out in read(), both as corrupt.
TEST_F(ZipArchiveTest, EntrySizesAreCappedAndLiesCaught) {
    platform::ZipLimits limits;
    limits.max_entry_size = 10;
    auto opened = ZipArchive::open(make("sizes.zip", {{"small", "0123456789"},
                                                      {"big", "0123456789A"},
                                                      {"claims-more", "short", 0100644, 9},
                                                      {"bad-crc", "data", 0100644, -1, true}}),
                                   limits);
    ASSERT_EQ(opened.error, ZipError::none);
    const ZipArchive& zip = *opened.archive;
    EXPECT_FALSE(zip.all_safe());
    EXPECT_TRUE(zip.read("small").ok());
    EXPECT_TRUE(zip.find("big")->too_large);
    EXPECT_EQ(zip.read("big").error, ZipError::too_large);
    EXPECT_EQ(zip.read("claims-more").error, ZipError::corrupt);
    EXPECT_EQ(zip.read("bad-crc").error, ZipError::corrupt);
}

TEST_F(ZipArchiveTest, EmptyMissingAndNonArchivesGiveClearOutcomes) {
    // With no entries the fixture writes just the 22-byte end record, which is a valid archive.
    // The vector type is spelled out because a bare {} would fit both make() overloads.
    auto empty_archive = ZipArchive::open(make("empty.zip", std::vector<Entry>{}));
    ASSERT_EQ(empty_archive.error, ZipError::none);
    EXPECT_TRUE(empty_archive.archive->entries().empty());
    EXPECT_TRUE(empty_archive.archive->all_safe());

    EXPECT_EQ(ZipArchive::open(make("zero.zip", std::string())).error, ZipError::not_a_zip);
    EXPECT_EQ(ZipArchive::open(make("text.zip", std::string("just some text, no archive"))).error,
              ZipError::not_a_zip);
    EXPECT_EQ(ZipArchive::open(dir / "absent.zip").error, ZipError::missing);

    std::string whole = zip_fixture::archive({{"a.txt", "hello"}, {"b.txt", "world"}});
    // Cutting 30 bytes removes the 22-byte end record and the last 8 bytes of the central
    // directory. Which error results is left open, as long as open() fails.
    EXPECT_NE(ZipArchive::open(make("cut.zip", whole.substr(0, whole.size() - 30))).error, ZipError::none);
}

// Going over the limit refuses the archive instead of listing the first 19 entries. Exactly 20
// entries under a limit of 20 still open.
TEST_F(ZipArchiveTest, TooManyEntriesIsRefusedWhole) {
    std::vector<Entry> entries;
    for (int i = 0; i < 20; ++i) entries.push_back({std::to_string(i) + ".txt", "x"});
    platform::ZipLimits limits;
    limits.max_entries = 19;
    EXPECT_EQ(ZipArchive::open(make("many.zip", entries), limits).error, ZipError::too_many_entries);
    limits.max_entries = 20;
    EXPECT_EQ(ZipArchive::open(make("many.zip", entries), limits).error, ZipError::none);
}

}  // namespace
