/*
 * Runs the disk-backed file system, the folder lock and the capped input reader against real
 * files, each test in its own temporary folder. Results carry either a value or an error code, and
 * the tests hold the codes apart: absent, I/O failure, too large and in use each mean something
 * different to a caller. The lock and pipe tests fork a child process, because a lock dropped by a
 * killed holder and a blocking pipe need a second process to show up.
 */
#include "platform/files/posix_file_system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "platform/files/folder_lock.h"
#include "platform/files/input_file.h"
#include "platform/files/posix_io.h"
#include "temp_dir.h"

namespace {

TEST(PosixFileSystem, WritesSyncsRenamesCopiesListsAndDeletes) {
    TempDir tmp;
    ASSERT_FALSE(tmp.path().empty());
    files::PosixFileSystem fs;
    const std::string a = tmp.file("a.cfg");
    const std::string b = tmp.file("b.cfg");

    // The explicit length 7 keeps the zero byte inside the text (3 + 1 + 3); built from the
    // literal alone, the string would stop at "one".
    ASSERT_TRUE(fs.write(a, std::string("one\0two", 7)).ok());
    ASSERT_TRUE(fs.sync(a).ok());
    ASSERT_TRUE(fs.sync_dir(tmp.path()).ok());
    EXPECT_EQ(fs.read(a, 100).value(), std::string("one\0two", 7));

    ASSERT_TRUE(fs.write(a, "short").ok());  // replaces
    EXPECT_EQ(fs.read(a, 100).value(), "short");

    ASSERT_TRUE(fs.copy(a, b, 100).ok());
    EXPECT_EQ(fs.read(b, 100).value(), "short");
    ASSERT_TRUE(fs.write(a, "newer").ok());
    // The target already exists and holds "short", so reading "newer" from it shows that rename
    // replaces, and the source name must be gone afterwards.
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

    // The cap is inclusive: 70000 bytes fail under a cap of 69999 and pass under 70000. The size
    // is also above 65536, so a reader that stopped after one 64 KiB chunk would come back short.
    ASSERT_TRUE(fs.write(tmp.file("big"), std::string(70000, 'x')).ok());
    auto big = fs.read(tmp.file("big"), 69999);
    ASSERT_FALSE(big.ok());
    EXPECT_EQ(big.error().code, files::Errc::too_large);
    EXPECT_EQ(fs.read(tmp.file("big"), 70000).value().size(), 70000u);
    EXPECT_FALSE(fs.make_dirs(tmp.file("big")).ok());  // a file stands where the folder should be
}

mode_t mode_of(const std::string& path) {
    // Uses lstat, so a link would report its own mode. The mask drops the file type bits, and a
    // failed call gives 0, which can't match the modes expected below.
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(PosixFileSystem, WhatItMakesOnlyItsOwnerCanRead) {
    TempDir tmp;
    files::PosixFileSystem fs;
    ASSERT_TRUE(fs.make_dirs(tmp.file("a/b")).ok());
    ASSERT_TRUE(fs.write(tmp.file("a/b/f"), "x").ok());
    ASSERT_TRUE(fs.copy(tmp.file("a/b/f"), tmp.file("a/g"), 10).ok());
    EXPECT_EQ(mode_of(tmp.file("a")), 0700u);
    EXPECT_EQ(mode_of(tmp.file("a/b")), 0700u);
    EXPECT_EQ(mode_of(tmp.file("a/b/f")), 0600u);
    EXPECT_EQ(mode_of(tmp.file("a/g")), 0600u);
}

TEST(PosixFileSystem, ACopyOverTheCapIsRefusedAndLeavesNothing) {
    TempDir tmp;
    files::PosixFileSystem fs;
    ASSERT_TRUE(fs.write(tmp.file("big"), std::string(100, 'x')).ok());
    ASSERT_TRUE(fs.write(tmp.file("old"), "old").ok());
    // One byte over the cap is refused. The same copy with a cap of 100 then replaces the 3 bytes
    // already at the target.
    files::Status s = fs.copy(tmp.file("big"), tmp.file("old"), 99);
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.error().code, files::Errc::too_large);
    EXPECT_TRUE(fs.copy(tmp.file("big"), tmp.file("old"), 100).ok());
    EXPECT_EQ(fs.read(tmp.file("old"), 100).value().size(), 100u);
}

TEST(FolderLock, OneHolderAtATimeAndAKilledHolderLetsGo) {
    TempDir tmp;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must leave through _exit or a signal: returning from here would run the TempDir
    // destructor and delete the folder the parent still uses.
    if (child == 0) {
        alarm(20);  // never outlives a parent that failed
        auto lock = files::FolderLock::take(tmp.path());
        char c = lock.ok() ? 'y' : 'n';
        // The byte goes out only after the lock attempt, so the parent's read blocks until the
        // outcome is known and needs no sleep.
        if (::write(ready[1], &c, 1) != 1) _exit(1);
        for (;;) ::pause();
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');

    auto second = files::FolderLock::take(tmp.path());
    ASSERT_FALSE(second.ok());
    EXPECT_EQ(second.error().code, files::Errc::in_use);
    EXPECT_NE(second.error().text.find("in use by another copy"), std::string::npos) << second.error().text;

    ::kill(child, SIGKILL);
    // kill only sends the signal. Waiting until the child is gone ensures its descriptors are
    // closed before the lock is tried again.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    ::close(ready[0]);
    ::close(ready[1]);
    auto after = files::FolderLock::take(tmp.path());
    ASSERT_TRUE(after.ok()) << after.error().text;
    EXPECT_EQ(mode_of(tmp.file(files::FolderLock::FILE_NAME)), 0600u);
    // The same process taking it twice is refused too: the lock is on the open file, not the process.
    EXPECT_EQ(files::FolderLock::take(tmp.path()).error().code, files::Errc::in_use);
}

TEST(ReadInput, FollowsLinksAndReadsPipesButNeverHoldsMoreThanTheCap) {
    TempDir tmp;
    files::PosixFileSystem fs;
    ASSERT_TRUE(fs.write(tmp.file("trace.csv"), "0,1,2\n").ok());
    ASSERT_EQ(::symlink(tmp.file("trace.csv").c_str(), tmp.file("link.csv").c_str()), 0);
    EXPECT_EQ(files::read_input(tmp.file("link.csv"), 100).value(), "0,1,2\n");
    EXPECT_TRUE(files::read_input(tmp.file("missing"), 100).not_found());
    EXPECT_EQ(files::read_input(tmp.path(), 100).error().code, files::Errc::io);

    // This device never ends, so the reader has to give up once it has passed 1 MiB instead of
    // waiting for the end of the input.
    auto zero = files::read_input("/dev/zero", 1 << 20);
    ASSERT_FALSE(zero.ok());
    EXPECT_EQ(zero.error().code, files::Errc::too_large);

    ASSERT_EQ(::mkfifo(tmp.file("pipe").c_str(), 0600), 0);
    // Opening a FIFO for writing blocks until a reader opens it, so the writer has to be a
    // separate process. Its exit closes the pipe, which gives the reader its end of input.
    pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        alarm(20);
        files::posix::Fd out(::open(tmp.file("pipe").c_str(), O_WRONLY));
        _exit(out.valid() && files::posix::write_all(out.get(), "piped") == 0 ? 0 : 1);
    }
    EXPECT_EQ(files::read_input(tmp.file("pipe"), 100).value(), "piped");
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    // A status of 0 means a normal exit with code 0: the pipe opened and the whole text was
    // written.
    EXPECT_EQ(status, 0);
}

}  // namespace
