// The page's text: the browser's own canvas text, rasterised glyph by glyph into the same atlas the
// desktop's FreeType fills. The page loads the families by @font-face before the program starts.
// The browser picks fallback faces itself, so a font is one face; a "glyph" is a code point, placed
// at the pen positions the browser measures for each prefix of the line (kerning and all). Lines
// run left to right: there is no bidi reordering here.
#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdlib>

#include "platform/text/font_collection.h"
#include "platform/text/utf8.h"

// clang-format off
EM_JS(void, carrom_text_line, (const char* css, const char* utf8, double* pens, int count, double* metrics), {
    const c = Module.carromTextCanvas || (Module.carromTextCanvas = document.createElement("canvas"));
    const g = c.getContext("2d");
    g.font = UTF8ToString(css);
    const m = g.measureText("");
    HEAPF64[(metrics >> 3)] = m.fontBoundingBoxAscent;
    HEAPF64[(metrics >> 3) + 1] = m.fontBoundingBoxDescent;
    const chars = Array.from(UTF8ToString(utf8));
    let prefix = "";
    for (let i = 0; i < count; ++i) {
        // UTF8ToString stops at a NUL, so chars can be shorter than count; the remaining pens then
        // repeat the last width.
        if (i < chars.length) prefix += chars[i];
        HEAPF64[(pens >> 3) + i] = g.measureText(prefix).width;
    }
});

// A malloc'd block [width, height, left, top, coverage bytes...], or 0 for a glyph without ink.
EM_JS(int*, carrom_text_glyph, (const char* css, int cp, int stroke), {
    const c = Module.carromGlyphCanvas || (Module.carromGlyphCanvas = document.createElement("canvas"));
    let g = c.getContext("2d", {willReadFrequently: true});
    const ch = String.fromCodePoint(cp);
    g.font = UTF8ToString(css);
    const m = g.measureText(ch);
    const pad = stroke + 2;
    const left = Math.floor(-m.actualBoundingBoxLeft) - pad;
    const top = Math.ceil(m.actualBoundingBoxAscent) + pad;
    const w = Math.ceil(m.actualBoundingBoxRight) + pad - left;
    const h = top + Math.ceil(m.actualBoundingBoxDescent) + pad;
    if (!(w > 2 * pad) || !(h > 2 * pad) || w > 4096 || h > 4096) return 0;
    if (c.width < w || c.height < h) {
        // The canvas only grows, so it can be reused from glyph to glyph. Setting its size resets
        // the context's state, which is why font and styles are set after this point.
        c.width = Math.max(c.width, w);
        c.height = Math.max(c.height, h);
        g = c.getContext("2d", {willReadFrequently: true});
    }
    g.clearRect(0, 0, c.width, c.height);
    g.font = UTF8ToString(css);
    g.textBaseline = "alphabetic";
    g.fillStyle = "#fff";
    g.strokeStyle = "#fff";
    if (stroke > 0) {
        // The line is centred on the outline and reaches stroke / 2 beyond it, which the padding
        // of stroke + 2 covers.
        g.lineWidth = stroke;
        g.lineJoin = "round";
        g.strokeText(ch, -left, top);
    } else {
        // Shifts the pen origin so that the box's top-left corner lands on canvas pixel 0, 0: with
        // left = -3 the glyph is drawn at x = 3.
        g.fillText(ch, -left, top);
    }
    const px = g.getImageData(0, 0, w, h).data;
    const out = _malloc(16 + w * h);
    HEAP32[out >> 2] = w;
    HEAP32[(out >> 2) + 1] = h;
    HEAP32[(out >> 2) + 2] = left;
    HEAP32[(out >> 2) + 3] = top;
    for (let i = 0; i < w * h; ++i) HEAPU8[out + 16 + i] = px[4 * i + 3];
    return out;
});
// clang-format on

