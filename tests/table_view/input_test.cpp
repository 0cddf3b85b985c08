/*
 * Plays scripted touches through TableInput and checks what reaches a fake host: shots, messages,
 * buzzes, sounds, rings and banners. The fixture lays out a 540 x 1170 window and gives the input
 * that layout, then each event moves the host's clock forward before it is routed. Time passes
 * only when a test says so, which keeps filters, glides and message gaps repeatable. A typical
 * test slides or presses the striker, feeds moves, releases, and then reads the host's records and
 * the input's aim. The placement search, valid_x, is also tested on its own without any input.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fake_host.h"
#include "physics/aim/feel.h"
#include "physics/seats.h"
#include "table_view/placement.h"
#include "wire/hex_double.h"

namespace {

using namespace table_view;
using CarromEngine::Point;
using window::InputEvent;

// The input holds a reference to host, so host is declared first and outlives it. SetUp must fill
// host.s and the layout before any event is routed, since striker positions come from both.
struct Table : ::testing::Test {
    tv_test::FakeHost host;
    TableLayout lay;
    TableInput input{host};

    void SetUp() override {
        CarromEngine::MatchOptions o;
        o.size = "club4";
        host.s = CarromEngine::create(0, "classic", o);
        LayoutInput li;
        li.win = {540, 1170};  // half a pixel per point: dp 0.5
        lay = layout_table(li);
        input.set_layout({lay.xf, lay.slider_rect, lay.dp});
    }
    // The clock moves before the event is routed, so the input sees the event's own time. The
    // default 16 ms is about one frame at 60 per second.
    void ev(InputEvent::Kind k, render::Vec2 p, double dt_ms = 16) {
        host.now += dt_ms;
        InputEvent e;
        e.kind = k;
        e.pos = p;
        input.route(e);
    }
    render::Vec2 striker_screen() const {
        const Point st = input.striker_xy();
        return lay.xf.bp(st.x, st.y);
    }
    // The expected striker place for a finger at screen x. The finger's fraction of the way
    // between the two ends of the playable baseline is clamped to 0..1, scaled back to board units
    // and passed through play_x, as a half-way finger gives the middle of the range.
    double slider_sx(double px) const {
        const double a = lay.xf.bx(CarromEngine::PLAY_X0), b = lay.xf.bx(CarromEngine::PLAY_X1);
        const double f = std::clamp((px - a) / (b - a), 0.0, 1.0);
        return CarromEngine::play_x(CarromEngine::PLAY_X0 +
                                    f * (CarromEngine::PLAY_X1 - CarromEngine::PLAY_X0));
    }
};

// Slides the striker, pulls and releases, then derives the whole shot again from the same finger
// points and compares the two.
TEST_F(Table, ScriptedSessionShootsExactlyTheDerivedInputs) {
    const float rail_y = lay.slider_rect.pos.y + 40;
    ev(InputEvent::TOUCH_DOWN, {500, rail_y});
    for (float x = 500; x <= 620; x += 30) ev(InputEvent::TOUCH_MOVE, {x, rail_y});
    ev(InputEvent::TOUCH_UP, {620, rail_y});
    ASSERT_DOUBLE_EQ(input.aim.sx, slider_sx(620));
    EXPECT_FALSE(input.place_bad);

    // Press on the striker, then pull down and to the left; every finger sample in dp is fed to a
    // reference filter so the expected inputs follow from the same points.
    const render::Vec2 c = striker_screen();
    Aim ref;
    const double dp = lay.dp;
    ev(InputEvent::TOUCH_DOWN, c);
    std::vector<render::Vec2> path;
    for (int i = 1; i <= 14; ++i) path.push_back({c.x - 4.0f * i, c.y + 9.0f * i});
    bool started = false;
    for (render::Vec2 p : path) {
        ev(InputEvent::TOUCH_MOVE, p);
        // Samples closer to the press than PULL_DP do not start a pull, so the reference filter
        // must skip them too. It is reset on the first sample that is far enough and takes that
        // sample as its first. Each step here is about 9.85 points, or 4.92 dp at 0.5 dp per
        // point.
        if (!started && (p - c).length() * dp < PULL_DP) continue;
        if (!started) ref.reset();
        started = true;
        ref.update(p.x * dp, p.y * dp, host.now);
    }
    // The release comes 8 ms after the last move at the same point. The reference settles at that
    // same time, because a different time could give a different filtered finger.
    ev(InputEvent::TOUCH_UP, path.back(), 8);
    ref.settle(host.now);

    ASSERT_EQ(host.shots.size(), 1u);
    const ShotInput& shot = host.shots[0];
    const Point S = CarromEngine::striker_at(0, slider_sx(620), host.s);
    const double k = lay.xf.k;
    // Takes the filtered finger from dp back to points, then removes the layout's origin and scale
    // and the frame, which leaves board units like those of S.
    const double ax = (ref.ax / dp - lay.xf.origin.x) / k - FRAME,
                 ay = (ref.ay / dp - lay.xf.origin.y) / k - FRAME;
    const double l = std::sqrt((S.x - ax) * (S.x - ax) + (S.y - ay) * (S.y - ay));
    // Pull length at which power begins, 56.16 board units; power is full at 232. Half-way between
    // them, at 144.08, the formula below gives 0.5 to the power 2/3, about 0.63.
    const double d = 1.6 * 35.1;
    // These compare doubles exactly, not within a tolerance, so a reordered but equal formula on
    // either side can fail here in the last bit.
    EXPECT_EQ(shot.x, slider_sx(620));
    EXPECT_EQ(shot.aim.x, (S.x - ax) / l);
    EXPECT_EQ(shot.aim.y, (S.y - ay) / l);
    EXPECT_EQ(shot.power, std::pow(std::min(1.0, (l - d) / (232.0 - d)), 2.0 / 3.0));
    EXPECT_GT(shot.power, SHOT_MIN);
    EXPECT_LT(shot.aim.y, 0) << "pulled down, shot up the board";
    EXPECT_GT(shot.aim.x, 0) << "pulled left, shot right";
    EXPECT_FALSE(shot.precise);
    EXPECT_EQ(host.coached, 1);
    EXPECT_TRUE(host.sent.empty()) << "offline, no messages";
}

// Covers the slider's whole path: clamping at both ends, a release on a blocked place that glides
// to the nearest legal one, and a cancel that skips the glide.
TEST_F(Table, SliderClampsAndAReleaseOnACoinGlidesToTheLegalPlace) {
    const float y = lay.slider_rect.pos.y + 10;
    ev(InputEvent::TOUCH_DOWN, {lay.slider_rect.pos.x + 1, y});
    ev(InputEvent::TOUCH_MOVE, {-50, y});
    EXPECT_DOUBLE_EQ(input.aim.sx, CarromEngine::PLAY_X0);
    ev(InputEvent::TOUCH_MOVE, {5000, y});
    EXPECT_DOUBLE_EQ(input.aim.sx, CarromEngine::PLAY_X1);

    // A coin on the baseline at 500: the middle is blocked.
    host.s.coins[1].x = 500;
    // The coin is moved straight in the match state, so the input learns of it at the next move,
    // not from a message.
    host.s.coins[1].y = CarromEngine::BASE_Y;
    const float mid = float(lay.xf.bx(500));
    ev(InputEvent::TOUCH_MOVE, {mid, y});
    ASSERT_TRUE(input.place_bad);
    const double target = valid_x(host.s, 0, input.aim.sx);
    EXPECT_DOUBLE_EQ(input.placement_target, target);
    ev(InputEvent::TOUCH_UP, {mid, y});
    ASSERT_TRUE(input.snap());
    const double from = input.aim.sx;
    // 0.875 is 1 - 0.5 cubed, an ease-out at half its time, so the whole glide takes 0.24 s. The
    // later step of 0.2 brings the total to 0.32 s and finishes it.
    input.step(0.12);
    EXPECT_NEAR(input.aim.sx, from + (target - from) * 0.875, 1e-9) << "half-way in time, 7/8 of the way";
    ev(InputEvent::TOUCH_DOWN, striker_screen());
    EXPECT_EQ(input.drag(), TableInput::Drag::NONE) << "presses wait for the glide";
    ev(InputEvent::TOUCH_UP, striker_screen());
    input.step(0.2);
    EXPECT_FALSE(input.snap());
    EXPECT_DOUBLE_EQ(input.aim.sx, target);

    // A cancel puts the striker on the legal place at once.
    ev(InputEvent::TOUCH_DOWN, {mid, y});
    ASSERT_TRUE(input.place_bad);
    input.cancel_touch();
    EXPECT_DOUBLE_EQ(input.aim.sx, target);
    EXPECT_FALSE(input.snap());
}

TEST(ValidX, NearestClearPlace) {
    CarromEngine::MatchOptions o;
    o.size = "club4";
    CarromEngine::MatchState s = CarromEngine::create(0, "classic", o);
    // The centre distance at which striker and coin just touch, 62.1. A coin at 420 therefore
    // blocks 357.9 to 482.1, and the results below sit at those two edges. The tolerance of 1e-5
    // leaves room for a small gap beyond contact.
    const double r = 35.1 + 27.0;
    EXPECT_DOUBLE_EQ(valid_x(s, 0, 400), 400) << "a free place stays";
    EXPECT_DOUBLE_EQ(valid_x(s, 0, 10), CarromEngine::PLAY_X0) << "clamped to the playable baseline";

    s.coins[1].x = 420;
    s.coins[1].y = CarromEngine::BASE_Y;
    EXPECT_NEAR(valid_x(s, 0, 430), 420 + r, 1e-5) << "the nearer side";
    EXPECT_NEAR(valid_x(s, 0, 410), 420 - r, 1e-5);
    EXPECT_NEAR(valid_x(s, 0, 420), 420 - r, 1e-5) << "a tie takes the smaller place";

    // Seat 1 plays from the top: the same coin mirrored there blocks it the same way.
    CarromEngine::MatchState t = s;
    // Seat 1 gives its place in its own baseline coordinates, so the expected answer is again 420
    // + r although the coin now lies across the board.
    const Point top = CarromEngine::turn_q({420, CarromEngine::BASE_Y}, 2);
    t.coins[1].x = top.x;
    t.coins[1].y = top.y;
    EXPECT_NEAR(valid_x(t, 1, 430), 420 + r, 1e-5);

    // Coins 40 apart leave no room, as the striker needs 124.2 between two centres. With no legal
    // place to offer, valid_x hands the wish back unchanged, so its result alone does not prove
    // that a place is clear.
    for (int i = 1; i < 19; ++i) {  // coins all along the baseline: nothing is legal
        s.coins[i].x = CarromEngine::PLAY_X0 + (i - 1) * 40.0;
        s.coins[i].y = CarromEngine::BASE_Y;
    }
    EXPECT_DOUBLE_EQ(valid_x(s, 0, 500), 500);
}

// What a touch does is settled at the press: one that lands away from the striker stays without a
// gesture even when the finger later moves over it.
TEST_F(Table, PressesThatStartNoGesture) {
    const render::Vec2 c = striker_screen();
    ev(InputEvent::TOUCH_DOWN, {c.x + 300, c.y - 300});
    EXPECT_EQ(host.rings, 1) << "a ring shows where to touch";
    ev(InputEvent::TOUCH_MOVE, c);
    ev(InputEvent::TOUCH_MOVE, {c.x, c.y + 100});
    EXPECT_EQ(input.drag(), TableInput::Drag::NONE);
    ev(InputEvent::TOUCH_UP, {c.x, c.y + 100});

    // A blocked host refuses a press that would otherwise start a pull, right on the striker.
    host.is_blocked = true;
    ev(InputEvent::TOUCH_DOWN, c);
    EXPECT_EQ(input.drag(), TableInput::Drag::NONE) << "the account plays elsewhere";
    ev(InputEvent::TOUCH_UP, c);
    EXPECT_TRUE(host.shots.empty());
}

TEST_F(Table, PullsThatEndWithoutAShot) {
    const render::Vec2 c = striker_screen();
    // Twelve moves of 12 points each end 144 points below the striker. A failed ASSERT inside a
    // lambda leaves only the lambda, so the test itself would carry on.
    auto pull = [&] {
        ev(InputEvent::TOUCH_DOWN, c);
        for (int i = 1; i <= 12; ++i) ev(InputEvent::TOUCH_MOVE, {c.x, c.y + 12.0f * i});
        ASSERT_TRUE(input.aim.aiming);
    };
    // A second press while one finger pulls is not seen.
    pull();
    ev(InputEvent::TOUCH_DOWN, {10, 10});
    EXPECT_EQ(input.drag(), TableInput::Drag::PULL);
    // A release that the HUD takes cancels the pull.
    host.hud_eats = true;
    ev(InputEvent::TOUCH_UP, {c.x, c.y + 144});
    host.hud_eats = false;
    EXPECT_TRUE(host.shots.empty());
    EXPECT_FALSE(input.aim.aiming);
    EXPECT_EQ(input.aim.pull_l, 0);

    // A coin moved under the striker meanwhile: the place check stops the shot.
    pull();
    // The coin is moved once the pull is under way, so the press still found a legal place. At 10
    // units from the striker's centre it is far inside the 62.1 needed, and the check at release
    // has to catch it.
    host.s.coins[2].x = input.striker_xy().x + 10;
    host.s.coins[2].y = input.striker_xy().y;
    ev(InputEvent::TOUCH_UP, {c.x, c.y + 144});
    EXPECT_TRUE(host.shots.empty());
    ASSERT_EQ(host.banners.size(), 1u);
    EXPECT_EQ(host.banners[0], "Move the striker");
    EXPECT_FALSE(input.aim.aiming);
}

TEST_F(Table, LiveTableMessages) {
    host.is_live = true;
    const render::Vec2 c = striker_screen();
    ev(InputEvent::TOUCH_DOWN, c);
    // With samples every 20 ms and a gap of 50 ms, the third sample after a message is the first
    // that may send again, 60 ms later.
    for (int i = 1; i <= 10; ++i) ev(InputEvent::TOUCH_MOVE, {c.x, c.y + 14.0f * i}, 20);
    // 200 ms of samples 20 ms apart: one message per 50 ms at most.
    ASSERT_FALSE(host.sent.empty());
    EXPECT_LE(host.sent.size(), 5u);
    const auto& last = host.sent.back();
    EXPECT_EQ(last["t"], "aim");
    EXPECT_EQ(last["st"], 1);
    EXPECT_EQ(last["x"], wire::hx(input.aim.sx));

    // The cancel must add exactly one message, with zero power and state 0, so that the other side
    // stops showing the aim.
    const size_t before = host.sent.size();
    host.now += 1;  // well inside the 50 ms gap: a cancel still tells at once
    input.cancel_touch();
    ASSERT_EQ(host.sent.size(), before + 1);
    EXPECT_EQ(host.sent.back()["p"], wire::hx(0.0));
    EXPECT_EQ(host.sent.back()["st"], 0);

    // In the turn's last 150 ms nothing is shot or sent.
    ev(InputEvent::TOUCH_DOWN, c);
    for (int i = 1; i <= 10; ++i) ev(InputEvent::TOUCH_MOVE, {c.x, c.y + 14.0f * i}, 20);
    // The time left drops only after the pull is built, so it is the release that is refused and
    // not the press. 149 is just inside the 150 ms limit.
    host.left_ms = 149;
    ev(InputEvent::TOUCH_UP, {c.x, c.y + 140});
    EXPECT_TRUE(host.shots.empty());
    for (const auto& m : host.sent) EXPECT_NE(m["t"], "shoot");

    host.left_ms = 5000;
    ev(InputEvent::TOUCH_DOWN, c);
    for (int i = 1; i <= 10; ++i) ev(InputEvent::TOUCH_MOVE, {c.x, c.y + 14.0f * i}, 20);
    ev(InputEvent::TOUCH_UP, {c.x, c.y + 140});
    ASSERT_EQ(host.shots.size(), 1u);
    const auto& shoot = host.sent.back();
    // The numbers are compared as wire::hx text against the shot that the host received, so the
    // message and the local shot must carry the same doubles.
    EXPECT_EQ(shoot["t"], "shoot");
    EXPECT_EQ(shoot["n"], host.s.n);
    EXPECT_EQ(shoot["ax"], wire::hx(host.shots[0].aim.x));
    EXPECT_EQ(shoot["p"], wire::hx(host.shots[0].power));
    EXPECT_EQ(shoot["precise"], false);
}

// Goes through a precise shot in order: pull to full power, hold until the second stage opens,
// swing to fine-tune, release.
TEST_F(Table, PrecisionStageDetentsAndFullPowerTap) {
    const render::Vec2 c = striker_screen();
    ev(InputEvent::TOUCH_DOWN, c);
    for (int i = 1; i <= 20; ++i) ev(InputEvent::TOUCH_MOVE, {c.x, c.y + 20.0f * i});
    ASSERT_DOUBLE_EQ(input.aim.power, 1.0);
    EXPECT_EQ(std::count(host.buzzes.begin(), host.buzzes.end(), 10), 1) << "one tap on reaching full power";
    // Hold still until the stage opens.
    bool opened = false;
    // Holding sends no events, so the clock and step() must advance together by hand. step()
    // returns true when the stage opens; the cap of 200 rounds, 3.2 s, stops the loop if it never
    // does.
    for (int i = 0; i < 200 && !opened; ++i) {
        host.now += 16;
        opened = input.step(0.016);
    }
    ASSERT_TRUE(opened);
    ASSERT_EQ(input.aimer.stage, 2);
    // Drops the buzzes of the pull, so that the count below holds just those of the swing.
    host.buzzes.clear();
    // Swing the finger sideways: the aim turns and each whole degree clicks.
    const render::Vec2 end{c.x, c.y + 400};
    for (int i = 1; i <= 40; ++i) ev(InputEvent::TOUCH_MOVE, {end.x + 6.0f * i, end.y});
    const int taps = int(std::count(host.buzzes.begin(), host.buzzes.end(), 3));
    EXPECT_GT(taps, 0);
    // focus_deg is signed by the direction of the turn, hence abs. The swing goes one way in 40
    // small moves, so the clicks can be compared with the final angle.
    EXPECT_EQ(taps, std::abs(input.focus_deg)) << "one detent per whole degree turned";
    ev(InputEvent::TOUCH_UP, {end.x + 240, end.y});
    ASSERT_EQ(host.shots.size(), 1u);
    EXPECT_TRUE(host.shots[0].precise);
    EXPECT_EQ(host.sounds.back(), "unfocus");
}

}  // namespace
