// The timbre tables and functions, and the ring takes they synthesize.
#include "sound/timbre.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/pieces/coin_sets.h"
#include "content/pieces/strikers.h"

namespace {

using Timbre::RingPartials;

// The fallbacks count as much as the hits: lacquer and an unknown material both give the plain
// knock name, and bronze shares the metal one.
TEST(Timbre, NamesBusesAndPairsFollowTheTables) {
    EXPECT_EQ(Timbre::knock_name("tak", "glass", true), "tak_glass_soft");
    EXPECT_EQ(Timbre::knock_name("tok", "lacquer", false), "tok");
    EXPECT_EQ(Timbre::knock_name("tok", "bronze", true), "tok_metal_soft");
    EXPECT_EQ(Timbre::knock_name("tak", "no such thing", false), "tak");

    struct Pair {
        const char* a;
        const char* b;
        double gain;
        std::string bus;
    } pairs[] = {
        {"cloth", "wood", -4.0, "Timbre soft"},
        {"wood", "acrylic", 0.0, ""},
        {"brass", "resin", -1.0, "Timbre clear"},
        {"glass", "stone", -0.5, "Timbre bright"},
        {"wood", "wood", 0.0, ""},
        {"lacquer", "shell", -0.5, "Timbre clear"},
    };
    for (const Pair& p : pairs) {
        EXPECT_DOUBLE_EQ(Timbre::gain(p.a, p.b), p.gain) << p.a << "/" << p.b;
        EXPECT_EQ(Timbre::bus(p.a, p.b), p.bus) << p.a << "/" << p.b;
    }
    // An empty name means no bus of its own, so the sound goes to the master. 0.35 falls in that
    // middle range, with the soft bus below it and the bright one at the top.
    EXPECT_EQ(Timbre::bus_h(0.35), "");
    EXPECT_EQ(Timbre::bus_h(0.19), "Timbre soft");
    EXPECT_EQ(Timbre::bus_h(1.0), "Timbre bright");
    // A pair's pitch is the geometric mean of the two materials' factors: sqrt(1.17 * 0.85) is
    // about 0.997, so a high and a low material nearly cancel out.
    EXPECT_NEAR(Timbre::pitch("glass", "brass"), std::sqrt(1.17 * 0.85), 1e-12);
    // Against cloth, wood's ring drops from -12 dB to -23.4 dB; against brass it stays at -12 dB.
    EXPECT_NEAR(Timbre::ring_db("wood", "cloth"), -12.0 - 12.0 + 0.6, 1e-12);
    EXPECT_NEAR(Timbre::ring_db("wood", "brass"), -12.0, 1e-12);
}

TEST(Timbre, PiecesAndBoardsHaveTheirMaterials) {
    EXPECT_EQ(Timbre::striker("ivory"), "wood");
    EXPECT_EQ(Timbre::striker("cyber"), "brass");
    EXPECT_EQ(Timbre::striker("no such striker"), "acrylic");
    // The material depends on the coin as well as the set: jade is stone for w but wood for q. An
    // unknown set falls back to wood with a voice of 1.0.
    EXPECT_EQ(Timbre::coin("jade", "w"), "stone");
    EXPECT_EQ(Timbre::coin("jade", "q"), "wood");
    EXPECT_EQ(Timbre::coin("no such set", "b"), "wood");
    EXPECT_DOUBLE_EQ(Timbre::coin_voice("mosaic", "b"), 1.14);
    EXPECT_DOUBLE_EQ(Timbre::coin_voice("no such set", "w"), 1.0);

    struct Board {
        int frame;
        const char* id;
        const char* material;
    } boards[] = {{1, "silver", "silver"}, {1, "desert", "bronze"}, {1, "carrara", "brass"},
                  {7, "club", "lacquer"},  {0, "club", "wood"},     {-3, "club", "wood"}};
    // For frame 1 the board's id picks the material. The id club gives lacquer at frame 7 but wood
    // at 0 and -3, so numbers below the range must not index outside the table.
    for (const Board& b : boards) EXPECT_EQ(Timbre::frame(b.frame, b.id), b.material) << b.frame << b.id;
    EXPECT_EQ(Timbre::surface(2), "cloth");
    EXPECT_EQ(Timbre::surface(9), "silver");
    EXPECT_EQ(Timbre::surface(-1), "wood");
    EXPECT_DOUBLE_EQ(Timbre::slide_gain("stone"), 1.2);
    EXPECT_DOUBLE_EQ(Timbre::slide_pitch("glass"), 1.16);
    EXPECT_DOUBLE_EQ(Timbre::slide_pitch("no such thing"), 1.0);
}

TEST(Timbre, StrikerVoicesFollowWeightAndThickness) {
    EXPECT_DOUBLE_EQ(Timbre::striker_voice("ivory", 15.0, 7.0), 1.0);
    // Heavier and thicker both lower the voice, from a reference of 15 and 7 where the factor is
    // 1. For 16 and 8 it is 0.9375^1.3, about 0.920, times sqrt(0.875), about 0.935, which gives
    // 0.860. The bullseye's 1.1 at the reference is therefore that striker's own factor.
    EXPECT_NEAR(Timbre::striker_voice("ivory", 16.0, 8.0), std::pow(15.0 / 16.0, 1.3) * std::sqrt(7.0 / 8.0),
                1e-12);
    EXPECT_NEAR(Timbre::striker_voice("ivory", 16.0, 8.0), 0.86, 0.005);
    EXPECT_DOUBLE_EQ(Timbre::striker_voice("bullseye", 15.0, 7.0), 1.1);
    EXPECT_DOUBLE_EQ(Timbre::striker_voice("no such striker", 15.0, 7.0), 1.0);
}

TEST(Timbre, RecipesKeyTheirRingsAndShapeTheirPartials) {
    // The key spells out what tells one ring from another. A recipe without a second material
    // shows +0, while jamdani's shows brass at -15 dB. Numbers keep two decimals, so the text is
    // stable enough to compare.
    EXPECT_EQ(Timbre::recipe_key(Timbre::striker_recipe("ivory")), "wood+0 b0.85 d0.80");
    EXPECT_EQ(Timbre::recipe_key(Timbre::striker_recipe("jamdani")), "lacquer+brass-15 b1.05 d1.00");
    EXPECT_EQ(Timbre::recipe_key(Timbre::coin_recipe("opal", "q")), "wood+0 b1.10 d1.00");

    const sound::RingRecipe kantha = Timbre::striker_recipe("kantha");
    EXPECT_EQ(Timbre::recipe_key(kantha), "lacquer+0 b0.60 d0.70");
    EXPECT_DOUBLE_EQ(Timbre::hard_of(kantha), 0.3);
    EXPECT_DOUBLE_EQ(kantha.db, -1.5);
    // The lower hardness of the two pieces picks the bus, so kantha's 0.3 caps the result whatever
    // stone's own value is.
    EXPECT_EQ(Timbre::bus_h(std::min(Timbre::hard_of(kantha), Timbre::kind("stone").hard)), "")
        << "a kantha striker's hits go through the master";
    EXPECT_EQ(Timbre::bus_h(std::min(Timbre::hard_of(Timbre::striker_recipe("sunburst")), 0.9)),
              "Timbre clear");

    const auto jamdani = Timbre::recipe_ring(Timbre::striker_recipe("jamdani"));
    ASSERT_TRUE(jamdani);
    ASSERT_EQ(jamdani->partials.size(), 6u);
    // -15 dB as an amplitude factor, about 0.178.
    const double brass = std::pow(10.0, -15.0 / 20.0);
    // The first three partials are lacquer's, the second scaled by 1.05 and the third by 1.05
    // squared (0.4 becomes 0.42, 0.15 about 0.165). The last three are brass's, each scaled by the
    // -15 dB factor alone, so the recipe's brightness leaves the second material untouched.
    const Timbre::Partial want[] = {
        {1540, 1.0, 0.0092},   {2670, 0.4 * 1.05, 0.0053},  {3710, 0.15 * 1.05 * 1.05, 0.0038},
        {1640, brass, 0.0583}, {2830, 0.4 * brass, 0.0337}, {3930, 0.15 * brass, 0.0243}};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(jamdani->partials[i].hz, want[i].hz) << i;
        EXPECT_NEAR(jamdani->partials[i].amp, want[i].amp, 1e-12) << i;
        EXPECT_NEAR(jamdani->partials[i].decay, want[i].decay, 1e-12) << i;
    }
    EXPECT_DOUBLE_EQ(jamdani->db, -12.0) << "the base ring's level";

