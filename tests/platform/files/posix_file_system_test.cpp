#include "platform/files/posix_file_system.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "temp_dir.h"

namespace {

TEST(PosixFileSystem, WritesSyncsRenamesCopiesListsAndDeletes) {
    TempDir tmp;
    ASSERT_FALSE(tmp.path().empty());
    files::PosixFileSystem fs;
    const std::string a = tmp.file("a.cfg");
    const std::string b = tmp.file("b.cfg");

    ASSERT_TRUE(fs.write(a, std::string("one\0two", 7)).ok());
    ASSERT_TRUE(fs.sync(a).ok());
    ASSERT_TRUE(fs.sync_dir(tmp.path()).ok());
    EXPECT_EQ(fs.read(a, 100).value(), std::string("one\0two", 7));

    ASSERT_TRUE(fs.write(a, "short").ok());  // truncates
    EXPECT_EQ(fs.read(a, 100).value(), "short");

    ASSERT_TRUE(fs.copy(a, b).ok());
    EXPECT_EQ(fs.read(b, 100).value(), "short");
    ASSERT_TRUE(fs.write(a, "newer").ok());
    ASSERT_TRUE(fs.rename(a, b).ok());
    EXPECT_EQ(fs.read(b, 100).value(), "newer");
    EXPECT_FALSE(fs.exists(a).value());

    auto names = fs.list(tmp.path());
    ASSERT_TRUE(names.ok());
    EXPECT_EQ(names.value(), std::vector<std::string>{"b.cfg"});

    ASSERT_TRUE(fs.remove(b).ok());
    EXPECT_FALSE(fs.exists(b).value());
}

TEST(PosixFileSystem, TellsMissingFromUnreadableAndTooLarge) {
    TempDir tmp;
    files::PosixFileSystem fs;
    const std::string missing = tmp.file("missing.cfg");

    EXPECT_TRUE(fs.read(missing, 100).not_found());
    EXPECT_TRUE(fs.rename(missing, tmp.file("x")).not_found());
    EXPECT_TRUE(fs.remove(missing).not_found());
    EXPECT_TRUE(fs.open_dir(tmp.file("no-folder")).not_found());

    // A folder where a file is expected is an I/O failure, not an absent file.
    ASSERT_TRUE(fs.make_dirs(tmp.file("sub/deeper")).ok());
    auto folder = fs.read(tmp.file("sub"), 100);
    ASSERT_FALSE(folder.ok());
    EXPECT_EQ(folder.error().code, files::Errc::io);
    EXPECT_FALSE(fs.write(tmp.file("sub"), "x").ok());
    EXPECT_FALSE(fs.write(tmp.file("sub"), "x").not_found());

    ASSERT_TRUE(fs.write(tmp.file("big"), std::string(70000, 'x')).ok());
    auto big = fs.read(tmp.file("big"), 69999);
    ASSERT_FALSE(big.ok());
    EXPECT_EQ(big.error().code, files::Errc::too_large);
    EXPECT_EQ(fs.read(tmp.file("big"), 70000).value().size(), 70000u);
    EXPECT_FALSE(fs.make_dirs(tmp.file("big")).ok());  // a file stands where the folder should be
}

}  // namespace
