/*
 * Checks the HUD's drawing kit piece by piece: number formats, card and page frames, tiles,
 * controls, rounded outlines and the art cache. Tests of drawn parts use a bare Ui that records
 * into a canvas item instead of a window, then read back its buttons, recorded text and scale
 * values. The Ui carries state from one call to the next, such as a pending fee or a knob's
 * position, so the order of calls within a test is part of what is checked.
 */
#include <gtest/gtest.h>

#include "hud/kit/art_source.h"
#include "hud/kit/controls.h"
#include "hud/kit/frames.h"
#include "hud/kit/numbers.h"
#include "hud/kit/palette.h"
#include "hud/kit/shapes.h"

namespace {

struct Figure {
    std::int64_t n;
    const char* compact;
};

class Figures : public ::testing::TestWithParam<Figure> {};

TEST_P(Figures, AreWrittenCompactly) {
    EXPECT_EQ(hud::num(GetParam().n), GetParam().compact);
}

// The cases sit at the rounding edges. One decimal is kept and a zero decimal dropped, so 1049
// gives "1K" and 12345 gives "12.3K". Rounding can also move up a unit: 999499 is "999K", but
// 999500 would round to 1000K and becomes "1M". Billions are the last unit, so a thousand of them
// stay "1000B".
INSTANTIATE_TEST_SUITE_P(Numbers, Figures,
                         ::testing::Values(Figure{0, "0"}, Figure{999, "999"}, Figure{-999, "-999"},
                                           Figure{1000, "1K"}, Figure{1049, "1K"}, Figure{1500, "1.5K"},
                                           Figure{-1500, "-1.5K"}, Figure{12345, "12.3K"},
                                           Figure{99950, "100K"}, Figure{100000, "100K"},
                                           Figure{999499, "999K"}, Figure{999500, "1M"},
                                           Figure{2500000, "2.5M"}, Figure{5000000, "5M"},
                                           Figure{1000000000000, "1000B"}));

TEST(Numbers, FullFiguresGroupByThree) {
    EXPECT_EQ(hud::num_full(1234567), "1,234,567");
    EXPECT_EQ(hud::num_full(1000), "1,000");
    EXPECT_EQ(hud::num_full(999), "999");
    EXPECT_EQ(hud::num_full(-1234), "-1,234");
    // The smallest 64-bit value has no positive counterpart in its own type, so a formatter that
    // simply negates its input would overflow here.
    EXPECT_EQ(hud::num_full(INT64_MIN), "-9,223,372,036,854,775,808");
}

// A Ui with just enough set to draw: the window is as many pixels wide as the screen has units,
// and the default time of 9 lies well past the opening motion. The Ui points at the item beside
// it, so a copy of this struct would still draw into the original's item.
struct Screen {
    render::CanvasItem item;
    hud::Ui ui;
    explicit Screen(render::Vec2 size = {1080, 2340}, double t = 9) {
        ui.screen = size;
        ui.window_px = size.x;
        ui.screen_t = t;
        ui.cv = &item;
    }
};

struct CardCase {
    const char* name;
    render::Vec2 screen;
    double t;
    float h;
    float scale;
    float y;  // the card's offset below the screen's middle
};

class CardFrames : public ::testing::TestWithParam<CardCase> {};

TEST_P(CardFrames, StandAndScale) {
    const CardCase& c = GetParam();
    Screen s(c.screen, c.t);
    hud::modal(s.ui, c.h);
    EXPECT_NEAR(s.ui.xf_s, c.scale, 1e-3);
    EXPECT_NEAR(s.ui.xf_c.y - c.screen.y / 2, c.y, 0.5);
    EXPECT_NEAR(s.ui.card_screen.size.x, 820 * c.scale, 0.5);
}

// Both cards too tall for their screen shrink until 60 units remain: 2500 times 0.912 is 2280 of
// 2340, and 1000 times 0.94 is 940 of 1000. The card that has just opened is slightly small, and
// its middle is at 1170 + 1287 = 2457, below the screen's bottom edge.
INSTANTIATE_TEST_SUITE_P(Frames, CardFrames,
                         ::testing::Values(CardCase{"Settled", {1080, 2340}, 9, 1000, 1, 0},
                                           CardCase{"TallerThanTheScreen", {1080, 2340}, 9, 2500, 0.912f, 0},
                                           CardCase{"WideScreen", {1620, 2340}, 9, 800, 1.35f, 0},
                                           CardCase{"JustOpened", {1080, 2340}, 0, 1000, 0.96f, 1287},
                                           CardCase{"WideButShort", {1620, 1000}, 9, 1000, 0.94f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Frames, ASettledCardStartsWhereTheScreenCentresIt) {
    Screen s;
    hud::modal(s.ui, 1000);
    // Centred by halving what is left over: (1080 - 820) / 2 is 130 and (2340 - 1000) / 2 is 670.
    EXPECT_EQ(s.ui.card_screen, (render::Rect2{{130, 670}, {820, 1000}}));
    hud::modal_button(s.ui, {{-280, 300}, {560, 104}}, "resume", "Resume", true);
    hud::modal_button(s.ui, {{-370, 100}, {360, 100}}, "a", "Practice", true);
    hud::modal_button(s.ui, {{-280, 200}, {560, 104}}, "leave", "Leave", false);
    hud::modal_button(s.ui, {{-100, 0}, {200, 60}}, "tune:x", "Tune", false);
    hud::modal_end(s.ui);
    ASSERT_EQ(s.ui.buttons.size(), 4u);
    // Button areas are given from the card's middle, here (540, 1170). The 560-wide ones are
    // narrowed around their own centre: the primary one to 500 by 100, which moves its top from
    // 300 to 302, and the secondary one to 420 by 88. The narrower buttons keep their size.
    EXPECT_EQ(s.ui.buttons[0].r, (render::Rect2{{540 - 250, 1170 + 302}, {500, 100}}));
    EXPECT_EQ(s.ui.buttons[1].r, (render::Rect2{{540 - 370, 1170 + 100}, {360, 100}}));
    EXPECT_EQ(s.ui.buttons[2].r, (render::Rect2{{540 - 210, 1170 + 252 - 44}, {420, 88}}));
    EXPECT_EQ(s.ui.buttons[3].r, (render::Rect2{{440, 1170}, {200, 60}}));
    for (const auto& b : s.ui.buttons) EXPECT_FALSE(b.modal);
}

TEST(Frames, PagesScaleAndScroll) {
    Screen s;
    s.ui.page_rect = {{0, 220}, {1080, 1000}};
    EXPECT_LE(hud::page_geom(s.ui, 100).scale, 1.12f);
    Screen wide({1600, 2340});
    wide.ui.page_rect = {{0, 220}, {1600, 1960}};
    EXPECT_NEAR(hud::page_geom(wide.ui, 100).scale, 1.55f, 1e-4);
    // The scale the page is expected to take: 1056 / 840 is about 1.26, so the limit of 1.12 wins.
    // Dividing the heights below by it makes the content exactly 900 and then 892 tall on screen.
    // The first overflows by 8 and the second just fits.
    const float k = std::min(1.12f, (1080.0f - 24) / 840);
    hud::page_geom(s.ui, 900 / k, hud::NO_OFFSET, true);
    EXPECT_NEAR(s.ui.scroll_max, 8, 0.01);
    hud::page_geom(s.ui, 892 / k, hud::NO_OFFSET, true);
    EXPECT_EQ(s.ui.scroll_max, 0);
}

// A source that holds one icon.
struct OneIcon : hud::ArtSource {
    std::vector<std::string> asked;
    bool exists(const std::string& p) override {
        // Noted before the answer, so lookups that miss are counted as well.
        asked.push_back(p);
        return p == "assets/icons/play.webp";
    }
    render::Texture load(const std::string&) override {
        // Two by two pixels of four bytes each make the 16 bytes.
        return render::Texture::from_pixels(2, 2, std::vector<uint8_t>(16, 255));
    }
};

// Counts recorded text commands whose source is exactly this string. One visible label may take
// more than one command, so callers compare counts rather than expect 1.
int texts_with(const render::CanvasItem& item, const std::string& s) {
    int n = 0;
    for (const auto& c : item.commands())
        if (const auto* t = std::get_if<render::TextCmd>(&c)) n += t->source == s;
    return n;
}

TEST(Tiles, TheFeeGoesToTheNextTileWithOrWithoutAnIcon) {
    for (const char* label : {"Enter", "Continue"}) {
        std::unique_ptr<text::FontCollection> fonts = text::FontCollection::create();
        Screen s;
        OneIcon icons;
        s.ui.fonts = hud::Fonts(*fonts);
        s.ui.art.set_source(&icons);
        // A one-shot value: the next tile takes the fee and sets it back to zero, whether or not
        // that tile ends up visible.
        s.ui.tile_fee = 1500;
        hud::tile(s.ui, {{0, 0}, {500, 100}}, "a", label, hud::FELT_ROYAL);
        EXPECT_EQ(s.ui.tile_fee, 0) << label;
        const int shown = texts_with(s.item, "1.5K");
        EXPECT_GE(shown, 1) << label;
        hud::tile(s.ui, {{0, 200}, {500, 100}}, "b", "Play", hud::FELT_ROYAL);
        EXPECT_EQ(texts_with(s.item, "1.5K"), shown) << "the fee shows once";
        s.ui.tile_fee = 800;
        // At y 9000 the tile lies far below the 2340-tall screen. If culling skipped the fee, it
        // would turn up on a later, unrelated tile.
        hud::tile(s.ui, {{0, 9000}, {500, 100}}, "c", label, hud::FELT_ROYAL);
        EXPECT_EQ(s.ui.tile_fee, 0) << "a culled tile takes it too";
        EXPECT_EQ(s.ui.buttons.size(), 3u) << "and still owns its area";
    }
}

TEST(Tiles, PressedBodySitsOnItsLip) {
    Screen s;
    s.ui.press["a"] = {1.0, 0};
    hud::tile(s.ui, {{0, 0}, {400, 100}}, "a", "Play", hud::FELT_ROYAL);
    // The answer belongs to the tile drawn last, so it has to be read before the next one is
    // drawn; the night tile below turns it off again.
    EXPECT_TRUE(hud::on_gold(s.ui));
    hud::tile(s.ui, {{0, 200}, {400, 100}}, "b", "Play", hud::FELT_NIGHT);
    EXPECT_FALSE(hud::on_gold(s.ui));
    EXPECT_EQ(hud::pill(hud::FELT_GREEN).middle, hud::hex(0x26A28E));
}

TEST(Controls, IconTapAreasAndKnobsThatStartInPlace) {
    Screen s;
    hud::icon_tap(s.ui, {100, 100}, "x", "close", 40);
    hud::icon_tap(s.ui, {300, 100}, "y", "close", 60);
    // The area grows with the icon but has a floor: size 60 gets 86, while size 40 still gets 76.
    EXPECT_EQ(s.ui.buttons[0].r.size, (render::Vec2{76, 76}));
    EXPECT_EQ(s.ui.buttons[1].r.size, (render::Vec2{86, 86}));
    s.ui.screen_t = 0.01;
    EXPECT_EQ(hud::knob(s.ui, "k", 1), 1) << "in place when the screen opens";
    s.ui.screen_t = 3;
    // The target is now 0, yet the knob answers 1 because no time has passed for it to move. Its
    // position is remembered under the key "k" from the call above.
    EXPECT_EQ(hud::knob(s.ui, "k", 0), 1) << "then it glides";
    hud::segment(s.ui, {{0, 500}, {600, 84}}, "seg", {{"a", "A", ""}, {"b", "B", ""}}, 0);
    EXPECT_EQ(s.ui.buttons.back().r.size.y, 76);
}

TEST(Shapes, RoundedOutlines) {
    Screen s;
    EXPECT_EQ(hud::round_pts(s.ui, {{0, 0}, {100, 50}}, 0).size(), 4u);
    // A radius of 400 can't fit a box 50 tall, so it has to be cut down; otherwise points would
    // fall outside the box.
    const auto capped = hud::round_pts(s.ui, {{0, 0}, {100, 50}}, 400);
    for (const auto& p : capped) EXPECT_LE(p.y, 50.001f);
    // Each shifted rectangle is a new outline to remember, so 3000 of them push the memo against
    // its limits on count and bytes.
    for (int i = 0; i < 3000; ++i) hud::round_pts(s.ui, {{float(i), 0}, {100, 50}}, 10);
    EXPECT_LE(s.ui.pts_memo.entries.size(), hud::PointsMemo::COUNT_MAX);
    EXPECT_LE(s.ui.pts_memo.bytes, hud::PointsMemo::BYTES_MAX);
}

TEST(Art, OnlyKnownKindsAndIdsFormAPathAndAMissIsLookedUpOnce) {
    EXPECT_EQ(hud::ArtCache::path_of("icons", "play"), "assets/icons/play.webp");
    // Slashes, dots, capitals, spaces and an empty id all give an empty path, so an id can't lead
    // out of its folder. The line after the loop holds the kind to the same rule.
    for (const char* id : {"../etc/passwd", "a/b", "", "Play", "x.webp", "..", " sp"})
        EXPECT_EQ(hud::ArtCache::path_of("faces", id), "") << id;
    EXPECT_EQ(hud::ArtCache::path_of("../x", "play"), "");
    OneIcon src;
    hud::ArtCache art;
    art.set_source(&src);
    EXPECT_FALSE(art.get("icons", "missing").valid());
    EXPECT_FALSE(art.get("icons", "missing").valid());
    // The second request was answered from the remembered miss, without asking the source.
    EXPECT_EQ(src.asked.size(), 1u);
    art.clear();
    art.get("icons", "missing");
    EXPECT_EQ(src.asked.size(), 2u) << "new art: looked up again";
}

}  // namespace
