// The guide's levels and its cases: lines through coins, ghosts, reach, fouls, rails, ties,
// touching coins, drops, banks, the head-on split, faint glances and resting over a pocket.
#include "physics/aim/guide.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "board.h"

namespace guidetest {
namespace {

using Guide::GuideOutput;
using Guide::GuideSegment;
using Guide::Help;
using Guide::SegKind;

// Each component of a unit vector along the diagonal, so 100 * K on both axes is a move of exactly
// 100 units.
const double K = 1.0 / std::sqrt(2.0);
const double BASE = BASE_Y;

void expect_at(Point got, Point want, const char* what, const char* name) {
    EXPECT_NEAR(got.x, want.x, 1e-6) << what << ": " << name;
    EXPECT_NEAR(got.y, want.y, 1e-6) << what << ": " << name;
}

double seg_length(const GuideSegment& g) {
    return std::hypot(g.b.x - g.a.x, g.b.y - g.a.y);
}

// The pointer refers into `out.segs`, so the output must outlive it: keep the build result in a
// named variable. Null means no segment of that kind was drawn.
const GuideSegment* first_of(const GuideOutput& out, SegKind kind) {
    for (const GuideSegment& g : out.segs) {
        if (g.kind == kind) return &g;
    }
    return nullptr;
}

// Coin 4 on the diagonal to pocket 0, struck head-on toward it, with optionally a neighbour `gap`
// from it across the path.
MatchState diagonal(std::optional<double> gap = std::nullopt) {
    if (!gap) return board({{4, 150.0, 150.0}});
    // The offset (K, -K) is at right angles to the shot. With a gap of 55.4 the neighbour is also
    // within the 62.1 contact distance of the striker's line, but coin 4 is met first: the striker
    // touches it 62.1 before its centre, and would touch the neighbour only about 28 before that
    // point.
    return board({{4, 150.0, 150.0}, {5, 150.0 + *gap * K, 150.0 - *gap * K}});
}
// This start is 100 units from coin 4, near (220.71, 220.71). Contact comes 62.1 from the coin, at
// 150 + 62.1 * K = 193.911 on both axes, which is the ghost the diagonal cases expect.
const Point DIAG_FROM{150.0 + 100.0 * K, 150.0 + 100.0 * K};
const Point TO_POCKET0{-K, -K};

// One row of the table below. `aim` is a unit vector, and `kinds` and `ghosts` are compared in
// order and in full. In `foul`, -1 differs from nullopt: the line carries a verdict, and the
// verdict is that no pocket takes the striker. `more` may be null when the shared checks are
// enough.
struct Case {
    const char* name;
    MatchState s;
    Point from;
    Point aim;
    double power;
    Help help;
    double rs;  // 0: the state's
    std::vector<SegKind> kinds;
    std::vector<Point> ghosts;
    std::optional<int> foul;  // on the striker's line; nullopt: absent
    std::optional<Point> rail;
    std::function<void(const GuideOutput&, const char*)> more;
};

TEST(GuideCases, LinesGhostsFoulsAndRails) {
    const MatchState empty = board({});
    const MatchState one_up = board({{4, 500.0, 500.0}});
    const double rail_x = W - CLUB4.RS;
    // The rows with radius 33 make ties exact. From (700, 300) along the diagonal, the right and
    // top rails are both 267 away on their axis. A coin at (967, 560) is touched at x = 967, just
    // where the rail stops the striker, so the rail wins; moved to x = 966 it is met one unit
    // sooner and is struck.
    const Case cases[] = {
        {"basic runs through a coin to its reach",
         one_up,
         {500.0, BASE},
         {0.0, -1.0},
         1.0,
         Help::BASIC,
         0.0,
         {SegKind::STRIKER},
         {},
         std::nullopt,
         std::nullopt,
         [](const GuideOutput& o, const char* n) {
             // 470 is the full-power reach for plain gear with no tip. Running out of reach is not
             // a firm end, and the coin in the way does not shorten the line at this level.
             expect_at(o.segs[0].b, {500.0, BASE - 470.0}, "end", n);
             EXPECT_FALSE(o.segs[0].firm) << n;
         }},
        {"basic stops at the rail when that is nearer",
         empty,
         {500.0, 500.0},
         {1.0, 0.0},
         1.0,
         Help::BASIC,
         0.0,
         {SegKind::STRIKER},
         {},
         std::nullopt,
         std::nullopt,
         [&](const GuideOutput& o, const char* n) {
             // The rail is 464.9 away and the reach is 470, so the rail wins by only about 5
             // units. A change to the reach formula could flip this case.
             expect_at(o.segs[0].b, {rail_x, 500.0}, "end", n);
         }},
        {"contact adds the ghost at the coin",
         one_up,
         {500.0, BASE},
         {0.0, -1.0},
         1.0,
         Help::CONTACT,
         0.0,
         {SegKind::STRIKER},
         {{500.0, 500.0 + CLUB4.R + CLUB4.RS}},
         std::nullopt,
         std::nullopt,
         [](const GuideOutput& o, const char* n) {
             // The ghost marks the contact but does not cut the line, which still runs its full
             // 470.
             expect_at(o.segs[0].b, {500.0, BASE - 470.0}, "end", n);
         }},
        {"guided with nothing within reach",
         empty,
         {500.0, BASE},
         {0.0, -1.0},
         0.3,
         Help::GUIDED,
         0.0,
         {SegKind::STRIKER},
         {},
         -1,
         std::nullopt,
         [&](const GuideOutput& o, const char* n) {
             // With no rail or coin to end it, the striker's line carries the foul verdict itself,
             // here -1. When a rail is hit, as in the side rail case, that verdict sits on the
             // bounce segment instead.
             EXPECT_NEAR(seg_length(o.segs[0]), Feel::reach(TABLE, 0.3).striker, 1e-9) << n;
             EXPECT_FALSE(o.segs[0].firm) << n;
         }},
        {"guided short of the rail, rolling into a pocket",
         empty,
         {300.0, 300.0},
         TO_POCKET0,
         0.3,
         Help::GUIDED,
         0.0,
         {SegKind::STRIKER},
         {},
         0,
         std::nullopt,
         nullptr},
        {"the striker falls on its way to the rail",
         empty,
         {200.0, 200.0},
         TO_POCKET0,
         0.5,
         Help::GUIDED,
         0.0,
         {SegKind::STRIKER},
         {},
         0,
         std::nullopt,
         [](const GuideOutput& o, const char* n) {
             // The corner stop is 164.9 * sqrt(2), about 233.2 away, just inside the 242.2 reach
             // at power 0.5. The line therefore ends firmly there, and the foul names pocket 0.
             expect_at(o.segs[0].b, {CLUB4.RS, CLUB4.RS}, "end", n);
             EXPECT_TRUE(o.segs[0].firm) << n;
         }},
        {"a side rail gives its normal and a bounce",
         empty,
         {500.0, 500.0},
         {1.0, 0.0},
         1.0,
         Help::GUIDED,
         0.0,
         {SegKind::STRIKER, SegKind::BOUNCE},
         {{rail_x, 500.0}},
         std::nullopt,
         Point{1.0, 0.0},
         [](const GuideOutput& o, const char* n) {
             // The rail's normal points off the board, along +x, while the bounce runs back along
             // -x. The hit is square, so y must stay exactly equal.
             const GuideSegment& b = o.segs[1];
             EXPECT_TRUE(b.dotted) << n;
             EXPECT_EQ(b.foul, -1) << n;
             EXPECT_LT(b.b.x, b.a.x) << n;
             EXPECT_EQ(b.b.y, b.a.y) << n;
         }},
        {"two rails at once give the top rail",
         empty,
         {700.0, 300.0},
         {K, -K},
         1.0,
         Help::GUIDED,
         33.0,
         {SegKind::STRIKER, SegKind::BOUNCE},
         {{967.0, 33.0}},
         std::nullopt,
         Point{0.0, -1.0},
         nullptr},
        {"a coin and a rail at the same distance give the rail",
         board({{4, 967.0, 560.0}}),
         {500.0, 500.0},
         {1.0, 0.0},
         1.0,
         Help::GUIDED,
         33.0,
         {SegKind::STRIKER, SegKind::BOUNCE},
         {{967.0, 500.0}},
         std::nullopt,
         Point{1.0, 0.0},
         nullptr},
        {"a coin just nearer than the rail is struck",
         board({{4, 966.0, 560.0}}),
         {500.0, 500.0},
         {1.0, 0.0},
         1.0,
         Help::GUIDED,
         33.0,
         {SegKind::STRIKER, SegKind::COIN, SegKind::GLANCE},
         {{966.0, 500.0}},
         std::nullopt,
         std::nullopt,
         nullptr},
        {"of two coins at the same distance the earlier in the list is struck",
         board({{4, 520.0, 400.0}, {5, 480.0, 400.0}}),
         {500.0, 700.0},
         {0.0, -1.0},
         1.0,
         Help::GUIDED,
         0.0,
         {SegKind::STRIKER, SegKind::COIN, SegKind::GLANCE},
         {{500.0, 400.0 + std::sqrt(62.1 * 62.1 - 400.0)}},
         std::nullopt,
         std::nullopt,
         [](const GuideOutput& o, const char* n) {
             // Both coins sit 20 to the side of the path and would be touched at the same y, about
             // 458.8. The ghost cannot tell them apart, so the start of the coin's line shows
             // which one was chosen.
             expect_at(o.segs[1].a, {520.0, 400.0}, "struck coin", n);
         }},
        {"a coin headed into a pocket glows and stops at its centre",
         diagonal(),
         DIAG_FROM,
         TO_POCKET0,
         0.2,
         Help::GUIDED,
         0.0,
         {SegKind::STRIKER, SegKind::COIN, SegKind::GLANCE},
         {{193.911, 193.911}},
         std::nullopt,
         std::nullopt,
         [](const GuideOutput& o, const char* n) {
             const GuideSegment& c = o.segs[1];
             EXPECT_TRUE(c.glow) << n;
             EXPECT_FALSE(c.dotted) << n;
             EXPECT_EQ(c.pocket, 0) << n;
             expect_at(c.a, {150.0, 150.0}, "coin start", n);
             expect_at(c.b, {CLUB4.PR, CLUB4.PR}, "coin end", n);
             EXPECT_TRUE(o.segs[0].firm) << n;
             EXPECT_TRUE(o.segs[2].dotted) << n;
         }},
        {"a coin within 2R + 1.5 of another is unsure",
         diagonal(55.4),
         DIAG_FROM,
         TO_POCKET0,
         0.2,
         Help::GUIDED,
         0.0,
         {SegKind::STRIKER, SegKind::COIN, SegKind::GLANCE},
         {{193.911, 193.911}},
         std::nullopt,
         std::nullopt,
         [](const GuideOutput& o, const char* n) {
             // The limit is 55.5 and this gap is 55.4. An unsure coin loses its promise as well as
             // its solid line: no glow and no pocket.
             EXPECT_TRUE(o.segs[1].dotted) << n;
             EXPECT_FALSE(o.segs[1].glow) << n;
             EXPECT_EQ(o.segs[1].pocket, -1) << n;
         }},
        {"a neighbour just beyond 2R + 1.5 leaves the coin sure",
         diagonal(55.6),
         DIAG_FROM,
         TO_POCKET0,
         0.2,
         Help::GUIDED,
         0.0,
         {SegKind::STRIKER, SegKind::COIN, SegKind::GLANCE},
         {{193.911, 193.911}},
         std::nullopt,
         std::nullopt,
         [](const GuideOutput& o, const char* n) {
             // A gap only 0.2 wider than in the case before turns all three results round.
             EXPECT_FALSE(o.segs[1].dotted) << n;
             EXPECT_TRUE(o.segs[1].glow) << n;
             EXPECT_EQ(o.segs[1].pocket, 0) << n;
         }},
        {"a coin banked off the top rail into pocket 1",
         board({{4, 800.0, 60.0}}),
         {800.0 - 80.0 * 80.0 / std::hypot(80.0, 33.0), 60.0 + 80.0 * 33.0 / std::hypot(80.0, 33.0)},
         {80.0 / std::hypot(80.0, 33.0), -33.0 / std::hypot(80.0, 33.0)},
         0.25,
         Help::GUIDED,
         0.0,
         {SegKind::STRIKER, SegKind::COIN, SegKind::GLANCE},
         {{742.592, 83.681}},
         std::nullopt,
         std::nullopt,
         [](const GuideOutput& o, const char* n) {
             const GuideSegment& c = o.segs[1];
             // From (800, 60) along (80, -33) the coin meets the rail at (880, 27). The drawn line
             // stops there, yet glow and pocket already report where the coin goes after the
             // bounce.
             expect_at(c.b, {880.0, CLUB4.R}, "coin end at the rail", n);
             EXPECT_TRUE(c.glow) << n;
             EXPECT_EQ(c.pocket, 1) << n;
             EXPECT_TRUE(c.firm) << n;
         }},
    };
    for (const Case& c : cases) {
        const GuideOutput o = build(c.s, c.from, c.aim, c.power, c.help, c.rs);
        std::vector<SegKind> kinds;
        for (const GuideSegment& g : o.segs) kinds.push_back(g.kind);
        // Must be an ASSERT: the code below and the `more` callbacks index `segs` by position
        // without checking its size. A failure here ends the whole test, so later rows do not run.
        ASSERT_EQ(kinds, c.kinds) << c.name;
        expect_at(o.segs[0].a, c.from, "start", c.name);
        ASSERT_EQ(o.ghosts.size(), c.ghosts.size()) << c.name;
        for (std::size_t i = 0; i < c.ghosts.size(); ++i) {
            // The tolerance is 1e-3 because some expected ghosts, such as 193.911, are written to
            // three decimals.
            EXPECT_NEAR(o.ghosts[i].at.x, c.ghosts[i].x, 1e-3) << c.name;
            EXPECT_NEAR(o.ghosts[i].at.y, c.ghosts[i].y, 1e-3) << c.name;
            EXPECT_EQ(o.ghosts[i].r, c.rs > 0.0 ? c.rs : CLUB4.RS) << c.name;
        }
        EXPECT_EQ(o.segs[0].foul, c.foul) << c.name;
        EXPECT_EQ(o.segs[0].rail, c.rail) << c.name;
        EXPECT_FALSE(o.segs[0].dotted) << c.name;
        if (c.more) c.more(o, c.name);
    }
}

TEST(GuideSplit, AHeadOnHitSplitsTheSpeedByTheMasses) {
    // Outside real mode and without air, lengths are v² / (2 decel), so the speeds can be read back.
    const MatchState s = board({{4, 500.0, 400.0}}, false, false);
    const PhysicsParams p = physics(TABLE);
    const double power = 0.15;
    const Point from{500.0, 600.0};
    Guide::GuideView v = view(s, power);
    // Huge reaches keep the lines from being clipped, so each length is the full stopping
    // distance. The shared `build` helper would put the ordinary reach back, hence the direct
    // call.
    v.reach = {1e9, 1e9, 1e9, 1e9};
    const GuideOutput o = Guide::build(s, CLUB4, CLUB4.RS, from.x, from.y, 0.0, -1.0, power, v);
    ASSERT_EQ(o.segs.size(), 3u);
    const double gap = 200.0 - CLUB4.R - CLUB4.RS;
    const double V = speed(power);
    // The striker slows over the 137.9 units before contact, so the ratios below are taken against
    // its speed on arrival and not the launch speed.
    const double arrive = std::sqrt(V * V - 2.0 * p.decel_s * gap);
    const double coin = std::sqrt(2.0 * p.decel * seg_length(o.segs[1]));
    const double on = std::sqrt(2.0 * p.decel_s * seg_length(o.segs[2]));
    // With the coin's mass as the unit, the coin leaves at (1 + e) * m / (m + 1) of the arrival
    // speed. A ratio of 1.348 means m is about 2.857, and the striker then keeps (m - e) / (m + 1)
    // = 0.528.
    EXPECT_NEAR(coin / arrive, (1.0 + 0.82) * p.mass_s / (p.mass_s + 1.0), 1e-9);
    EXPECT_NEAR(coin / arrive, 1.348, 1e-3);
    EXPECT_NEAR(on / arrive, 0.528, 1e-3);
    // Both run straight along the aim.
    EXPECT_NEAR(o.segs[1].b.x, 500.0, 1e-9);
    EXPECT_LT(o.segs[1].b.y, 400.0);
    EXPECT_NEAR(o.segs[2].b.x, 500.0, 1e-9);
    EXPECT_LT(o.segs[2].b.y, o.segs[2].a.y);
    EXPECT_FALSE(o.segs[1].firm);
}

TEST(GuideSplit, AGlanceOfAtMostTwoHundredthsIsNotDrawn) {
    // With equal masses the striker keeps (1 - e) / 2 of its speed after a head-on hit.
    const struct {
        // The kept shares are 0, 0.015 and 0.05, so the 0.02 limit falls between the last two
        // rows.
        double e;
        bool glance;
    } cases[] = {{1.0, false}, {0.97, false}, {0.9, true}};
    for (const auto& c : cases) {
        MatchState s = board({{4, 500.0, 400.0}}, false, false);
        PhysicsTable t = TABLE;
        t.striker.mass = t.coin.mass;
        t.striker.e = c.e;
        s.table = t;
        const GuideOutput o = build(s, {500.0, 520.0}, {0.0, -1.0}, 0.3);
        EXPECT_EQ(first_of(o, SegKind::GLANCE) != nullptr, c.glance) << c.e;
        // The coin's line must be there in every row; otherwise a plain miss would also pass as a
        // missing glance.
        EXPECT_NE(first_of(o, SegKind::COIN), nullptr) << c.e;
    }
}

TEST(GuideRest, OverAClub4PocketOnlyADeepRestIsPromised) {
    // A piece rolling down the diagonal into pocket 0 that comes to rest `rest` units from its centre.
    const struct {
        // The limit lies between 27 and 28 for a coin and between 19 and 20 for the striker. A
        // pocket of -1 means no promise is made.
        bool striker;
        double rest;
        int pocket;
    } cases[] = {
        {false, 27.0, 0}, {false, 28.0, -1}, {false, 30.0, -1}, {false, 34.0, -1},
        {true, 19.0, 0},  {true, 20.0, -1},  {true, 26.0, -1},
    };
    for (const auto& c : cases) {
        const double r = c.striker ? CLUB4.RS : CLUB4.R;
        const Guide::Motion m{500.0, 0.0};
        const double start = 150.0;
        const Guide::Path path{{CLUB4.PR + start * K, CLUB4.PR + start * K},
                               TO_POCKET0,
                               std::sqrt(2.0 * m.decel * (start - c.rest)),
                               r,
                               m};
        // The root needs r to be no larger than PR, or the hole would hold a NaN.
        const Guide::DipHole hole{CLUB4.PR, std::sqrt(CLUB4.PR * CLUB4.PR - r * r),
                                  c.striker ? DIP_IN_S : DIP_IN};
        const Guide::PocketFate f = Guide::_fate4(CLUB4, path, hole, 1000.0, nullptr, 0);
        EXPECT_EQ(f.pocket, c.pocket) << c.striker << " " << c.rest;
        // Rows without a promise leave the fate open; only the pocket is pinned for them.
        if (c.pocket >= 0) {
            EXPECT_EQ(f.fate, Guide::Fate::IN) << c.striker << " " << c.rest;
        }
    }
}

}  // namespace
}  // namespace guidetest
