/*
 * Checks how text is sized, coloured and fitted when drawn, and how raw names are cleaned. A Pad
 * gives hud::text a bare canvas item, and the tests read back the recorded text commands with
 * their shaped size and colour. The asked size is first adjusted for its face, then shrunk to the
 * room that the caller gives or that an earlier fit remembered. For names the order is peer_text,
 * then fit_cut, then hud::text with the string and size that fit_cut returned.
 */
#include <gtest/gtest.h>

#include "hud/kit/palette.h"
#include "hud/kit/peer_text.h"
#include "hud/kit/text.h"

namespace {

using hud::Face;
using render::Align;

// A surface for text without a whole HUD. The ui points at this Pad's own item, so a Pad must stay
// where it was built. The fonts are declared first and so are destroyed last, after the ui that
// was set up from them.
struct Pad {
    std::unique_ptr<text::FontCollection> fonts = text::FontCollection::create();
    render::CanvasItem item;
    hud::Ui ui;
    Pad() {
        ui.fonts = hud::Fonts(*fonts);
        ui.cv = &item;
        ui.main = &item;
    }
    // Hands over the recorded text commands, then empties the item by updating it with nothing to
    // paint. A call therefore returns only what was drawn since the one before, and a second call
    // in a row finds nothing.
    std::vector<render::TextCmd> texts() {
        std::vector<render::TextCmd> out;
        for (const auto& c : item.commands())
            if (const auto* t = std::get_if<render::TextCmd>(&c)) out.push_back(*t);
        item.queue_redraw();
        item.update();
        return out;
    }
    // Draws one string and returns the size it was really shaped at, or 0 if no text was recorded.
    // The last command is read because a raised serif title records several and its face comes
    // last. A width of -1 sets no limit.
    float drawn(Face f, int size, float width = -1, Align align = Align::LEFT,
                const char* s = "Shoot again") {
        hud::text(ui, f, {0, 100}, s, size, hud::CREAM, align, width);
        const auto t = texts();
        return t.empty() ? 0 : t.back().shaped->size;
    }
};

struct SizeRule {
    const char* name;
    Face font;
    int asked;
    float drawn;
};

class SizeRules : public ::testing::TestWithParam<SizeRule> {};

TEST_P(SizeRules, DrawAtTheirSize) {
    Pad pad;
    EXPECT_EQ(pad.drawn(GetParam().font, GetParam().asked), GetParam().drawn);
}

// Sans faces are drawn 3 larger. Small capitals gain 2 but are not drawn below 20: 12 would become
// 14 and is lifted to 20, while 19 becomes 21. Serif 64 and 72 come down to 58, and 30 and 80 stay
// as asked.
INSTANTIATE_TEST_SUITE_P(
    Text, SizeRules,
    ::testing::Values(SizeRule{"Sans20", Face::SANS, 20, 23}, SizeRule{"Sans25", Face::SANS, 25, 28},
                      SizeRule{"Sans30", Face::SANS, 30, 33}, SizeRule{"Bold30", Face::SANS_BOLD, 30, 33},
                      SizeRule{"Caps12", Face::CAPS, 12, 20}, SizeRule{"Caps16", Face::CAPS, 16, 20},
                      SizeRule{"Caps18", Face::CAPS, 18, 20}, SizeRule{"Caps19", Face::CAPS, 19, 21},
                      SizeRule{"Caps20", Face::CAPS, 20, 22}, SizeRule{"Serif64", Face::SERIF, 64, 58},
                      SizeRule{"Serif72", Face::SERIF, 72, 58}, SizeRule{"Serif80", Face::SERIF, 80, 80},
                      SizeRule{"Serif30", Face::SERIF, 30, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Text, ShrinksOneSizeAtATimeButNeverBelowTheAskedSize) {
    Pad pad;
    // The rooms below are built from widths measured here, so the test does not rest on fixed font
    // metrics.
    const double w33 = pad.ui.fonts.width(Face::SANS, "Shoot again", 33);
    const double w31 = pad.ui.fonts.width(Face::SANS, "Shoot again", 31);
    EXPECT_EQ(pad.drawn(Face::SANS, 30, float(w33) + 1), 33) << "fits as it is";
    // Sizes 33 and 32 are too wide for this room, so the text goes down two steps to 31.
    EXPECT_EQ(pad.drawn(Face::SANS, 30, float(w31) + 0.5f), 31);
    EXPECT_EQ(pad.drawn(Face::SANS, 30, 10), 30) << "the asked size at the least";
    // Centred text keeps 10 of air each side.
    EXPECT_LT(pad.drawn(Face::SANS, 30, float(w33) + 10, Align::CENTER), 33);
    // What counts is the room less 2 * 10: w33 + 10 falls short by 10, while w33 + 21 leaves 1 to
    // spare.
    EXPECT_EQ(pad.drawn(Face::SANS, 30, float(w33) + 21, Align::CENTER), 33);
}

TEST(Text, BrassSmallCapitalsAreSoftenedAndFaintTextStrengthened) {
    Pad pad;
    hud::text(pad.ui, Face::CAPS, {0, 50}, "YOUR TURN", 16, hud::at(hud::BRASS, 0.9f));
    // This makes 0.8024, so brass asked for at 0.9 comes out fainter, while the cream asked for at
    // 0.5 below is lifted to 0.62.
    EXPECT_NEAR(pad.texts().back().color.a, 0.62f + 0.76f * 0.24f, 1e-5);
    hud::text(pad.ui, Face::SANS, {0, 50}, "faint", 30, hud::at(hud::CREAM, 0.5f));
    EXPECT_NEAR(pad.texts().back().color.a, 0.62f, 1e-5);
}

TEST(Text, SerifTitlesAreRaisedAboveTheirAlphaThreshold) {
    Pad pad;
    // The bound is inclusive: 0.44 gives the one plain command and 0.45 all four.
    hud::text(pad.ui, Face::SERIF, {0, 80}, "Paused", 40, hud::at(hud::CREAM, 0.44f));
    EXPECT_EQ(pad.texts().size(), 1u) << "plain";
    hud::text(pad.ui, Face::SERIF, {0, 80}, "Paused", 40, hud::at(hud::CREAM, 0.45f));
    EXPECT_EQ(pad.texts().size(), 4u) << "shadow, outline, highlight, face";
    hud::text(pad.ui, Face::SERIF, {0, 80}, "Paused", 40, hud::BRASS);
    EXPECT_EQ(pad.texts().back().color, hud::hex(0xF6CB62)) << "brass titles get the warm face";
}

TEST(Text, FitRemembersTheRoomForTheNextTextOfTheString) {
    Pad pad;
    const int size = hud::fit(pad.ui, Face::SANS_BOLD, "Adaptive level", 40, 200);
    EXPECT_LE(pad.ui.fonts.width(Face::SANS_BOLD, "Adaptive level", size), 200);
    EXPECT_LE(pad.drawn(Face::SANS_BOLD, size, -1, Align::LEFT, "Adaptive level"), float(size + 4));
    // No width is passed here. The sans rule alone would add 3 to the fitted size and could run
    // past 200, so the room remembered by fit has to hold it back.
    hud::text(pad.ui, Face::SANS_BOLD, {0, 0}, "Adaptive level", size, hud::CREAM);
    EXPECT_LE(pad.ui.fonts.width(Face::SANS_BOLD, "Adaptive level", pad.texts().back().shaped->size), 200.5);
    // Fitting stops at 14 even if the text is still too wide, so the returned size alone does not
    // prove that it fits.
    EXPECT_EQ(hud::fit(pad.ui, Face::SANS, "anything", 14, 1), 14);
    EXPECT_EQ(hud::fit(pad.ui, Face::SANS, "much too wide for this", 40, 5), 14);
}

TEST(Text, AFittedSmallCapitalsSizeKeepsItsRoom) {
    Pad pad;
    const char* s = "THE POT  ·  250 EACH";
    // Measured at 17.5, so that 18 is just too wide and 17 is the first whole size that fits.
    const double room = pad.ui.fonts.width(Face::CAPS, s, 17.5);
    const int k = hud::fit(pad.ui, Face::CAPS, s, 18, room);
    ASSERT_EQ(k, 17);
    hud::text(pad.ui, Face::CAPS, {0, 50}, s, k, hud::CREAM);
    const float drawn = pad.texts().back().shaped->size;
    EXPECT_LT(drawn, 20.0f) << "shrunk into the fitted room, not drawn at the small-capitals floor";
    EXPECT_LE(pad.ui.fonts.width(Face::CAPS, s, drawn), room + 0.01);
}

// The serif is measured at the full 64, although text asked for at that size is drawn at 58.
TEST(Text, MeasureUsesTheDrawnSizeWithoutTheSerifRule) {
    Pad pad;
    EXPECT_FLOAT_EQ(hud::measure(pad.ui, Face::SERIF, "Title", 64).x,
                    float(pad.ui.fonts.width(Face::SERIF, "Title", 64)));
    EXPECT_EQ(hud::drawn_size(Face::CAPS, 17), 21);
}

struct Name {
    const char* name;
    const char* s;
};

class Names : public ::testing::TestWithParam<Name> {};

// A name on a 220-point plate: any script shapes with real glyphs and fits.
TEST_P(Names, FitTheirPlate) {
    Pad pad;
    const std::string s = hud::peer_text(GetParam().s);
    // The string and the size in the result belong together: f.s may be shorter than s, so drawing
    // s at f.size could overrun the plate.
    const hud::FitCut f = hud::fit_cut(pad.ui, Face::SANS_BOLD, s, 30, 220);
    EXPECT_LE(pad.ui.fonts.width(Face::SANS_BOLD, f.s, f.size), 220.0);
    EXPECT_GE(f.size, hud::FIT_FLOOR);
    hud::text(pad.ui, Face::SANS_BOLD, {0, 50}, f.s, f.size, hud::CREAM);
    const auto t = pad.texts();
    ASSERT_FALSE(t.empty());
    // Id 0 is the missing glyph in OpenType fonts, so a zero means that no font in use covered the
    // character.
    for (const text::Glyph& g : t.back().shaped->glyphs) EXPECT_NE(g.id, 0u) << "no missing glyph";
}

INSTANTIATE_TEST_SUITE_P(Text, Names,
                         ::testing::Values(Name{"Latin", "Rafi Chowdhury"}, Name{"Bengali", "মোহাম্মদ রফিক"},
                                           Name{"Arabic", "محمد الرفاعي"},
                                           Name{"Long", "Bartholomew Featherstonehaugh III"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PeerText, ControlsAndOverridesGoAndLengthIsCapped) {
    // The right-to-left override, the line feed and the control byte go. The next line loses both
    // isolate marks and the right-to-left mark.
    EXPECT_EQ(hud::peer_text("Ra\u202Efi\n\x01"), "Rafi");
    EXPECT_EQ(hud::peer_text("a\u2066b\u2069c\u200F"), "abc");
    EXPECT_EQ(hud::peer_text("\u09AE\u09CB\u200C\u09B9"), "\u09AE\u09CB\u200C\u09B9") << "joiners stay";
    const std::string huge(10000, 'W');
    const std::string capped = hud::peer_text(huge);
    // The ellipsis comes on top of the PEER_MAX letters and is not counted among them.
    EXPECT_EQ(capped, std::string(hud::PEER_MAX, 'W') + "\u2026");
    Pad pad;
    const hud::FitCut f = hud::fit_cut(pad.ui, Face::SANS_BOLD, capped, 30, 220);
    // Even the smallest size is too wide for this name, so it is cut as well and still ends in an
    // ellipsis.
    EXPECT_EQ(f.size, hud::FIT_FLOOR);
    EXPECT_TRUE(f.s.ends_with("\u2026"));
    EXPECT_LE(pad.ui.fonts.width(Face::SANS_BOLD, f.s, f.size), 220.0);
    EXPECT_EQ(hud::peer_text("\xFF\xFE ok"), " ok") << "broken bytes are dropped";
}

TEST(TextCheck, ReportsAnOverflowOnceWithItsScreen) {
    Pad pad;
    pad.ui.text_check = true;
    pad.ui.screen_name = "home";
    pad.ui.nav = "play";
    std::vector<std::string> lines;
    pad.ui.report = [&](const std::string& l) { lines.push_back(l); };
    hud::text(pad.ui, Face::SANS, {0, 50}, "A line that is much wider than its room", 30, hud::CREAM,
              Align::LEFT, 100);
    hud::text(pad.ui, Face::SANS, {0, 50}, "A line that is much wider than its room", 30, hud::CREAM,
              Align::LEFT, 100);
    // Asserted, because the checks below read lines[0].
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("TEXT  home/play      wider than its room (")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with("\"A line that is much wider than its room\" (size 30)")) << lines[0];
}

}  // namespace