    // When the first material has no ring, the second one stands alone. Its three partials are
    // kept, and its -6 dB moves into the overall level, -14 - 6 = -20, where jamdani's -15 dB
    // scaled the amplitudes instead.
    sound::RingRecipe cloth_glass;
    cloth_glass.k = "cloth";
    cloth_glass.k2 = "glass";
    cloth_glass.l2 = -6.0;
    const auto second_only = Timbre::recipe_ring(cloth_glass);
    ASSERT_TRUE(second_only);
    EXPECT_EQ(second_only->partials.size(), 3u);
    EXPECT_DOUBLE_EQ(second_only->db, -14.0 - 6.0);
    sound::RingRecipe cloth;
    cloth.k = "cloth";
    EXPECT_FALSE(Timbre::recipe_ring(cloth)) << "cloth does not ring";
}

TEST(Timbre, EveryCataloguePieceHasASoundRowAndEveryRowAPiece) {
    std::set<std::string_view> strikers, sets;
    for (const auto& row : Timbre::STRIKERS) strikers.insert(row.id);
    for (const auto& row : Timbre::SETS) sets.insert(row.id);
    std::set<std::string_view> catalogue_strikers, catalogue_sets;
    for (const auto& s : Pieces::STRIKERS) catalogue_strikers.insert(s.id);
    for (const auto& c : Pieces::SETS) catalogue_sets.insert(c.id);
    EXPECT_EQ(strikers, catalogue_strikers);
    // BLACK is a constant of its own beside Pieces::SETS, but its id needs a sound row too. The
    // sets are compared for equality, so a missing row and a leftover row both fail.
    catalogue_sets.insert(Pieces::BLACK.id);
    EXPECT_EQ(sets, catalogue_sets);
    for (const auto& m : Timbre::KINDS) {
        // A material with an empty ring name is silent by design and has no takes to count.
        if (m.ring.empty()) continue;
        EXPECT_EQ(Timbre::make_ring(m.ring).size(), 2u) << m.name << " rings";
    }
}

