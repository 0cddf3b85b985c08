// The step allocates nothing: the planner runs thousands of shots, the playback two every frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "fixture.h"

#if defined(__SANITIZE_ADDRESS__)
#define SIM_COUNTS_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SIM_COUNTS_ALLOCATIONS 0
#endif
#endif
#ifndef SIM_COUNTS_ALLOCATIONS
#define SIM_COUNTS_ALLOCATIONS 1
#endif

namespace {
bool counting = false;
long allocations = 0;
}  // namespace

#if SIM_COUNTS_ALLOCATIONS
void* operator new(std::size_t n) {
    if (counting) ++allocations;
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#endif

namespace simtest {
namespace {

TEST(Allocation, TheStepAllocatesNothing) {
    if (!SIM_COUNTS_ALLOCATIONS) GTEST_SKIP() << "the sanitizer owns operator new";
    const MatchState s = game_state();
    std::vector<SimEvent> events;
    int frames = 0;
    ShotOptions so;
    so.events = &events;
    so.frames = [&frames](double, const Sim&) { ++frames; };
    Sim sim = start_sim(s.coins, striker_at(0, 500.0, s), {0.0, -1.0}, 1.0, _sim_opts(s, so));
    // The counter itself sees an allocation.
    allocations = 0;
    counting = true;
    ::operator delete(::operator new(8));
    EXPECT_EQ(allocations, 1);

    allocations = 0;
    sim.advance(100000);
    counting = false;
    EXPECT_TRUE(sim.done);
    EXPECT_GT(events.size(), 50u);
    EXPECT_GT(frames, 50);
    EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace simtest
