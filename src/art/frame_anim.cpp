// Each frame picture's own light and effects.
#include <algorithm>

#include "art/frame_light.h"

namespace Frames {

namespace {
// Holds one effect recipe per frame look and finds it by id. The palette helpers pad their colours
// to three slots and record how many are filled, so palettes of one, two or three colours share
// one type. ANIM is built from them, and anim() hands out a pointer to the matching row, or null
// when the look has none. The table is constant and nothing here draws or keeps time, so lookups
// may come in whatever order.
constexpr Palette one(std::string_view a) {
    return {{a, "", ""}, 1};
}
// The count tells used slots from padding: two("#FFE1F4", "#C9F7FF") fills slots 0 and 1, leaves
// slot 2 empty and records 2.
constexpr Palette two(std::string_view a, std::string_view b) {
    return {{a, b, ""}, 2};
}
constexpr Palette three(std::string_view a, std::string_view b, std::string_view c) {
    return {{a, b, c}, 3};
}
using L = Light;
}  // namespace

// Rows are filled by position, so each {} holds the place of an effect the look does not have.
// SparkFx fits two places: phoenix and phoenixwing give it as the fifth effect, the other rows
// with sparks as the fourth, so dropping a {} can still compile yet move the sparks to another
// field. The number after the list in a GlowFx or RaysFx is that list's length, as in {0, 120,
// 240} with 3. ARC lights end with two extra numbers and ORBIT lights with one.
const std::array<FrameAnimSpec, 20> ANIM = {{
    {"silver", {L::ORBIT, 6, 1.3, one("#DDFBFF"), 0.3, 0, 0}, GlowFx{0.12, one("#8ADBE8"), {}, 0, 0}, {}, {},
     SparkFx{1, 0.06, "#F2FFFF", 6}},
    {"sapphire", {L::ORBIT, 7, 1.35, one("#A7DFFF"), 0.4, 0, 225}, GlowFx{0.16, one("#247CFF"), {225}, 1, 0}, {},
     {}, SparkFx{1, 0.07, "#D7F4FF", 7}},
    {"jadetassel", {L::ORBIT, 8, 1.25, one("#D7FFD5"), 0.5, 0, 0}, GlowFx{0.13, one("#80DFA5"), {}, 0, 0}, {}, {},
     {}, {}, DriftFx{1, 0.035, "#E4FFE0", true, 135, 3}},
    {"jade", {L::ORBIT, 7, 1.4, one("#C9FFD3"), 0.7, 0.12, 0}, GlowFx{0.16, one("#4ECF83"), {0, 180}, 2, 9}, {}, {},
     SparkFx{2, 0.06, "#E3FFE0", 4}},
    {"amethyst", {L::ARC, 7, 1.45, one("#E9B9FF"), 0.6, 0, 225, 405}, GlowFx{0.15, one("#A85BE8"), {45, 250}, 2, 6},
     {}, {}, SparkFx{2, 0.07, "#F6DCFF", 3.5}},
    {"ruby", {L::ORBIT, 6, 1.45, one("#FFD38A"), 0.4, 0, 0}, GlowFx{0.17, one("#B92B39"), {270}, 1, 0}, {}, {},
     SparkFx{2, 0.06, "#FFD6C2", 3}},
    {"orbeltiara", {L::ORBIT, 8, 1.35, two("#FFE1F4", "#C9F7FF"), 0.7, 0, 0},
     GlowFx{0.16, two("#E8BFEF", "#A9EAE8"), {0, 180}, 2, 8}, {}, {}, {}, {},
     DriftFx{2, 0.04, "#FFF4E7", false, 270, 4}},
    {"victorylaurel", {L::RISE, 7, 1.45, one("#FFE89B"), 0.5, 0}, GlowFx{0.17, one("#E7AB32"), {270}, 1, 0}, {}, {},
     SparkFx{1, 0.08, "#FFF3C2", 7}},
    {"goldcrest", {L::SWEEP, 7, 1.4, one("#FFE5A0"), 0, 0}, GlowFx{0.18, one("#E8B83F"), {270}, 1, 0}, {}, {},
     SparkFx{2, 0.06, "#FFF1BE", 4}},
    {"peacock", {L::ARC, 8, 1.55, two("#9CFFE5", "#8FBFFF"), 0.7, 0, 135, 390},
     GlowFx{0.18, two("#1AC5A3", "#286CD8"), {300, 340}, 2, 7}, {}, {}, SparkFx{3, 0.06, "#D5FFF3", 6}},
    {"phoenixwing", {L::ARC, 3, 1.6, one("#FFD075"), 0.6, 0, 135, 270}, {}, {},
     FlamesFx{3, 0.12, "#FF7A24", "#FFD35A", 150, 240, 1.8}, {}, SparkFx{2, 0.035, "#FFE184", 2.5}},
    {"crimsonbaroque", {L::ORBIT, 7, 1.55, one("#FFD19A"), 0.5, 0, 0},
     GlowFx{0.17, one("#AA1F34"), {270, 90}, 2, 6}, {}, {}, SparkFx{3, 0.07, "#FFE6B2", 6}},
    {"goldlaurel", {L::RISE, 6, 1.6, one("#FFE694"), 0.5, 0.1}, {}, RaysFx{0.22, one("#FFD45C"), {250, 270, 290}, 3, 6},
     {}, SparkFx{1, 0.09, "#FFF4C9", 6}},
    {"frost", {L::DESCEND, 7, 1.55, one("#D7F8FF"), 0.5, 0}, GlowFx{0.18, one("#66CFFF"), {270, 90}, 2, 6}, {}, {}, {},
     {}, DriftFx{3, 0.03, "#E9FFFF", true, -1, 4}},
    {"goldseason", {L::RISE, 6, 1.6, one("#FFE89D"), 0.5, 0}, {}, RaysFx{0.2, one("#EFC65A"), {250, 270, 290}, 3, 6},
     {}, SparkFx{2, 0.07, "#FFF5C9", 3}},
    {"phoenix", {L::RISE, 2.5, 1.75, one("#FFD075"), 0.6, 0.12}, {}, {},
     FlamesFx{6, 0.18, "#FF481C", "#FFD13D", 110, 250, 1.8}, {}, SparkFx{3, 0.035, "#FFF09A", 2.5}},
    {"nacrecrown", {L::ORBIT, 9, 1.65, three("#FFD7ED", "#D6FFFF", "#E4D8FF"), 0.8, 0, 0},
     GlowFx{0.18, three("#FFD7ED", "#D6FFFF", "#E4D8FF"), {0, 120, 240}, 3, 9}, {}, {},
     SparkFx{3, 0.07, "#FFF6FF", 7}},
    {"celestial", {L::ARC, 10, 1.65, one("#E5E1FF"), 0.7, 0.18, 135, 225},
     GlowFx{0.2, two("#7258DD", "#A9C6FF"), {150, 210}, 2, 10}, {}, {}, SparkFx{2, 0.07, "#F5EFFF", 4}, {}, {},
     PlanetFx{0.05, "#FFD58C", 8}},
    {"royal", {L::RISE, 8, 1.7, one("#FFE0A0"), 0.5, 0.12}, GlowFx{0.16, one("#C42C3F"), {270, 0, 180}, 3, 8}, {}, {},
     SparkFx{3, 0.07, "#FFF0C6", 7}},
    {"nacreseason", {L::ORBIT, 9, 1.7, one("#E8F6FF"), 0.6, 0.12, 270}, {},
     RaysFx{0.2, two("#E9C7FF", "#BFFFEA"), {225, 315, 45, 135}, 4, 8}, {}, SparkFx{3, 0.07, "#FFFFFF", 6}},
}};

// Scans the twenty rows for an exact id match; an empty or unknown look gives null, which the
// caller has to test. The pointer leads into the static table, so it stays valid and must not be
// freed.
const FrameAnimSpec* anim(std::string_view look) {
    const auto it = std::find_if(ANIM.begin(), ANIM.end(), [&](const FrameAnimSpec& a) { return a.id == look; });
    return it == ANIM.end() ? nullptr : &*it;
}

}  // namespace Frames
