// Two copies of the game started on one data folder: the second sees the first's lock, says so and
// writes nothing, and every game of the first is counted.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/child_process.h"

namespace {

namespace fs = std::filesystem;

void quiet_sanitizer() {
    alarm(120);
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
}

Child match_on(const std::string& dir) {
    return spawn({CARROM_EXE, "--headless", "--auto", "--way", "classic", "--level", "easy", "--seed", "3",
                  "--dt", "0.05", "--data", dir},
                 quiet_sanitizer);
}

// Whether the process holds a whole-file lock, as the system lists them.
bool holds_a_lock(pid_t pid) {
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string index, kind, mode, access;
        long holder = 0;
        if (fields >> index >> kind >> mode >> access >> holder && kind == "FLOCK" && holder == pid)
            return true;
    }
    return false;
}

std::string counters_of(const std::string& out) {
    const auto at = out.find("counters ");
    return at == std::string::npos ? "" : out.substr(at, out.find('\n', at) - at);
}

TEST(TwoCopies, TheSecondOnOneDataFolderReportsTheLockAndTheFirstsGamesAllCount) {
    std::string pattern = (fs::temp_directory_path() / "carrom-two-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::string dir = pattern;

    const Child first = match_on(dir);
    ASSERT_GT(first.pid, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!holds_a_lock(first.pid) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Held still while the second starts, so the two surely overlap.
    ::kill(first.pid, SIGSTOP);
    const bool overlapped = holds_a_lock(first.pid);

    const Ended second = finish(match_on(dir));
    ::kill(first.pid, SIGCONT);
    const Ended one = finish(first);
    ASSERT_TRUE(overlapped) << "the first copy never took the folder's lock:\n" << one.out;

    EXPECT_EQ(second.code, 1) << second.out;
    EXPECT_NE(second.out.find("is in use by another copy of the game; this copy does not start"),
              std::string::npos)
        << second.out;
    EXPECT_EQ(second.out.find("shot "), std::string::npos) << "the second played nothing";

    EXPECT_EQ(one.code, 0) << one.out;
    EXPECT_EQ(counters_of(one.out).rfind("counters games 1 ", 0), 0u) << one.out;
    // The next start finds the first's game and nothing of the second.
    const Ended next = finish(match_on(dir));
    EXPECT_EQ(next.code, 0) << next.out;
    EXPECT_EQ(counters_of(next.out).rfind("counters games 2 ", 0), 0u) << next.out;
    fs::remove_all(dir);
}

}  // namespace
