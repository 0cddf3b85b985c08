/*
 * Tests the window layer in two halves. The first checks the parts that need no window: the
 * letterboxed layout, the single-pointer gesture tracker, the frame pacer and PNG files. The
 * second pushes made-up SDL events through the one shared headless window and compares what poll()
 * returns, along with the focus, visibility and layout it leaves behind. That window outlives each
 * test, so a test that hides it, takes its focus or starts a touch has to undo this before it
 * ends.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/window/frame_pacer.h"
#include "platform/window/headless_window.h"
#include "platform/window/logical_screen.h"
#include "platform/window/png_file.h"
#include "platform/window/touch_tracker.h"

namespace {

using render::Vec2;

// The logical screen is 1080 by 2340, scaled by the smaller of the two side ratios and centred.
// For 1920x1080 the scale is 1080/2340, about 0.4615. The picture is then about 498.5 pixels wide,
// which leaves a bar of about 710.8 on each side.
TEST(LogicalScreen, EveryWindowShapeGivesAFiniteNonNegativeLayout) {
    struct Case {
        int w, h;
        float scale;
        Vec2 offset;
    };
    const Case cases[] = {
        {1080, 2340, 1.0f, {0, 0}},                                             // exact
        {540, 1170, 0.5f, {0, 0}},                                              // half
        {1920, 1080, 1080.0f / 2340, {(1920 - 1080 * 1080.0f / 2340) / 2, 0}},  // too wide: side bars
        {1080, 600, 600.0f / 2340, {(1080 - 1080 * 600.0f / 2340) / 2, 0}},     // too short
        {1080, 4000, 1.0f, {0, (4000 - 2340) / 2.0f}},  // too tall: bars above and below
        {1, 1, 1.0f / 2340, {(1 - 1080.0f / 2340) / 2, 0}},
        {0, 0, 0, {0, 0}},     // minimised
        {-5, 300, 0, {0, 0}},  // nonsense from a dying window
        {800, 0, 0, {0, 0}},
    };
    // A width or height of zero or less gives scale 0 and no offset, never a negative size.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const window::ScreenLayout l = window::layout_screen(c.w, c.h);
        EXPECT_NEAR(l.scale, c.scale, 1e-6);
        EXPECT_NEAR(l.offset.x, c.offset.x, 1e-3);
        EXPECT_NEAR(l.offset.y, c.offset.y, 1e-3);
        for (float v : {l.scale, l.offset.x, l.offset.y, l.viewport.x, l.viewport.y}) {
            EXPECT_TRUE(std::isfinite(v));
            EXPECT_GE(v, 0);
        }
        // Offset and viewport together must stay inside the window. A negative window size counts
        // as 0 here, so the bound still makes sense.
        EXPECT_LE(l.offset.x + l.viewport.x, float(std::max(c.w, 0)) + 1e-3f);
        EXPECT_LE(l.offset.y + l.viewport.y, float(std::max(c.h, 0)) + 1e-3f);
        // At scale 0 a plain division would give infinity or NaN, so to_logical has to handle an
        // empty layout itself.
        const Vec2 p = l.to_logical({10, 10});
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
}

TEST(LogicalScreen, WindowPixelsMapBackToLogicalPoints) {
    const window::ScreenLayout l = window::layout_screen(1920, 1080);
    // The point at -10 lies outside the logical screen and must come back unchanged: the mapping
    // does not clamp. The tolerance is wider than for the layout because dividing by a scale below
    // 1 enlarges rounding errors.
    for (Vec2 logical : {Vec2{0, 0}, Vec2{1080, 2340}, Vec2{540, 1170}, Vec2{-10, 50}}) {
        const Vec2 px = l.view().xform(logical);
        const Vec2 back = l.to_logical(px);
        EXPECT_NEAR(back.x, logical.x, 1e-2);
        EXPECT_NEAR(back.y, logical.y, 1e-2);
    }
    EXPECT_NEAR(l.view().xform({1080, 2340}).y, 1080, 1e-3);
}

// Whichever pointer goes down first holds the gesture until it lifts or is cancelled. Calls with
// another id return nothing and change nothing, and the mouse is just one more id under the same
// rule.
TEST(TouchTracker, FirstPointerDownOwnsTheGesture) {
    window::TouchTracker t;
    ASSERT_TRUE(t.down(7, {10, 10}));
    EXPECT_FALSE(t.down(8, {50, 50})) << "a second finger is ignored";
    EXPECT_FALSE(t.down(window::TouchTracker::MOUSE_ID, {1, 1}));
    EXPECT_FALSE(t.move(8, {60, 60}));
    const auto m = t.move(7, {15, 30});
    ASSERT_TRUE(m);
    EXPECT_EQ(m->kind, window::InputEvent::TOUCH_MOVE);
    // The delta runs from the last known position: (15, 30) less (10, 10).
    EXPECT_EQ(m->delta, (Vec2{5, 20}));
    EXPECT_FALSE(t.up(8, {60, 60}));
    EXPECT_TRUE(t.active());
    const auto u = t.up(7, {16, 31});
    ASSERT_TRUE(u);
    EXPECT_EQ(u->kind, window::InputEvent::TOUCH_UP);
    EXPECT_FALSE(t.active());
    // Once it lifts, the next finger down starts a new gesture.
    EXPECT_TRUE(t.down(8, {5, 5}));
    const auto c = t.cancel();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->kind, window::InputEvent::TOUCH_CANCEL);
    // The first cancel already ended the gesture, so a second has nothing to report, and pointer 8
    // no longer owns anything.
    EXPECT_FALSE(t.cancel());
    EXPECT_FALSE(t.move(8, {6, 6}));
}

// Times are in seconds. The caller reports each frame with started() and asks wait_for() how long
// to hold back the next, which is nothing before the first frame.
TEST(FramePacer, CapsTheRateWithoutBurstsAfterASlowFrame) {
    window::FramePacer p;
    p.set_max_fps(30);
    EXPECT_EQ(p.wait_for(0), 0);
    p.started(0);
    // The next frame is due at 0.0333, so at 0.010 there are 0.0233 seconds left.
    EXPECT_NEAR(p.wait_for(0.010), 1.0 / 30 - 0.010, 1e-9);
    p.started(1.0 / 30);
    EXPECT_NEAR(p.wait_for(1.0 / 30), 1.0 / 30, 1e-9);
    // A frame that ran half a second late does not owe the frames it missed.
    p.started(0.6);
    // The next frame is due one interval after the late start. Had the schedule kept its old
    // times, the next one would have been 0.0667, and frames would run without a wait until they
    // caught up.
    EXPECT_NEAR(p.wait_for(0.6), 1.0 / 30, 1e-9);
    // A limit of 0 switches the cap off.
    p.set_max_fps(0);
    p.started(0.61);
    EXPECT_EQ(p.wait_for(0.61), 0);
}

TEST(PngFile, RoundTripsAndRejectsBadFiles) {
    const std::string dir = CARROM_BINARY_DIR;
    const std::string path = dir + "/png_roundtrip.png";
    std::vector<uint8_t> px(3 * 2 * 4);
    // The 24 bytes run from 0 to 253 without a repeat, so swapped channels, flipped rows or
    // altered alpha would all show.
    for (size_t i = 0; i < px.size(); ++i) px[i] = uint8_t(i * 11);
    ASSERT_TRUE(window::write_png(path, 3, 2, px));
    const auto back = window::read_png(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->rgba, px);

    // A 4 by 2 image needs 32 bytes and the buffer holds 24. The writer must refuse before reading
    // past its end.
    EXPECT_FALSE(window::write_png(path, 4, 2, px)) << "size and buffer disagree";
    EXPECT_FALSE(window::write_png(dir + "/no/such/dir/x.png", 3, 2, px));
    EXPECT_FALSE(window::read_png(dir + "/missing.png"));
    // A PNG cut short after its header.
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const std::string cut_path = dir + "/png_cut.png";
    // The signature and header chunk take 33 bytes, so 40 keeps them whole and breaks off inside
    // the next chunk. The stream is a temporary and closes at the end of the statement, so the
    // data is on disk before read_png opens it.
    std::ofstream(cut_path, std::ios::binary) << bytes.substr(0, 40);
    EXPECT_FALSE(window::read_png(cut_path));
    std::ofstream(cut_path, std::ios::binary) << "not a png at all";
    EXPECT_FALSE(window::read_png(cut_path));
}

TEST(Window, HeadlessGivesAGlEs3ContextOfTheAskedSize) {
    window::Window* w = headless_window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->pixel_width(), 540);
    EXPECT_EQ(w->pixel_height(), 1170);
    EXPECT_NE(w->gl_version().find("OpenGL ES 3"), std::string::npos) << w->gl_version();
    // 540/1080 and 1170/2340 are both 0.5, so this window has no bars and logical points are
    // simply twice the pixels.
    EXPECT_NEAR(w->layout().scale, 0.5f, 1e-6);
    EXPECT_TRUE(w->focused());
}

}  // namespace

namespace {

SDL_Event mouse_button(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event window_event(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// Returns just what the given events cause. SDL_PushEvent copies each event into the queue, so the
// local vector may go away afterwards, and poll() sees them in the order given.
std::vector<window::InputEvent> feed(window::Window& w, std::vector<SDL_Event> events) {
    w.poll();  // drop whatever the driver queued
    for (SDL_Event& e : events) SDL_PushEvent(&e);
    return w.poll();
}

TEST(Window, TranslatesInputToLogicalPointsAndOneGesture) {
    window::Window* w = headless_window();
    ASSERT_NE(w, nullptr);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    finger.tfinger.x = 0.9f;
    finger.tfinger.y = 0.9f;
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 200;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    SDL_Event esc{};
    esc.type = SDL_KEYDOWN;
    esc.key.keysym.sym = SDLK_ESCAPE;
    // Six events go in and five come out, because the mouse already owns the gesture when the
    // finger lands. Positions double on the way, (100, 200) becoming (200, 400), while wheel steps
    // pass through unscaled. The button release also frees the gesture for later tests.
    const auto got = feed(*w, {mouse_button(SDL_MOUSEBUTTONDOWN, 270, 585), finger, motion, wheel,
                               mouse_button(SDL_MOUSEBUTTONUP, 100, 200), esc});
    ASSERT_EQ(got.size(), 5u) << "the finger that came second is not part of the gesture";
    EXPECT_EQ(got[0].kind, window::InputEvent::TOUCH_DOWN);
    EXPECT_EQ(got[0].pos, (Vec2{540, 1170})) << "the window's centre is the logical screen's";
    EXPECT_EQ(got[1].kind, window::InputEvent::TOUCH_MOVE);
    EXPECT_EQ(got[1].pos, (Vec2{200, 400}));
    EXPECT_EQ(got[2].kind, window::InputEvent::WHEEL);
    EXPECT_EQ(got[2].delta.y, -2);
    EXPECT_EQ(got[3].kind, window::InputEvent::TOUCH_UP);
    EXPECT_EQ(got[4].kind, window::InputEvent::BACK);
}

TEST(Window, FocusLossCancelsTheTouchAndMinimisingEmptiesTheLayout) {
    window::Window* w = headless_window();
    ASSERT_NE(w, nullptr);
    auto got =
        feed(*w, {mouse_button(SDL_MOUSEBUTTONDOWN, 10, 10), window_event(SDL_WINDOWEVENT_FOCUS_LOST)});
    // The cancel must come before FOCUS_LOST, so that a listener drops its touch before it hears
    // that the window lost focus.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[1].kind, window::InputEvent::TOUCH_CANCEL);
    EXPECT_EQ(got[2].kind, window::InputEvent::FOCUS_LOST);
    EXPECT_FALSE(w->focused());
    got = feed(*w, {mouse_button(SDL_MOUSEBUTTONUP, 10, 10), window_event(SDL_WINDOWEVENT_FOCUS_GAINED),
                    window_event(SDL_WINDOWEVENT_MINIMIZED)});
    // A release that leaked through would raise the count and move HIDDEN away from index 1.
    ASSERT_EQ(got.size(), 3u) << "a release after the cancel belongs to no gesture";
    EXPECT_EQ(got[1].kind, window::InputEvent::HIDDEN);
    EXPECT_TRUE(w->focused());
    EXPECT_TRUE(w->minimised());
    EXPECT_TRUE(w->hidden());
    EXPECT_EQ(w->pixel_width(), 0);
    EXPECT_EQ(w->layout().scale, 0);
    // Both SDL events mean the window is visible again, yet SHOWN may be sent once only. This also
    // brings back the size and scale that later tests rely on.
    got = feed(*w, {window_event(SDL_WINDOWEVENT_RESTORED), window_event(SDL_WINDOWEVENT_SHOWN)});
    ASSERT_EQ(got.size(), 2u) << "shown once";
    EXPECT_EQ(got[0].kind, window::InputEvent::SHOWN);
    EXPECT_FALSE(w->minimised());
    EXPECT_FALSE(w->hidden());
    EXPECT_NEAR(w->layout().scale, 0.5f, 1e-6);
}

TEST(Window, AHiddenWindowShowsAgainWhenItIsDrawnOn) {
    window::Window* w = headless_window();
    ASSERT_NE(w, nullptr);
    // Unmapped, then restored by a path that brings no RESTORED, only the request to redraw.
    auto got = feed(*w, {window_event(SDL_WINDOWEVENT_HIDDEN), window_event(SDL_WINDOWEVENT_MINIMIZED)});
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0].kind, window::InputEvent::HIDDEN);
    // Two SDL events say that the window went away, but listeners must hear of it once.
    EXPECT_EQ(std::count_if(got.begin(), got.end(),
                            [](const auto& e) { return e.kind == window::InputEvent::HIDDEN; }),
              1);
    // A redraw request proves the window is visible, so it has to clear the hidden and minimised
    // states together.
    got = feed(*w, {window_event(SDL_WINDOWEVENT_EXPOSED)});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, window::InputEvent::SHOWN);
    EXPECT_FALSE(w->hidden());
    EXPECT_FALSE(w->minimised());
}

}  // namespace
