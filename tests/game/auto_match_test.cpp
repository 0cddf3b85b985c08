// Whole headless matches: the same seed plays the same match at any frame rate, every way and level
// ends, and nothing piles up from one match to the next.
#include <gtest/gtest.h>

#include <sstream>

#include "fakes.h"
#include "game/auto_match.h"
#include "live_allocations.h"

namespace game::testing {
namespace {

std::string play(const std::string& way, const std::string& level, std::uint64_t seed, double dt,
                 AutoMatchResult* result = nullptr) {
    AutoMatchOptions o;
    o.way = way;
    o.level = level;
    o.seed = seed;
    o.dt = dt;
    std::ostringstream out;
    const AutoMatchResult r = auto_match(o, out);
    if (result) *result = r;
    return out.str();
}

TEST(AutoMatch, TheSameSeedPlaysTheSameMatch) {
    const std::string a = play("classic", "adaptive", 5, 1.0 / 60.0);
    EXPECT_EQ(play("classic", "adaptive", 5, 1.0 / 60.0), a);
    EXPECT_NE(play("classic", "adaptive", 6, 1.0 / 60.0), a);
    EXPECT_NE(a.find("result over"), std::string::npos);
}

TEST(AutoMatch, OutcomesAndHashesDoNotDependOnTheFrameRate) {
    for (const std::string way : {"queenlast", "freestyle"}) {
        AutoMatchResult slow, fast;
        const std::string at60 = play(way, "hard", 21, 1.0 / 60.0, &slow);
        const std::string at144 = play(way, "hard", 21, 1.0 / 144.0, &fast);
        EXPECT_EQ(at60, at144) << way;
        EXPECT_GT(fast.frames, 2 * slow.frames) << way;
    }
}

TEST(AutoMatch, MatchesOfEveryWayAndLevelEndWithMemoryFlat) {
    // Every way at every level, several times over; about 45 s under the sanitizers.
    constexpr int MATCHES = 100;
    std::vector<std::int64_t> live;
    live.reserve(MATCHES);
    for (int i = 0; i < MATCHES; ++i) {
        const auto& w = WAYS[i % WAYS.size()];
        const auto& l = LEVELS[(i / WAYS.size()) % LEVELS.size()];
        AutoMatchResult r;
        play(std::string(w.id), std::string(l.id), 100 + i, 1.0 / 30.0, &r);
        EXPECT_TRUE(r.finished) << w.id << " " << l.id << " seed " << 100 + i;
        EXPECT_GE(r.winner, 0) << w.id << " " << l.id << " seed " << 100 + i;
        EXPECT_EQ(r.plans, r.shots) << "one plan a shot";
        live.push_back(live_allocations());
    }
    for (std::size_t i = 1; i < live.size(); ++i) EXPECT_LE(live[i], live[0]) << "after match " << i;
}

TEST(AutoMatch, OneGamePlaysMatchAfterMatchWithoutGrowing) {
    Rig rig;
    Game& g = rig.g();
    g.autoplay = true;
    // Counters a match may earn exist from the start, so that a first queen is not counted as growth.
    for (const char* key : {"pocketed", "queens", "centres"}) g.progress.set(key, 0);
    g.start();
    g._pick_bot();
    std::vector<std::int64_t> live;
    live.reserve(6);
    for (int i = 0; i < 6; ++i) {
        g._start_game();
        ASSERT_TRUE(rig.run(4 * 3600.0, 1.0 / 30.0, [&] { return g.mode() == Mode::OVER; })) << "match " << i;
        rig.run(3.0);  // the last drops and flights finish
        EXPECT_EQ(g.nodes.size(), 20u);
        EXPECT_TRUE(g.sinking.empty());
        EXPECT_TRUE(g.returning.empty());
        EXPECT_FALSE(g.record.active);
        rig.hud = RecordingHud(rig.log);
        rig.sfx = RecordingSfx(rig.log);
        rig.fx = RecordingFx(rig.log);
        rig.vibrator.taps = {};
        rig.log = {};
        live.push_back(live_allocations());
    }
    // The last shot's record and the last drops differ from match to match by a few blocks; nothing may
    // pile up beyond that.
    for (std::size_t i = 1; i < live.size(); ++i) EXPECT_LE(live[i], live[0] + 16) << "after match " << i;
}

TEST(AutoMatch, BadOptionsAreRefusedWithAReason) {
    for (const auto& [way, level, dt] :
         std::vector<std::tuple<std::string, std::string, double>>{{"snooker", "easy", 0.01},
                                                                   {"quick", "expert", 0.01},
                                                                   {"quick", "easy", 0.0},
                                                                   {"quick", "easy", NAN}}) {
        AutoMatchOptions o;
        o.way = way;
        o.level = level;
        o.dt = dt;
        EXPECT_FALSE(auto_match_problem(o).empty()) << way << " " << level << " " << dt;
        std::ostringstream out;
        EXPECT_FALSE(auto_match(o, out).finished);
        EXPECT_EQ(out.str().rfind("error ", 0), 0u);
    }
}

}  // namespace
}  // namespace game::testing
