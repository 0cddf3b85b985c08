/*
 * Feeds made-up frames to the probe one call at a time and checks when it reports and what the
 * text says. Time passes only through each frame's delta, so the results do not depend on the
 * machine's speed.
 */
#include <gtest/gtest.h>

#include "table_view/frame_probe.h"

namespace {

using table_view::FrameProbe;

TEST(FrameProbe, CounterTextEveryThirtyFramesAndOnlyWhenItChanges) {
    FrameProbe p;
    p.show_fps = true;
    FrameProbe::Frame f{0.016, "home/play", 60, 12, 0, "AIM"};
    int repaints = 0;
    for (int i = 1; i <= 29; ++i) repaints += p.probe(f).repaint;
    EXPECT_EQ(repaints, 0);
    // The thirtieth call is the first to build the text.
    EXPECT_TRUE(p.probe(f).repaint);
    EXPECT_EQ(p.fps_text, "home/play · 60 fps · 16.0 ms, slowest 16.0 · 12 draws");
    for (int i = 1; i <= 30; ++i) repaints += p.probe(f).repaint;
    EXPECT_EQ(repaints, 0) << "the same text does not repaint";

    // One slow frame among the last 120 moves neither the median nor the 95th percentile.
    f.delta = 0.05;
    // Together with the 29 normal frames below, this completes the next group of thirty, so the
    // text is worked out afresh with the slow frame included.
    p.probe(f);
    f.delta = 0.016;
    for (int i = 1; i <= 29; ++i) p.probe(f);
    EXPECT_EQ(p.fps_text, "home/play · 60 fps · 16.0 ms, slowest 16.0 · 12 draws");
    p.show_fps = false;
    EXPECT_FALSE(p.probe(f).repaint);
}

TEST(FrameProbe, DebugLineEveryFiveSeconds) {
    FrameProbe p;
    p.debug = true;
    FrameProbe::Frame f{0.125, "play", 8, 0, 0, "SHOT"};
    // 39 frames of 0.125 s make 4.875 s, just short of the five. The fortieth reaches 5 s, and 40
    // drawn frames over 5 s give the 8.0.
    for (int i = 1; i < 40; ++i) {
        f.drawn_frames = i;
        EXPECT_FALSE(p.probe(f).log);
    }
    f.drawn_frames = 40;
    const auto r = p.probe(f);
    ASSERT_TRUE(r.log);
    EXPECT_EQ(*r.log, "frames: 8.0 drawn a second · frame 125.0 ms (p50) 125.0 ms (p95) · SHOT");
    f.drawn_frames = 41;
    EXPECT_FALSE(p.probe(f).log) << "the window starts again";
}

}  // namespace
