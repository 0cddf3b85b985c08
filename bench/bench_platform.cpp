// Costs of the platform work that runs while the game plays: decoding art, scaling it, hashing
// downloads, and the scheduler's frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/crypto/sha256.h"
#include "platform/image/decode.h"
#include "platform/image/encode.h"
#include "platform/image/generate.h"
#include "platform/image/resize.h"
#include "platform/loop/clock.h"
#include "platform/loop/scheduler.h"

namespace {

// Built on the first call and kept, so decoding, resizing and mipmapping all work on the same
// pixels.
const platform::Image& noise_1024() {
    static const platform::Image image = platform::value_noise(1024, 1024, 1, 64, 5).value();
    return image;
}

void decode_png_1024(benchmark::State& state) {
    // Encoded once before the loop, which leaves only the decoding in the timing.
    const auto png = platform::encode_png(noise_1024()).value();
    for (auto _ : state) benchmark::DoNotOptimize(platform::decode_image(png));
    // Counts the compressed PNG's bytes, so the rate is not one of decoded pixels.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(png.size()));
}
BENCHMARK(decode_png_1024)->Unit(benchmark::kMillisecond);

void resize_1024_to_256(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(platform::resize_image(noise_1024(), 256, 256));
}
BENCHMARK(resize_1024_to_256)->Unit(benchmark::kMillisecond);

void mipmaps_1024(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(platform::make_mipmaps(noise_1024()));
}
BENCHMARK(mipmaps_1024)->Unit(benchmark::kMillisecond);

void sha256_16mb(benchmark::State& state) {
    // 16 shifted left by 20 bits is 16,777,216 bytes, filled before the timing starts.
    std::vector<std::uint8_t> bytes(16u << 20, 0x5a);
    for (auto _ : state) benchmark::DoNotOptimize(platform::sha256(bytes));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(sha256_16mb)->Unit(benchmark::kMillisecond);

// A frame that fires a thousand due timers, each re-arming itself.
void scheduler_1000_timers(benchmark::State& state) {
    platform::ManualClock clock;
    platform::Scheduler s(clock);
    // Sized once and never grown: each closure keeps a reference to its own element, which a
    // reallocation would leave dangling.
    std::vector<std::function<void()>> arm(1000);
    for (auto& a : arm) {
        // The closure names its own slot, so when it fires it schedules the same function again.
        a = [&s, &a] { s.after(1, a); };
        s.after(1, a);
    }
    for (auto _ : state) {
        // The step equals the timers' delay of 1, so those armed in one frame fall due in the next
        // and the load stays at a thousand.
        clock.advance(1);
        s.run_frame();
    }
}
BENCHMARK(scheduler_1000_timers)->Unit(benchmark::kMicrosecond);

}  // namespace
