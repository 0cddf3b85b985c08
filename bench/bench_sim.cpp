// Whole shots of the game's set-up: the break from the rack, and a shot on a board that three
// earlier shots left. Steps per second are reported as a rate, with the pair tests a step; then the
// instructions a step, which the machine's load does not move: from the CPU's counter where the
// kernel allows it, else `bash tools/sim_instructions` counts them under callgrind.
//
// bench_sim --count SCENE runs SCENE's shots through counted_steps and nothing else, for callgrind.
#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "physics/carrom_engine.h"
#include "physics/sim/sim.h"

#if defined(__linux__)
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

using namespace CarromEngine;

constexpr int COUNTED_SHOTS = 20;

MatchState game_state() {
    MatchOptions o;
    o.size = "club4";
    o.exact = o.real = o.air = true;
    return create(0, "classic", o);
}

struct Shot {
    double x;
    Point aim;
    double power;
};

void play(MatchState& s, const Shot& shot) {
    const SimResult r = simulate(s.coins, striker_at(s.turn, shot.x, s), shot.aim, shot.power, _sim_opts(s));
    for (const SimBody& b : r.bodies) {
        if (b.id < 0) continue;
        BoardCoin& c = s.coins[static_cast<std::size_t>(b.id)];
        c.x = round3(b.x);
        c.y = round3(b.y);
        c.in = b.in;
    }
    s.turn = next_of(s, s.turn);
}

struct Scene {
    const char* name;
    MatchState state;
    Shot shot;
};

const Scene& scene(std::string_view name) {
    static const Scene BREAK{"break", game_state(), {500.0, {0.0, -1.0}, 1.0}};
    static const Scene MID = [] {
        MatchState s = game_state();
        play(s, {500.0, {0.0, -1.0}, 1.0});
        play(s, {350.0, {0.2, 1.0}, 0.7});
        play(s, {620.0, {-0.3, -1.0}, 0.8});
        return Scene{"mid-game", s, {420.0, {0.25, -1.0}, 0.75}};
    }();
    return name == "break" ? BREAK : MID;
}

Sim start(const Scene& sc, std::vector<SimEvent>* events) {
    ShotOptions so;
    so.events = events;
    const MatchState& s = sc.state;
    return start_sim(s.coins, striker_at(s.turn, sc.shot.x, s), sc.shot.aim, sc.shot.power, _sim_opts(s, so));
}

// The steps of whole shots and nothing else: what the instruction counts cover (tools/sim_instructions
// collects inside this function only).
[[gnu::noinline]] std::int64_t counted_steps(std::vector<Sim>& sims) {
    std::int64_t steps = 0;
    for (Sim& sim : sims) {
        sim.advance(100000);
        steps += sim.steps;
    }
    return steps;
}

std::vector<Sim> ready_sims(const Scene& sc, std::vector<std::vector<SimEvent>>* events) {
    std::vector<Sim> sims;
    for (int k = 0; k < COUNTED_SHOTS; ++k) sims.push_back(start(sc, events ? &(*events)[k] : nullptr));
    return sims;
}

// The CPU's count of user-space instructions, where the kernel lets this process read it.
class InstructionCounter {
  public:
    InstructionCounter() {
#if defined(__linux__)
        perf_event_attr attr{};
        attr.type = PERF_TYPE_HARDWARE;
        attr.size = sizeof attr;
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.disabled = 1;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        _fd = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
        if (_fd < 0) _why = std::strerror(errno);
#endif
    }
    ~InstructionCounter() {
#if defined(__linux__)
        if (_fd >= 0) close(_fd);
#endif
    }
    InstructionCounter(const InstructionCounter&) = delete;
    InstructionCounter& operator=(const InstructionCounter&) = delete;

    bool ok() const {
        return _fd >= 0;
    }
    const char* why() const {
        return _why;
    }

    // Instructions retired while f runs; -1 when the counter cannot be read.
    template <typename F>
    long long count(F&& f) {
#if defined(__linux__)
        if (_fd < 0) return -1;
        ioctl(_fd, PERF_EVENT_IOC_RESET, 0);
        ioctl(_fd, PERF_EVENT_IOC_ENABLE, 0);
        f();
        ioctl(_fd, PERF_EVENT_IOC_DISABLE, 0);
        long long n = 0;
        if (read(_fd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) return -1;
        return n;
#else
        f();
        return -1;
#endif
    }

  private:
    int _fd = -1;
    const char* _why = "no hardware counter on this system";
};

InstructionCounter& counter() {
    static InstructionCounter c;
    return c;
}

void run_shot(benchmark::State& state, const Scene& sc, bool with_events) {
    std::vector<SimEvent> events;
    std::int64_t steps = 0;
    std::int64_t tests = 0;
    for (auto _ : state) {
        events.clear();
        Sim sim = start(sc, with_events ? &events : nullptr);
        sim.advance(100000);
        steps += sim.steps;
        tests += sim.pair_tests;
        benchmark::DoNotOptimize(sim.x.data());
    }
    const double shots = static_cast<double>(state.iterations());
    state.counters["steps"] = benchmark::Counter(static_cast<double>(steps) / shots);
    state.counters["steps_per_s"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    state.counters["pair_tests/step"] =
        benchmark::Counter(static_cast<double>(tests) / static_cast<double>(steps));
    if (counter().ok()) {
        std::vector<std::vector<SimEvent>> lists(COUNTED_SHOTS);
        std::vector<Sim> sims = ready_sims(sc, with_events ? &lists : nullptr);
        std::int64_t counted = 0;
        const long long n = counter().count([&] { counted = counted_steps(sims); });
        if (n >= 0) {
            state.counters["instr/step"] =
                benchmark::Counter(static_cast<double>(n) / static_cast<double>(counted));
        }
    }
}

void BM_BreakShot(benchmark::State& state) {
    run_shot(state, scene("break"), state.range(0) != 0);
}

void BM_MidGameShot(benchmark::State& state) {
    run_shot(state, scene("mid-game"), state.range(0) != 0);
}

BENCHMARK(BM_BreakShot)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MidGameShot)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// --count SCENE [events]: the counted shots alone, then their steps and pair tests.
int count_only(std::string_view name, bool with_events) {
    const Scene& sc = scene(name);
    std::vector<std::vector<SimEvent>> lists(COUNTED_SHOTS);
    std::vector<Sim> sims = ready_sims(sc, with_events ? &lists : nullptr);
    const std::int64_t steps = counted_steps(sims);
    std::int64_t tests = 0;
    for (const Sim& s : sims) tests += s.pair_tests;
    std::printf("%s%s: %d shots, %lld steps, %.1f pair tests a step\n", sc.name,
                with_events ? " with events" : "", COUNTED_SHOTS, static_cast<long long>(steps),
                static_cast<double>(tests) / static_cast<double>(steps));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string_view(argv[1]) == "--count") {
        return count_only(argv[2], argc >= 4 && std::string_view(argv[3]) == "events");
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!counter().ok()) {
        std::printf(
            "instr/step: no hardware instruction counter here (%s); bash tools/sim_instructions "
            "counts them under callgrind\n",
            counter().why());
    }
    return 0;
}
