// The step allocates nothing: the planner runs thousands of shots, the playback two every frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <new>

#include "fixture.h"
#include "support/counted_new.h"

namespace simtest {
namespace {

std::int64_t counted() {
    return counted_new::allocations.load();
}

// Each form, called directly, which no optimiser may drop as it may a new-expression.
TEST(Allocation, TheCounterSeesEveryFormOfNew) {
    const std::align_val_t wide{64};
    // The type of the alignment argument picks the aligned overloads, and such memory must be
    // released with the same alignment.
    const std::pair<const char*, std::function<void()>> forms[] = {
        {"new", [] { ::operator delete(::operator new(8)); }},
        {"new[]", [] { ::operator delete[](::operator new[](8)); }},
        {"nothrow new", [] { ::operator delete(::operator new(8, std::nothrow)); }},
        {"nothrow new[]", [] { ::operator delete[](::operator new[](8, std::nothrow)); }},
        {"aligned new", [&] { ::operator delete(::operator new(8, wide), wide); }},
        {"aligned new[]", [&] { ::operator delete[](::operator new[](8, wide), wide); }},
        {"aligned nothrow new", [&] { ::operator delete(::operator new(8, wide, std::nothrow), wide); }},
        {"aligned nothrow new[]",
         [&] { ::operator delete[](::operator new[](8, wide, std::nothrow), wide); }},
    };
    for (const auto& [name, form] : forms) {
        const std::int64_t before = counted();
        const std::int64_t live = counted_new::live.load();
        form();
        EXPECT_EQ(counted() - before, 1) << name;
        // The live count returns to its start only if the matching delete was counted too.
        EXPECT_EQ(counted_new::live.load(), live) << name;
    }
}

TEST(Allocation, TheStepAllocatesNothing) {
    const MatchState s = game_state();
    std::vector<SimEvent> events;
    int frames = 0;
    ShotOptions so;
    so.events = &events;
    so.frames = [&frames](double, const Sim&) { ++frames; };
    Sim sim = start_sim(s.coins, striker_at(0, 500.0, s), {0.0, -1.0}, 1.0, _sim_opts(s, so));

    // Read after start_sim, so setting up the shot may allocate. The events vector is not reserved
    // here, and its growth would count, so its room must exist by now.
    const std::int64_t before = counted();
    sim.advance(100000);
    // Taken before the checks, which may allocate themselves.
    const std::int64_t during = counted() - before;
    EXPECT_TRUE(sim.done);
    // Shows that events and frames were really delivered; a shot that reported nothing would prove
    // little with its zero.
    EXPECT_GT(events.size(), 50u);
    EXPECT_GT(frames, 50);
    EXPECT_EQ(during, 0);
}

}  // namespace
}  // namespace simtest
