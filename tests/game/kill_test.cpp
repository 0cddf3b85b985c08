// A headless match killed in the middle: the next start counts it as a loss and keeps everything saved
// before it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "fakes.h"
#include "game/auto_match.h"
#include "game_save/env.h"

namespace game::testing {
namespace {

// Holds copies, because the rig they come from is gone when load returns.
struct Loaded {
    Pieces::ProgressCounters progress;
    PlayerRecord record;
    bool cut_off = false;
};

// Starts a fresh game on the folder, which is more than reading it: a start that finds an
// unfinished match counts it as a loss and saves that. Calling load twice therefore checks two
// starts in a row.
Loaded load(const std::string& dir) {
    const Save::Env env = Save::system_env(dir);
    RigOptions o;
    o.save_env = &env;
    Rig rig(o);
    rig.g().start();
    const auto& log = rig.g().startup_log;
    return {rig.g().progress, rig.g().record,
            std::find(log.begin(), log.end(), "cut_off_counted") != log.end()};
}

TEST(Kill, AMatchKilledMidwayCountsAsALossAndNothingElseIsLost) {
    // mkdtemp writes the final name over the X's, so this must be a writable array.
    char name[] = "/tmp/carrom-kill-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    const std::string dir = name;

    AutoMatchOptions o;
    o.way = "quick";
    o.level = "easy";
    o.seed = 5;
    o.data_dir = dir;
    std::ostringstream first_out;
    // One finished match gives the later comparisons a saved state to start from.
    ASSERT_TRUE(auto_match(o, first_out).finished);
    const Loaded first = load(dir);
    ASSERT_EQ(first.progress.get("games"), 1);

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        AutoMatchOptions killed = o;
        killed.seed = 6;
        int plans = 0;
        // The planner tells the parent once the match is well under way, then never returns: the
        // kill finds the match in the middle of a turn.
        killed.planner = [&plans, fd = ready[1]](const CarromEngine::MatchState& s, std::uint32_t seed,
                                                 int effort, double skill,
                                                 double force) -> std::optional<CpuPlan> {
            if (++plans == 8) {
                const char byte = 'k';
                (void)!write(fd, &byte, 1);
                for (;;) pause();
            }
            return engine_plan(s, seed, effort, skill, force);
        };
        std::ostringstream out;
        auto_match(killed, out);
        // Reached only if the match ends before the eighth plan. _exit leaves at once, without
        // running the rest of the parent's tests in the child.
        _exit(3);
    }
    // With the parent's copy closed, a child that exits early ends the pipe: read returns 0 and
    // the test fails instead of hanging.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    // SIGKILL can't be caught, so the child gets no chance to save or tidy up.
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    const Loaded after = load(dir);
    EXPECT_TRUE(after.cut_off);
    EXPECT_EQ(after.progress.get("games"), 2);
    EXPECT_EQ(after.progress.get("w:quick"), first.progress.get("w:quick") + 1);
    EXPECT_EQ(after.progress.get("wins"), first.progress.get("wins"));
    EXPECT_EQ(after.progress.get("points"), first.progress.get("points"));
    // Coins pocketed before the kill may have been saved already, so this count may grow, unlike
    // wins and points.
    EXPECT_GE(after.progress.get("pocketed"), first.progress.get("pocketed"));
    EXPECT_EQ(after.record.form, first.record.form + "L");
    EXPECT_EQ(after.record.streak, 0);
    EXPECT_FALSE(after.record.active);

    // The first start settled the killed match; a second one must not count it again.
    const Loaded again = load(dir);
    EXPECT_FALSE(again.cut_off);
    EXPECT_EQ(again.progress.get("games"), 2);

    std::ostringstream third_out;
    o.seed = 7;
    ASSERT_TRUE(auto_match(o, third_out).finished);
    // Three games: the first, the killed one and this one.
    EXPECT_NE(third_out.str().find("counters games 3 "), std::string::npos) << third_out.str();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace game::testing
