/*
 * Kills a real process with SIGKILL at random moments while it saves and checks that the file set
 * still loads as one whole version. The child keeps saving rising numbers and reports each
 * finished one through a pipe; the parent kills it, drains the pipe and compares the last report
 * with what loads. Each round starts from the version the previous one left, so the same files go
 * through all the kills.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "content/safe_cfg/safe_cfg.h"
#include "platform/files/posix_file_system.h"

namespace {

// Everything in the config follows from n: for 3 the blob runs from 3000 to 3599 and n_again is 3.
// Parts of two versions in one file therefore can't equal numbered(n) for any n.
cfg::Config numbered(std::int64_t n) {
    cfg::Config c;
    c.set("save", "n", n);
    cfg::Array blob;
    for (int i = 0; i < 600; ++i) blob.emplace_back(n * 1000 + i);
    c.set("data", "blob", blob);
    c.set("data", "n_again", n);
    return c;
}

// The n of a whole numbered file, -1 for nothing readable, -2 for a mixture.
std::int64_t load_n(SafeCfg::Context& context, const std::string& path) {
    // A missing n becomes -2, which is also the answer for a mixture, so both end the same way.
    cfg::Config c;
    if (!SafeCfg::load_into(c, path, "", context).ok()) return -1;
    std::int64_t n = c.value("save", "n").to_int(-2);
    return c == numbered(n) ? n : -2;
}

// The child saves n+1, n+2, ... for ever, writing each finished n to the pipe.
[[noreturn]] void save_forever(const std::string& path, int report) {
    alarm(20);  // never outlives a parent that failed
    files::PosixFileSystem fs;
    SafeCfg::Context context(
        fs, [] { return std::int64_t{0}; }, [](std::string_view) {});
    std::int64_t n = load_n(context, path);
    // Each exit code marks the step that failed (3 load, 4 save, 5 report), and the parent prints
    // it when the child wasn't killed by the signal.
    if (n < 0) _exit(3);
    for (;;) {
        if (!SafeCfg::save(numbered(++n), path, "", context).ok()) _exit(4);
        // The report comes after the save, so a kill between the two leaves a finished version
        // that the pipe doesn't know of. A write this small to a pipe is not split, so the parent
        // reads whole numbers.
        if (write(report, &n, sizeof n) != sizeof n) _exit(5);
    }
}

TEST(SafeCfgKill, AProcessKilledMidSaveLeavesTheLastOrThePreviousVersion) {
    std::string dir_pattern = (std::filesystem::temp_directory_path() / "carrom-kill-XXXXXX").string();
    ASSERT_NE(mkdtemp(dir_pattern.data()), nullptr);
    const std::string dir = dir_pattern;
    const std::string path = dir + "/settings.cfg";
    files::PosixFileSystem fs;
    std::vector<std::string> logs;
    SafeCfg::Context context(
        fs, [] { return std::int64_t{0}; }, [&](std::string_view l) { logs.emplace_back(l); });
    ASSERT_TRUE(SafeCfg::save(numbered(0), path, "", context).ok());

    // Kill moments spread over the child's start and its first few saves.
    auto t0 = std::chrono::steady_clock::now();
    // Times five saves and leaves version 5 as the start of the first round.
    for (int i = 1; i <= 5; ++i) ASSERT_TRUE(SafeCfg::save(numbered(i), path, "", context).ok());
    auto save_us =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0) / 5;
    // Four average saves plus 2000 us for the child's start: a save of 1000 us gives a spread of
    // 6000 us. The clamp keeps very fast or slow disks within 2000 to 40000 us.
    const int spread_us = static_cast<int>(std::clamp<std::int64_t>(save_us.count() * 4 + 2000, 2000, 40000));

    const int rounds = 200;
    const unsigned seed = 20261230;
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delay(0, spread_us);
    int in_progress = 0, last_finished = 0;
    std::int64_t start = 5;
    for (int round = 0; round < rounds; ++round) {
        int pipe_fds[2];
        ASSERT_EQ(pipe(pipe_fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipe_fds[0]);
            // Doesn't return, so the child can't run on into the parent's part of the test.
            save_forever(path, pipe_fds[1]);
        }
        // The parent has to close its own write end, or the read loop below would wait for ever
        // instead of reaching the end of the pipe.
        close(pipe_fds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(rng)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);

        std::int64_t finished = -1, n = 0;
        while (read(pipe_fds[0], &n, sizeof n) == sizeof n) finished = n;
        close(pipe_fds[0]);

        // Killed before it reported any save, the last finished version is the one it started from.
        std::int64_t last = finished < 0 ? start : finished;
        std::int64_t got = load_n(context, path);
        // last + 1 is right when the kill came after the new file was in place but before the
        // report. Anything older is a lost save, and -1 or -2 an unreadable or mixed file.
        ASSERT_TRUE(got == last || got == last + 1)
            << "loaded " << got << " after the child finished " << last;
        ++(got == last ? last_finished : in_progress);
        // The next child continues from what was loaded, which may be one more than the last
        // report.
        start = got;
    }
    std::printf(
        "kill test (seed %u, %d rounds, kills within %d us): %d loads gave the last finished save, %d the "
        "save in progress\n",
        seed, rounds, spread_us, last_finished, in_progress);
    // A load that had to fall back to another file of the set would have logged a warning, so an
    // empty log means P itself was readable after each kill.
    EXPECT_TRUE(logs.empty());
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        EXPECT_EQ(entry.path().string().find(".broken-"), std::string::npos) << entry.path();
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
