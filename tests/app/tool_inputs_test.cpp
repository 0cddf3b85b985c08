// Every input file of carrom-sim goes through one bounded reader: a device named as input ends the
// command at once with a clear error, within a memory limit that reading on would break.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/child_process.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool SANITIZED = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif
#else
constexpr bool SANITIZED = false;
#endif

// Far above what any command needs, far below what reading a device to its end takes.
constexpr long LIMIT_MB = 256;

void limit_memory() {
    alarm(60);  // a command that hung would end here rather than hold the test
    if (SANITIZED) {
        // The sanitizer reserves more address space than any limit allows; it watches the memory
        // actually held instead.
        ::setenv("ASAN_OPTIONS", ("detect_leaks=0:hard_rss_limit_mb=" + std::to_string(LIMIT_MB)).c_str(), 1);
    } else {
        const rlimit limit{LIMIT_MB << 20, LIMIT_MB << 20};
        ::setrlimit(RLIMIT_AS, &limit);
    }
}

TEST(ToolInputs, ADeviceAsInputEndsAtOnceWithAClearError) {
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const Case cases[] = {
        {{"balance", "--counters", "/dev/zero"}, "too large for a counters file"},
        {{"aim-trace", "/dev/zero"}, "the trace is longer than"},
        {{"unlocks", "--counters", "/dev/zero"}, "larger than"},
        {{"guide", "--state", "/dev/zero", "--x", "0", "--aim", "0,1", "--power", "1"}, "larger than"},
        {{"balance", "--counters", "/"}, "cannot read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        std::vector<std::string> argv = {CARROM_SIM_EXE};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const Ended e = finish(spawn(argv, limit_memory));
        EXPECT_EQ(e.signal, 0) << "ended by a signal; output:\n" << e.out;
        EXPECT_TRUE(e.code == 1 || e.code == 2) << e.code << "\n" << e.out;
        EXPECT_NE(e.out.find(c.says), std::string::npos) << e.out;
        EXPECT_LT(e.max_rss_kb, LIMIT_MB * 1024 / 2);
    }
}

}  // namespace
