// The two outputs: the offline one renders on request, the SDL one opens the real device (SDL's
// dummy driver here, which plays into nothing on its own thread at the device's pace).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/offline_audio_output.h"
#include "platform/audio/sdl_audio_output.h"
#include "platform/audio/spsc_queue.h"

namespace {

// Counts the frames pulled and fills them with their running index.
class Ramp final : public audio::AudioSource {
  public:
    void render(float* out, int frames) override {
        // One float is written per frame, so a sample's value tells how many frames the source
        // gave before it.
        for (int i = 0; i < frames; ++i) out[i] = static_cast<float>(pulled++);
        calls.fetch_add(1);
    }
    // A plain integer is enough because only the offline test reads it; the SDL test, where render
    // runs on another thread, reads the atomic calls.
    std::int64_t pulled = 0;
    std::atomic<int> calls{0};
};

TEST(OfflineOutput, RendersExactlyWhatIsAskedAndKeepsIt) {
    audio::OfflineAudioOutput out(48000);
    Ramp ramp;
    out.render(10);
    EXPECT_EQ(out.frames(), 10) << "silence before a source is given";
    EXPECT_EQ(out.rendered()[9], 0.0f);
    ASSERT_TRUE(out.start(ramp));
    // The target is a total, so with 10 silent frames present the source gives 1490, in pulls of
    // 512, 512 and 466.
    out.render_to(1500);
    // A target already passed adds nothing.
    out.render_to(1000);
    EXPECT_EQ(out.frames(), 1500);
    // The ramp began at frame 10, so frame 1499 holds 1499 - 10.
    EXPECT_EQ(out.rendered()[1499], 1489.0f);
    EXPECT_EQ(ramp.calls.load(), 3) << "in pulls of at most 512 frames";
    const std::vector<float> taken = out.take();
    EXPECT_EQ(taken.size(), 1500u);
    // 0.05 s at 48000 is frame 2400 counted from the very start, while frames() tells only what is
    // held since the take.
    out.render_to_time(0.05);
    EXPECT_EQ(out.frames(), 2400 - 1500) << "the count goes on after a take";
    EXPECT_EQ(out.next_mix(), 0.0);
    EXPECT_TRUE(out.offline());
    out.stop();
    out.render(5);
    // The source gave 1490 and then 900 frames; the 5 after stop did not come from it.
    EXPECT_EQ(ramp.pulled, 2390);
}

TEST(SdlOutput, OpensTheDeviceAndIsPulledOnItsOwnThread) {
    // The driver must be chosen before SDL opens its audio.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string why;
    auto out = audio::SdlAudioOutput::open(48000, 512, &why);
    ASSERT_TRUE(out) << why;
    EXPECT_EQ(out->driver(), "dummy");
    EXPECT_FALSE(out->offline());
    EXPECT_GT(out->rate(), 0);
    // The device may settle on another rate or buffer than asked for, so the expected values use
    // what it reports.
    EXPECT_DOUBLE_EQ(out->latency(), 2.0 * out->buffer_frames() / out->rate());
    EXPECT_LT(out->next_mix(), 0.0) << "not known before the first pull";
    Ramp ramp;
    ASSERT_TRUE(out->start(ramp));
    // The deadline turns a device that never pulls into a failed check instead of an endless wait.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (ramp.calls.load() < 3 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(ramp.calls.load(), 3);
    const double period = static_cast<double>(out->buffer_frames()) / out->rate();
    const double w = out->next_mix();
    EXPECT_GE(w, 0.0);
    EXPECT_LE(w, period);
    // ramp is declared after out and so destroyed first; pulling must end before that.
    out->stop();
    const int calls = ramp.calls.load();
    // At 512 frames and 48000 a second a pull comes about every 10.7 ms, so this wait would show
    // several.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(ramp.calls.load(), calls) << "no pulls after stop";
}

TEST(SpscQueue, CarriesEveryItemInOrderAcrossThreads) {
    audio::SpscQueue<int, 64> q;
    int item = 0;
    EXPECT_FALSE(q.pop(item));
    // All 64 slots can be filled; none is kept free to tell full from empty.
    for (int i = 0; i < 64; ++i) ASSERT_TRUE(q.push(i));
    EXPECT_FALSE(q.push(64)) << "full";
    for (int i = 0; i < 64; ++i) {
        ASSERT_TRUE(q.pop(item));
        EXPECT_EQ(item, i);
    }
    // With 64 slots this goes round the queue 3125 times while both threads are at work.
    constexpr int N = 200000;
    std::thread consumer([&] {
        int next = 0, got = 0;
        while (next < N)
            if (q.pop(got)) {
                if (got != next) break;
                ++next;
            }
        EXPECT_EQ(next, N);
    });
    for (int i = 0; i < N;)
        if (q.push(i)) ++i;
    consumer.join();
}

}  // namespace
