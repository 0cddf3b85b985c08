/*
 * Exercises text handling from bytes to pixels: shaping strings into placed glyphs, measuring and
 * fitting them, wrapping lines, drawing glyphs into atlas pages and decoding UTF-8. The fixture
 * tests share one FontCollection, built before the first of them and deleted after the last, and
 * take a fresh font handle in SetUp. Expected glyphs are mostly found by comparing one shaped
 * string with another, so few numbers depend on the font's own metrics. The UTF-8 and atlas tests
 * at the end need no fonts and stand alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/text/font_collection.h"
#include "platform/text/layout.h"
#include "platform/text/utf8.h"

namespace {

// The suite owns the collection through a raw static pointer, because create() hands over its
// result by release(). If creation fails, the ASSERT in SetUp stops before the null pointer is
// used, and gtest then skips the test body.
class TextTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { fonts = text::FontCollection::create().release(); }
    static void TearDownTestSuite() {
        delete fonts;
        fonts = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(fonts, nullptr);
        sans = fonts->font({"Noto Sans", 400});
        ASSERT_TRUE(sans.valid());
    }
    // at() throws on an empty glyph list, so a failed shaping ends the test instead of reading
    // past the vector.
    std::string file_of_first_glyph(const text::ShapedText& t) {
        return fonts->face_file(t.glyphs.at(0).face);
    }

    static text::FontCollection* fonts;
    text::Font sans;
};
text::FontCollection* TextTest::fonts = nullptr;

TEST_F(TextTest, BengaliShapesConjunctsAndReordersVowelSigns) {
    // ka + virama + ssa is one conjunct glyph, not three.
    const text::ShapedText conjunct = fonts->shape(sans, "ক্ষ", 40);
    ASSERT_EQ(conjunct.glyphs.size(), 1u);
    EXPECT_NE(file_of_first_glyph(conjunct).find("Bengali"), std::string::npos);
    EXPECT_FALSE(conjunct.rtl);

    // The i sign follows ka in memory but stands before it on the line.
    const text::ShapedText ki = fonts->shape(sans, "কি", 40);
    const text::ShapedText ka = fonts->shape(sans, "ক", 40);
    ASSERT_EQ(ki.glyphs.size(), 2u);
    // Shaping ka alone gives its glyph id. Finding that id at index 1 shows the vowel sign took
    // index 0, so glyphs are listed in visual order and not in memory order.
    EXPECT_EQ(ki.glyphs[1].id, ka.glyphs[0].id);
    EXPECT_NE(ki.glyphs[0].id, ka.glyphs[0].id);
    EXPECT_LT(ki.glyphs[0].x, ki.glyphs[1].x);

    const text::ShapedText word = fonts->shape(sans, "বাংলা", 40);
    // The word is ba, aa sign, anusvara, la, aa sign: five code points with nothing to merge, so
    // five glyphs.
    EXPECT_EQ(word.glyphs.size(), 5u);
    EXPECT_GT(word.width, 0);
}

// Glyphs of a right-to-left string are still stored from left to right. The first letter, seen, is
// therefore at back(), and clusters fall as the index rises.
TEST_F(TextTest, ArabicRunsRightToLeftWithJoinedForms) {
    const text::ShapedText t = fonts->shape(sans, "سلام", 40);
    EXPECT_TRUE(t.rtl);
    // Lam and alef join into one ligature: four letters, three glyphs.
    ASSERT_EQ(t.glyphs.size(), 3u);
    EXPECT_NE(file_of_first_glyph(t).find("Arabic"), std::string::npos) << file_of_first_glyph(t);
    // Visual order: the last letter is leftmost.
    for (size_t i = 1; i < t.glyphs.size(); ++i) EXPECT_GT(t.glyphs[i - 1].cluster, t.glyphs[i].cluster);
    // Joined forms differ from the isolated letter.
    EXPECT_NE(t.glyphs.back().id, fonts->shape(sans, "س", 40).glyphs[0].id);
}

TEST_F(TextTest, MixedNameKeepsItsScriptsInLogicalPlaces) {
    // A left-to-right line with an Arabic word inside: Latin first, the Arabic word reversed
    // in place, the Bengali after it.
    const text::ShapedText t = fonts->shape(sans, "Ana سلام রহিম", 40);
    EXPECT_FALSE(t.rtl);
    // Latin, Arabic and Bengali need at least one run each. The lower bound leaves the shaper free
    // to split further, for instance at the spaces.
    EXPECT_GE(t.runs, 3);
    EXPECT_EQ(t.glyphs.front().cluster, 0u);
    std::vector<std::string> files;
    for (const text::Glyph& g : t.glyphs) files.push_back(fonts->face_file(g.face));
    EXPECT_NE(files.back().find("Bengali"), std::string::npos);
    // Equal positions are allowed, since a glyph without an advance shares its x with the next
    // one.
    for (size_t i = 1; i < t.glyphs.size(); ++i) EXPECT_GE(t.glyphs[i].x, t.glyphs[i - 1].x);
}

TEST_F(TextTest, WidthsScaleWithSize) {
    const float w10 = text::measure(*fonts, sans, "Carrom", 10).width;
    const float w40 = text::measure(*fonts, sans, "Carrom", 40).width;
    EXPECT_GT(w10, 0);
    // Widths must grow in proportion to size. Rounding advances to whole pixels at each size would
    // break this tolerance.
    EXPECT_NEAR(w40, 4 * w10, 1e-3);
    EXPECT_GT(text::measure(*fonts, sans, "Carrom", 40).height, 40);
}

TEST_F(TextTest, FitShrinksLongLabelIntoItsBox) {
    const std::string label = "A label far too long for the little box it must fit";
    // The numbers are the starting size 40, the box width 300 and the floor 8.
    const int size = text::fit_size(*fonts, sans, label, 40, 300, 8);
    EXPECT_LT(size, 40);
    EXPECT_GT(size, 8);
    // This pair pins the result as the largest whole size that fits: the chosen size stays within
    // 300 and one step up does not.
    EXPECT_LE(text::measure(*fonts, sans, label, float(size)).width, 300);
    EXPECT_GT(text::measure(*fonts, sans, label, float(size + 1)).width, 300);
    // A label that fits keeps its size; one that never fits stops at the floor.
    EXPECT_EQ(text::fit_size(*fonts, sans, "OK", 40, 300, 8), 40);
    EXPECT_EQ(text::fit_size(*fonts, sans, label, 40, 5, 8), 8);
}

TEST_F(TextTest, FitBoxWrapsBeforeShrinking) {
    const std::string s = "Three short words";
    const float line = text::measure(*fonts, sans, s, 30).height;
    // Wide enough for the first two words and tall enough for two lines, so size 30 fits only by
    // wrapping. The extra units keep rounding from deciding the outcome.
    const text::TextSize box{text::measure(*fonts, sans, "Three short", 30).width + 1, 2 * line + 1};
    EXPECT_EQ(text::fit_box(*fonts, sans, s, 30, box, 8), 30);
    // At 0.9 of a line's height not even one line fits at size 30, so wrapping can't help and the
    // size has to drop.
    EXPECT_LT(text::fit_box(*fonts, sans, s, 30, {box.width, line * 0.9f}, 8), 30);
}

TEST_F(TextTest, WrapBreaksAtSpacesNewlinesAndInsideOverlongWords) {
    // The half unit of slack keeps "one two" on one line despite rounding.
    const float w = text::measure(*fonts, sans, "one two", 20).width + 0.5f;
    const auto lines = text::wrap(*fonts, sans, "one two three\nfour", 20, w);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "one two");
    EXPECT_EQ(lines[1], "three");
    EXPECT_EQ(lines[2], "four");

    // One word of sixteen letters with no space to break at, in a width that holds about four, has
    // to be cut between letters.
    const auto cut =
        text::wrap(*fonts, sans, "abcdefghijklmnop", 20, text::measure(*fonts, sans, "abcd", 20).width);
    EXPECT_GT(cut.size(), 2u);
    std::string joined;
    for (const auto& l : cut) {
        EXPECT_LE(text::measure(*fonts, sans, l, 20).width, text::measure(*fonts, sans, "abcd", 20).width);
        joined += l;
    }
    // Joining the pieces gives the word back, so a forced cut neither drops a letter nor adds a
    // hyphen.
    EXPECT_EQ(joined, "abcdefghijklmnop");
}

TEST_F(TextTest, OutlinesGrowTheGlyphByTheirStroke) {
    const text::ShapedText t = fonts->shape(sans, "O", 40);
    const auto fill = fonts->glyph(t.glyphs[0].face, t.glyphs[0].id, 40, 0);
    const auto outline = fonts->glyph(t.glyphs[0].face, t.glyphs[0].id, 40, 6);
    ASSERT_TRUE(fill && outline);
    // A stroke of 6 centred on the contour reaches 3 pixels out on each side. Width and height
    // thus grow by 6 and the left edge moves by 3, with tolerances for rounding to whole pixels.
    EXPECT_NEAR(outline->w - fill->w, 6, 2);
    EXPECT_NEAR(outline->h - fill->h, 6, 2);
    EXPECT_NEAR(fill->left - outline->left, 3, 1);
    // Spaces have no ink and take no atlas room.
    const text::ShapedText space = fonts->shape(sans, " ", 40);
    const auto blank = fonts->glyph(space.glyphs[0].face, space.glyphs[0].id, 40, 0);
    ASSERT_TRUE(blank);
    // A blank glyph is still a result, with page -1 in place of an atlas page. Callers must check
    // the page before drawing from it.
    EXPECT_EQ(blank->page, -1);
}

TEST_F(TextTest, BadInputShapesToNothingOrReplacement) {
    EXPECT_TRUE(fonts->shape(sans, "", 20).glyphs.empty());
    EXPECT_TRUE(fonts->shape(sans, "abc", 0).glyphs.empty());
    EXPECT_TRUE(fonts->shape(sans, "abc", std::nanf("")).glyphs.empty());
    EXPECT_TRUE(fonts->shape(text::Font{}, "abc", 20).glyphs.empty());
    // Each bad byte gives one replacement glyph, so a, two replacements and b make four. The
    // literal is split because b is a hex digit and would otherwise be read as part of the \xfe
    // escape.
    EXPECT_EQ(fonts
                  ->shape(sans,
                          "a\xff\xfe"
                          "b",
                          20)
                  .glyphs.size(),
              4u);
    EXPECT_FALSE(fonts->font_file("/nonexistent/font.ttf").has_value());
    EXPECT_FALSE(fonts->glyph(sans.id, 1, 0, 0).has_value());
}

// In these cases a broken sequence yields one U+FFFD for each of its bytes, so the three-byte
// surrogate gives three, and decoding carries on with the next byte, as the z shows.
TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    struct Case {
        std::string in;
        std::u32string out;
    };
    const Case cases[] = {
        {"a\xc3\xa9", U"a\u00e9"},
        {"\xe0\xa6\x95", U"\u0995"},
        {"\xf0\x9f\x98\x80", U"\U0001F600"},
        {"\xc3", U"\uFFFD"},                      // truncated
        {"\xc0\xaf", U"\uFFFD\uFFFD"},            // overlong
        {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
        {"\x80z", U"\uFFFDz"},
    };
    for (const Case& c : cases) EXPECT_EQ(text::decode_utf8(c.in), c.out) << c.in;
}

// The insert that finds no room wipes the atlas, raises the generation and lands on a fresh page.
// It ends the loop as id - 1, so it is present while id 0 is gone.
TEST(GlyphAtlas, StartsOverWhenItsPagesAreFull) {
    text::GlyphAtlas atlas;
    const std::vector<uint8_t> cov(200 * 200, 255);
    uint32_t id = 0;
    while (atlas.generation() == 0) ASSERT_TRUE(atlas.insert({0, id++, 200, 0}, 200, 200, 0, 0, cov.data()));
    EXPECT_EQ(atlas.pages().size(), 1u);
    EXPECT_EQ(atlas.find({0, 0, 200, 0}), nullptr);
    EXPECT_NE(atlas.find({0, id - 1, 200, 0}), nullptr);
    // Anything larger than a page is refused, not clipped.
    const std::vector<uint8_t> big(2000 * 10, 255);
    EXPECT_FALSE(atlas.insert({0, 9999, 1, 0}, 2000, 10, 0, 0, big.data()));
    // Each 200-pixel glyph takes 201 with its gap, so a 1024 page holds 5 by 5, or 25. The id - 1
    // inserts before the wipe must fill exactly MAX_PAGES such pages.
    EXPECT_EQ(text::GlyphAtlas::MAX_PAGES * (1024 / 201) * (1024 / 201), int(id - 1));
}

}  // namespace