// Upward zero crossings per second, each crossing placed between its samples.
double ring_hz(const sound::Take& t, std::size_t from, std::size_t to) {
    // -1 marks that no crossing has been seen yet; real positions are never negative.
    double first = -1, last = -1;
    int n = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        if (t.data[i - 1] < 0 && t.data[i] >= 0) {
            // Linear interpolation between the two samples: from -100 to 300 the crossing lies
            // -100 / -400 = 0.25 of a sample after the first.
            const double at = static_cast<double>(i - 1) + t.data[i - 1] / double(t.data[i - 1] - t.data[i]);
            if (first < 0) first = at;
            last = at;
            ++n;
        }
    // n crossings enclose n - 1 periods, so the window must hold at least two crossings for the
    // result to mean anything.
    return (n - 1) / ((last - first) / t.rate);
}

TEST(RingSynthesis, AWoodRingIsShortQuietAtItsStartAndNormalised) {
    const auto takes = Timbre::make_ring("wood");
    ASSERT_EQ(takes.size(), 2u);
    for (const sound::Take& t : takes) {
        EXPECT_EQ(t.rate, 32000);
        // Six times wood's longest decay of 7.5 ms, plus the 1 ms of silence in front.
        EXPECT_EQ(t.frames(), static_cast<std::int64_t>((6 * 0.0075 + 0.001) * 32000)) << "46 ms";
        // 32 samples of silence before the attack, and the first sample of the attack is sin(0).
        std::int64_t zeros = 0;
        while (zeros < t.frames() && t.data[static_cast<std::size_t>(zeros)] == 0) ++zeros;
        EXPECT_EQ(zeros, 33);
        int peak = 0;
        for (std::int16_t s : t.data) peak = std::max(peak, std::abs(int(s)));
        // The peak is scaled to 89% of full range and truncated: 0.89 * 32767 gives 29162.
        EXPECT_EQ(peak, static_cast<int>(0.89 * 32767));
        EXPECT_EQ(t.data.back(), 0) << "faded out";
    }
    // The second take rings 1.8% higher; wood's first partial dominates its first milliseconds.
    const double a = ring_hz(takes[0], 33, 33 + 320), b = ring_hz(takes[1], 33, 33 + 320);
    // The window starts after the 33 zero samples and lasts 320 samples, or 10 ms, which is about
    // 15 periods at 1540 Hz. The ratio is held much tighter than the absolute pitch.
    EXPECT_NEAR(b / a, 1.018, 0.002);
    EXPECT_NEAR(a, 1540.0, 60.0);
}

TEST(RingSynthesis, LongDecaysAreCutAtHalfASecondAndSilentRecipesHaveNoTakes) {
    // Six decays of 0.2 s would last 1.2 s, so the half-second limit applies; with the 1 ms lead
    // that makes 0.501 s.
    RingPartials slow{{{440.0, 1.0, 0.2}}, -10};
    const auto takes = Timbre::make_ring_def(slow);
    ASSERT_EQ(takes.size(), 2u);
    EXPECT_EQ(takes[0].frames(), static_cast<std::int64_t>(0.501 * 32000));
    // No partials, or a material that does not ring, gives an empty list rather than silent takes.
    EXPECT_TRUE(Timbre::make_ring_def(RingPartials{}).empty());
    EXPECT_TRUE(Timbre::make_ring("cloth").empty());
}

}  // namespace
