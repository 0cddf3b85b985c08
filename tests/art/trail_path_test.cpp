/*
 * Checks the steps that turn recorded wake points into something drawable. _true_path restores the
 * corners that sampling missed and fills in lengths, _smooth resamples the path and rounds its
 * corners by age, _pinch narrows the ribbon, and _emit places particles along the path. The later
 * steps take the output of _true_path, so the tests run them in that order. Most wakes are built
 * from straight legs, which lets distances be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "art/trails.h"
#include "commands.h"

namespace {

using art::Vec2;
using Trails::WakePoint;

// A wake along the given corners, a point every `step` points, one point per 1/240 s, strength 1.
std::vector<WakePoint> wake_along(std::vector<Vec2> corners, double step, double t0 = 0) {
    std::vector<WakePoint> out;
    double arc = 0, seq = 1;
    out.push_back({t0, corners[0], false, seq, 0.0, 1.0});
    for (std::size_t c = 1; c < corners.size(); ++c) {
        const Vec2 a = corners[c - 1], b = corners[c];
        const double l = (b - a).length();
        // The leg is cut into a whole number of equal pieces, so it ends exactly on its corner and
        // the real spacing may differ from step: 20 points at step 6 become 3 pieces of 6.67.
        // Counting from k = 1 keeps a shared corner from being added twice.
        const int n = std::max(1, int(std::lround(l / step)));
        for (int k = 1; k <= n; ++k) {
            const Vec2 p = a + (b - a) * float(double(k) / n);
            arc += (p - out.back().p).length();
            seq += 1;
            out.push_back({t0 + seq / 240, p, false, seq, arc, 1.0});
        }
    }
    return out;
}

TEST(TrailSpec, TheTableAndItsDefaults) {
    EXPECT_DOUBLE_EQ(Trails::life("bubbles"), 0.9);
    EXPECT_DOUBLE_EQ(Trails::life("no-such-trail"), 0.32);
    EXPECT_DOUBLE_EQ(Trails::streak_w("shadow"), 0.0);
    EXPECT_DOUBLE_EQ(Trails::streak_w("phoenixfire"), 2.1);
    EXPECT_TRUE(Trails::known("shadow"));
    EXPECT_FALSE(Trails::known("../shadow"));
}

// The incoming line y = x / 2 and the outgoing line through (22, 13) and (12, 18) cross at (24,
// 12), a place no sample recorded. The new point goes in at index 3, between samples 3 and 4, and
// its time and sequence number must lie between theirs so that the path stays in order.
TEST(TruePath, ABounceGetsOneCornerWhereTheLegsMeet) {
    // In along (2, 1) to a wall at x = 24, out along (-2, 1): two samples either side of the bounce.
    const std::vector<WakePoint> pts = {{0.00, {0, 0}, false, 1, {}, {}},
                                        {0.01, {10, 5}, false, 2, {}, {}},
                                        {0.02, {20, 10}, false, 3, {}, {}},
                                        {0.03, {22, 13}, false, 4, {}, {}},
                                        {0.04, {12, 18}, false, 5, {}, {}}};
    const auto path = Trails::_true_path(pts);
    ASSERT_EQ(path.size(), 6u);
    int corners = 0;
    for (const WakePoint& p : path) corners += p.corner;
    EXPECT_EQ(corners, 1);
    const WakePoint& c = path[3];
    ASSERT_TRUE(c.corner);
    EXPECT_NEAR(c.p.x, 24, 1e-4);
    EXPECT_NEAR(c.p.y, 12, 1e-4);
    EXPECT_GT(c.t, 0.02);
    EXPECT_LT(c.t, 0.03);
    EXPECT_GT(c.seq, 3);
    EXPECT_LT(c.seq, 4);
    // Lengths run on along the points where the wake had none.
    EXPECT_NEAR(*path[1].arc, std::hypot(10, 5), 1e-4);
}

TEST(TruePath, ALoneGentleTurnBecomesACornerInPlace) {
    const double a = 10 * art::PI / 180;
    std::vector<WakePoint> pts;
    // The last two fields, length and strength, are left empty.
    for (int i = 0; i <= 5; ++i) pts.push_back({i * 0.01, {float(10 * i), 0}, false, double(i), {}, {}});
    for (int i = 1; i <= 5; ++i)
        pts.push_back({(5 + i) * 0.01,
                       {float(50 + 10 * i * std::cos(a)), float(10 * i * std::sin(a))},
                       false,
                       double(5 + i),
                       {},
                       {}});
    const auto path = Trails::_true_path(pts);
    // The bend already lies on a sample, (50, 0) at index 5, so that sample is marked and no point
    // is added or moved.
    ASSERT_EQ(path.size(), pts.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        EXPECT_EQ(path[i].corner, i == 5) << i;
        EXPECT_EQ(path[i].p, pts[i].p);
    }
}

TEST(Smooth, SamplesAreEvenlySpacedByTheStrikersSize) {
    struct Case {
        const char* name;
        double w0, length, spacing;
    };
    // The spacing is 0.55 of the size: 11 for a size of 20. For a size of 4 that would be 2.2, and
    // 4 is used instead. Over 3000 points 11 would take about 273 steps, and the spacing grows to
    // 25, which takes 120.
    for (const Case& k :
         {Case{"w0 20", 20, 300, 11}, Case{"long wake", 20, 3000, 25}, Case{"w0 4", 4, 300, 4}}) {
        const auto path = Trails::_true_path(wake_along({{0, 0}, {float(k.length), 0}}, 3));
        const Trails::Smooth seg = Trails::_smooth(path, k.w0, 0, 1);
        ASSERT_GT(seg.size(), 10u) << k.name;
        // One pass of corner cutting halves the spacing in the middle.
        for (std::size_t i = seg.size() / 4; i < seg.size() * 3 / 4; ++i)
            EXPECT_NEAR(seg[i].p.x - seg[i - 1].p.x, k.spacing / 2, 1e-2) << k.name << " at " << i;
    }
}

// How far back along the incoming leg (y = 0) the rounding of the corner at (200, 0) reaches.
double rounded_over(const Trails::Smooth& seg) {
    double reach = 0;
    // Points within 0.01 of y = 0 are still on the straight leg. The limit y < 20 leaves out the
    // third leg of the last case, which comes back at y = 50 with x below 200.
    for (const auto& p : seg)
        if (p.p.x < 200 && std::abs(p.p.y) > 0.01 && p.p.y < 20) reach = std::max(reach, 200.0 - p.p.x);
    return reach;
}

TEST(Smooth, CornersAreRoundedWiderAsTheyAge) {
    const double w0 = 20, sp = 11, life = 0.5;
    struct Case {
        const char* name;
        std::vector<Vec2> corners;
        double age;
        double half;  // the rounding's half-length
    };
    // Fresh, the rounding reaches 1.9 * 20 = 38 back from the corner; at full age it is 1.8 times
    // that, 68.4. In the last case the next corner is 50 away, so the reach stops at half the leg,
    // 25, and two neighbouring roundings cannot overlap.
    const Case cases[] = {
        {"fresh 90 degrees", {{0, 0}, {200, 0}, {200, 200}}, 0, 38},
        {"aged 90 degrees", {{0, 0}, {200, 0}, {200, 200}}, 1, 68.4},
        {"next corner 50 away", {{0, 0}, {200, 0}, {200, 50}, {0, 50}}, 1, 25},
    };
    for (const Case& k : cases) {
        auto path = Trails::_true_path(wake_along(k.corners, 10));
        // One common time gives the whole path the same age, so that k.age * life sets it
        // directly.
        for (auto& p : path) p.t = 0;
        const Trails::Smooth seg = Trails::_smooth(path, w0, k.age * life, life);
        EXPECT_NEAR(rounded_over(seg), k.half, sp) << k.name;
        for (const auto& p : seg) EXPECT_TRUE(std::isfinite(p.p.x) && std::isfinite(p.p.y)) << k.name;
    }
}

TEST(Smooth, RibbonsNarrowInTightBendsAndSlowStretches) {
    struct Case {
        double radius, strength, want;
    };
    // A tight bend and a weak stretch narrow the ribbon independently and their factors multiply:
    // radius 5 gives 0.6, strength 0 gives 0.35, and together 20 * 0.6 * 0.35 = 4.2.
    for (const Case& k :
         {Case{5, 1, 12}, Case{15, 1, 16.5}, Case{10000, 1, 20}, Case{10000, 0, 7}, Case{5, 0, 4.2}}) {
        const Trails::Smooth seg = {{0, {0, 0}, 0, k.radius, k.strength}};
        EXPECT_NEAR(Trails::_pinch(seg, 0, 20), k.want, 1e-9) << k.radius << " " << k.strength;
    }
}

TEST(Emit, AParticleKeepsItsKeyAndPlaceWhileItsPointLives) {
    std::vector<WakePoint> wake = wake_along({{0, 0}, {300, 0}, {300, 300}}, 6);
    for (auto& p : wake) p.strength = 0.5 + 0.5 * std::sin(p.seq);
    auto frame = [&](std::size_t from, std::size_t to, Vec2 head) {
        std::vector<WakePoint> pts(wake.begin() + long(from), wake.begin() + long(to));
        // Imitates a live head that runs ahead of the last recorded point. The half step in
        // sequence sorts it before the next real point, and its length grows with its position to
        // keep the two consistent.
        WakePoint h = pts.back();
        h.p = h.p + head;
        h.seq += 0.5;
        h.arc = *h.arc + head.length();
        pts.push_back(h);
        std::map<std::int64_t, Vec2> keys;
        for (const auto& e : Trails::_emit(Trails::_true_path(pts), 8)) keys[e.id] = e.p;
        return keys;
    };
    const auto one = frame(0, 60, {2, 1});
    const auto two = frame(5, 70, {0, 3});  // older points expired, the head moved on
    int shared = 0;
    for (const auto& [key, p] : two) {
        const auto it = one.find(key);
        if (it == one.end()) continue;
        ++shared;
        EXPECT_EQ(it->second, p) << key;
    }
    // Without this the loop would also pass if the two frames had no key in common.
    EXPECT_GT(shared, 20);
    EXPECT_LT(one.size(), 60u * 6 / 8 + 10);  // a weak stretch emits fewer
}

TEST(Emit, TheCapKeepsTheParticlesNearestTheHead) {
    const auto path = Trails::_true_path(wake_along({{0, 0}, {1000, 0}}, 10));
    const auto emitted = Trails::_emit(path, 2);
    // Length 1000 at a spacing of 2 offers about 500 places, more than the cap lets through. The
    // head is at 1000, so the kept particles must fill the last 2 * MAX_EMIT points and the oldest
    // ones are dropped.
    ASSERT_EQ(emitted.size(), Trails::MAX_EMIT);
    double lo = 1e9, hi = 0;
    for (const auto& e : emitted) lo = std::min(lo, e.s), hi = std::max(hi, e.s);
    EXPECT_GT(hi, 995);
    EXPECT_GE(lo, 1000 - 2.0 * Trails::MAX_EMIT - 1e-6);
}

TEST(Emit, AWakeWhoseLengthsSayItHasNotMovedStaysFinite) {
    // The points are 20 apart but both claim length 0, so placing something by its share of the
    // length would divide by zero.
    const std::vector<WakePoint> pts = {{0, {5, 5}, false, 1, 0.0, 1.0}, {0.1, {25, 5}, false, 2, 0.0, 1.0}};
    const auto path = Trails::_true_path(pts);
    const auto seg = Trails::_smooth(path, 10, 0.1, 0.5);
    const auto on = Trails::_emit_on(path, seg, 5);
    ASSERT_FALSE(on.empty());
    for (const auto& e : on) EXPECT_TRUE(std::isfinite(e.p.x) && std::isfinite(e.p.y));
    render::CanvasItem ci;
    Trails::draw(ci, "flame", pts, 0.1, 10);
    EXPECT_TRUE(art_testing::all_finite(ci));
}

}  // namespace
