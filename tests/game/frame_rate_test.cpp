// The frame-rate cap: what reaches the platform for each wanted cap, the slow latches, and the cap the
// game wants for what is on screen.
#include <gtest/gtest.h>

#include "art/fx_layer.h"
#include "fakes.h"
#include "game/frame_rate.h"

namespace game::testing {
namespace {

// Keeps each way of reaching the platform in its own list, so a test can tell a native cap from a
// page script and check that the other one was not used. The refresh rate is the test's to set,
// and has to be set before the cap that depends on it.
struct FakeDisplay final : Display {
    double hz = 60.0;
    std::vector<int> caps;
    std::vector<std::string> scripts;
    std::vector<std::string> logs;
    double refresh_hz() const override { return hz; }
    void set_frame_cap(int fps) override { caps.push_back(fps); }
    void run_page_script(std::string_view script) override { scripts.emplace_back(script); }
    void log(std::string_view line) override { logs.emplace_back(line); }
};

TEST(FrameRate, NativeCapsFollowTheDisplayOrLimitIt) {
    struct Case {
        double hz;
        int wanted;
        int platform_cap;  // 0: removed
    };
    // A limit is only sent when it is below the display's rate. At 60 Hz a wanted 120 or 60
    // removes the cap, while at 144 Hz a wanted 120 is sent as 120.
    const Case cases[] = {
        {60.0, 120, 0},
        {60.0, 60, 0},
        {60.0, 30, 30},
        {120.0, 120, 0},
        {120.0, 60, 60},
        {120.0, 30, 30},
        {20.0, 60, 0},  // a display that reports 20 Hz or less is taken
                        // as 60
        {0.0, 30, 30},
        {144.0, 120, 120},
    };
    for (const Case& c : cases) {
        FakeDisplay d;
        d.hz = c.hz;
        FrameRate rate;
        rate.cap(c.wanted, &d);
        ASSERT_EQ(d.caps.size(), 1u) << c.hz << " Hz, " << c.wanted;
        EXPECT_EQ(d.caps[0], c.platform_cap) << c.hz << " Hz, " << c.wanted;
        rate.cap(c.wanted, &d);
        EXPECT_EQ(d.caps.size(), 1u) << "the same cap again changes nothing";
    }
}

TEST(FrameRate, TheWebPageIsPacedByItsScriptAndNeverAbove60) {
    FakeDisplay d;
    FrameRate rate(true);
    rate.cap(120, &d);
    rate.cap(60, &d);
    rate.cap(30, &d);
    // Three calls give two scripts: 120 is lowered to 60, so the 60 that follows changes nothing.
    // The values are frame times in milliseconds, 1000/60 and 1000/30.
    EXPECT_EQ(d.scripts,
              (std::vector<std::string>{"window.zvFrameMs = 16.667", "window.zvFrameMs = 33.333"}));
    EXPECT_TRUE(d.caps.empty());
}

// Frames of `frame_s` for `seconds`.
void frames(FrameRate& rate, FakeDisplay& d, double frame_s, double seconds) {
    // Rounds up to whole frames: 1.9 s of 0.040 s frames is 48 frames, or 1.92 s.
    for (double t = 0.0; t < seconds; t += frame_s) rate.watch(frame_s, &d);
}

TEST(FrameRate, ASlowWebPageIsHeldAt30ForGood) {
    FakeDisplay d;
    FrameRate rate(true);
    rate.cap(60, &d);
    frames(rate, d, 0.040, 1.9);
    EXPECT_FALSE(rate.web_slow()) << "not yet 2 s";
    // Adds 13 frames, which brings the slow time to 2.44 s and past the 2 s limit.
    frames(rate, d, 0.040, 0.5);
    ASSERT_TRUE(rate.web_slow());
    rate.cap(120, &d);
    EXPECT_EQ(d.scripts.back(), "window.zvFrameMs = 33.333");
    // Ten seconds of quick frames would clear the latch if anything could.
    frames(rate, d, 0.005, 10.0);
    rate.cap(60, &d);
    EXPECT_EQ(rate.applied(), 30) << "the latch is never cleared";

    FakeDisplay calm;
    FrameRate idle(true);
    idle.cap(30, &calm);
    frames(idle, calm, 0.040, 5.0);
    EXPECT_FALSE(idle.web_slow()) << "a page already at 30 is not judged";
}

TEST(FrameRate, APhoneThatCannotKeepItsFastScreenIsHeldAt60AndSaysSoOnce) {
    FakeDisplay d;
    d.hz = 120.0;
    FrameRate rate;
    rate.cap(120, &d);
    // At 120 Hz a period is 8.33 ms and 1.25 periods are 10.4 ms. Frames of 12.5 ms are 1.5
    // periods and count as slow; the 10 ms frames further down are 1.2 and do not.
    frames(rate, d, 0.0125, 2.5);
    ASSERT_TRUE(rate.app_slow());
    EXPECT_EQ(d.logs, std::vector<std::string>{
                          "frames: this phone keeps 60 a second (it couldn't hold its screen's 120)"});
    rate.cap(120, &d);
    EXPECT_EQ(d.caps.back(), 60);
    // The slow frames go on after the latch is set, to show that the message is not repeated.
    frames(rate, d, 0.0125, 5.0);
    EXPECT_EQ(d.logs.size(), 1u);

    FakeDisplay sixty;
    FrameRate plain;
    plain.cap(120, &sixty);
    frames(plain, sixty, 0.050, 10.0);
    EXPECT_FALSE(plain.app_slow()) << "a 60 Hz phone never latches";

    FakeDisplay fast;
    fast.hz = 120.0;
    FrameRate steady;
    steady.cap(120, &fast);
    frames(steady, fast, 0.0100, 10.0);
    EXPECT_FALSE(steady.app_slow()) << "frames within 1.25 periods";
}

TEST(FrameRate, TheGameWants30AtRest60WhileTheHudAnimatesAnd120WhilePiecesMove) {
    FakeDisplay d;
    RigOptions o;
    o.display = &d;
    Rig rig(o);
    Game& g = rig.g();
    g.start();
    // The wanted cap is worked out as frames run, so each change below needs a short run before it
    // can be read.
    rig.run(0.1);
    EXPECT_EQ(g.frame_rate().applied(), 30) << "home, nothing moving";
    rig.hud.is_animating = true;
    rig.run(0.1);
    EXPECT_EQ(g.frame_rate().applied(), 60);
    rig.hud.is_animating = false;
    rig.hud.is_tracking = true;
    rig.run(0.1);
    EXPECT_EQ(g.frame_rate().applied(), 120) << "a swipe in the HUD";
    rig.hud.is_tracking = false;
    rig.run(0.1);
    EXPECT_EQ(g.frame_rate().applied(), 30) << "a touch ends and it rests again";
    g._start_game();
    // Starts the shot directly, so pieces move without an aim or a touch that could raise the rate
    // instead.
    g._start_shot(500.0, {0.0, -1.0}, 0.8);
    rig.run(0.1);
    EXPECT_EQ(g.frame_rate().applied(), 120) << "a shot runs";
}

TEST(FrameRate, RunningEffectsHold60UntilTheyEnd) {
    FakeDisplay d;
    // A real layer, since the recording one never reports itself active. It is declared before the
    // rig because the game keeps using it until the rig is gone.
    art::FxLayer fx;
    RigOptions o;
    o.display = &d;
    o.fx = &fx;
    Rig rig(o);
    Game& g = rig.g();
    g.start();
    rig.run(0.1);
    ASSERT_EQ(g.frame_rate().applied(), 30);
    fx.ring({100, 100}, {1, 1, 1, 1}, 10, 30, 0.45);
    fx.drop("ripple", {200, 200}, 20);
    rig.run(0.1);
    EXPECT_EQ(g.frame_rate().applied(), 60) << "effects run";
    // With the run before it this makes about one second, enough for both effects to end and the
    // cap to drop back.
    rig.run(0.9);
    EXPECT_FALSE(fx.active()) << "the game's frame aged them to their end";
    EXPECT_EQ(g.frame_rate().applied(), 30);
}

}  // namespace
}  // namespace game::testing