namespace text {

namespace {
constexpr size_t FONTS_MAX = 256;
constexpr int PIXEL_SIZE_MAX = 512;
constexpr int STROKE_MAX = 64;
// Lines are measured at this size and scaled, as the desktop shapes at one unit per font unit.
constexpr double MEASURE_PX = 256.0;

// Encodes code points for the trip to the browser. Array.from splits a string by code point, so
// its items line up with the elements of text, even above 0xFFFF. Example: U+00E9 becomes C3 A9.
std::string to_utf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Builds a CSS font shorthand, where style and weight must precede the size and the family comes
// last. A size of 24 is written as "24.000000px"; sans-serif steps in when the family is not
// available.
std::string css_font(const FontSpec& spec, double px) {
    std::string css = spec.italic ? "italic " : "";
    css += std::to_string(spec.weight) + " " + std::to_string(px) + "px \"" + spec.family + "\", sans-serif";
    return css;
}
}  // namespace

// Only the description is kept, since the browser holds the font data itself.
struct FontCollection::Face {
    FontSpec spec;
};

// Numbers the collections from 1 in order of creation, so each has its own serial.
FontCollection::FontCollection() {
    static uint64_t counter = 0;
    _serial = ++counter;
}

std::unique_ptr<FontCollection> FontCollection::create() {
    return std::unique_ptr<FontCollection>(new FontCollection());
}

// Defined after Face, because destroying the owned faces needs the complete type.
FontCollection::~FontCollection() = default;

std::optional<int> FontCollection::_load_face(const std::string&, int) {
    return std::nullopt;
}

// Equal family, weight and slant give back the existing id. The search comes before the limit
// check, so a full collection still finds its known fonts and returns a default Font only for a
// new one.
Font FontCollection::font(const FontSpec& spec) {
    for (size_t i = 0; i < _fonts.size(); ++i) {
        const FontSpec& s = _fonts[i].spec;
        if (s.family == spec.family && s.weight == spec.weight && s.italic == spec.italic)
            return Font{this, int(i)};
    }
    if (_fonts.size() >= FONTS_MAX) return Font{};
    auto face = std::make_unique<Face>();
    face->spec = spec;
    _faces.push_back(std::move(face));
    // The chain holds just the face pushed above, so that push has to come first for the index to
    // be right.
    _fonts.push_back({spec, {int(_faces.size()) - 1}});
    return Font{this, int(_fonts.size()) - 1};
}

// Font files reach the page as @font-face families, not as paths.
std::optional<Font> FontCollection::font_file(const std::string&, const FontSpec&) {
    return std::nullopt;
}

// There is no path to report here, so the family name stands in; an index out of range gives an
// empty string.
std::string FontCollection::face_file(int face) const {
    if (face < 0 || size_t(face) >= _faces.size()) return {};
    return _faces[size_t(face)]->spec.family;
}

std::optional<int> FontCollection::_fallback_for(const FontSpec&, char32_t) {
    return std::nullopt;
}

// font() gives each entry a chain of one face, so front() exists and the code point makes no
// difference.
int FontCollection::_face_for(FontEntry& entry, char32_t, int) {
    return entry.chain.front();
}

ShapedText FontCollection::_shape_units(const Font& font, const std::u32string& text) {
    const FontEntry& entry = _fonts[size_t(font.id)];
    const int face = _face_for(_fonts[size_t(font.id)], 0, -1);
    // One more entry than there are glyphs: the leading 0 is the first pen position, and the
    // browser fills the rest from pens + 1. With prefix widths 100 and 180, the second glyph
    // starts at 100 and advances 80, before the division.
    std::vector<double> pens(text.size() + 1, 0.0);
    double metrics[2] = {0, 0};
    const std::string css = css_font(entry.spec, MEASURE_PX);
    const std::string utf8 = to_utf8(text);
    carrom_text_line(css.c_str(), utf8.c_str(), pens.data() + 1, int(text.size()), metrics);
    ShapedText out;
    out.size = 1;
    out.ascent = float(metrics[0] / MEASURE_PX);
    out.descent = float(metrics[1] / MEASURE_PX);
    out.runs = text.empty() ? 0 : 1;
    for (size_t i = 0; i < text.size(); ++i) {
        Glyph g;
        g.face = face;
        g.id = uint32_t(text[i]);
        g.cluster = uint32_t(i);
        g.x = float(pens[i] / MEASURE_PX);
        g.advance = float((pens[i + 1] - pens[i]) / MEASURE_PX);
        out.glyphs.push_back(g);
    }
    out.width = float(pens.back() / MEASURE_PX);
    return out;
}

// Looks in the atlas first and has the browser rasterise only on a miss. The limits are tested
// before anything else, which also keeps String.fromCodePoint within its valid range.
std::optional<AtlasGlyph> FontCollection::glyph(int face_id, uint32_t glyph_id, int pixel_size, int stroke) {
    if (face_id < 0 || size_t(face_id) >= _faces.size() || pixel_size <= 0 || pixel_size > PIXEL_SIZE_MAX ||
        stroke < 0 || stroke > STROKE_MAX || glyph_id > 0x10FFFF)
        return std::nullopt;
    // Stroke is part of the key, since the filled glyph and each outline width are different
    // bitmaps.
    const GlyphAtlas::Key key{face_id, glyph_id, pixel_size, stroke};
    if (const AtlasGlyph* g = _atlas.find(key)) return *g;
    const std::string css = css_font(_faces[size_t(face_id)]->spec, pixel_size);
    int* block = carrom_text_glyph(css.c_str(), int(glyph_id), stroke);
    // A glyph without a bitmap, such as a space, is still entered under its key, with zero size.
    if (!block) return _atlas.insert(key, 0, 0, 0, 0, nullptr);
    // Four 32-bit ints make up the 16 header bytes, so the coverage starts at block + 4.
    const auto* coverage = reinterpret_cast<const uint8_t*>(block + 4);
    std::optional<AtlasGlyph> out = _atlas.insert(key, block[0], block[1], block[2], block[3], coverage);
    // The block came from _malloc on the JavaScript side and belongs to this function, which reads
    // its header and coverage before releasing it.
    std::free(block);
    return out;
}

}  // namespace text
