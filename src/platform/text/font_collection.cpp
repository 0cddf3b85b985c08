/*
 * Turns font requests into loaded faces, text into positioned glyphs, and glyphs into atlas
 * bitmaps. A Font is an index into _fonts, whose chain holds indices into _faces; both lists only
 * grow, so ids stay good for the collection's life. Shaping splits a line into runs of one bidi
 * level, script and face, adding fallback faces to the chain on the way, and works in ems. The
 * face and glyph ids it yields are what glyph takes to rasterise at a pixel size.
 */
#include "platform/text/font_collection.h"

#include <fontconfig/fontconfig.h>
#include <fribidi.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cmath>

#include "platform/text/utf8.h"

namespace text {

namespace {
constexpr size_t FACES_MAX = 64;
constexpr size_t FONTS_MAX = 256;
constexpr int PIXEL_SIZE_MAX = 512;
constexpr int STROKE_MAX = 64;

FT_Library lib(void* p) {
    return static_cast<FT_Library>(p);
}

bool weak_script(hb_script_t s) {
    return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN;
}

struct Run {
    size_t start = 0, len = 0;
    int level = 0;
    hb_script_t script = HB_SCRIPT_COMMON;
    int face = 0;
};

// Standard reordering of runs: from the highest level down to the lowest odd level, reverse
// every maximal sequence of runs at that level or above.
void reorder_runs(std::vector<Run>& runs) {
    if (runs.empty()) return;
    int hi = 0, lo_odd = 1000;
    for (const Run& r : runs) {
        hi = std::max(hi, r.level);
        if (r.level % 2 == 1) lo_odd = std::min(lo_odd, r.level);
    }
    // Levels 0 1 2 1 for runs A B C D: level 2 reverses C alone, level 1 reverses B C D, giving A
    // D C B. Glyphs inside a run are not touched here; HarfBuzz orders them by the run's
    // direction.
    for (int lvl = hi; lvl >= lo_odd && lvl > 0; --lvl) {
        size_t i = 0;
        while (i < runs.size()) {
            if (runs[i].level < lvl) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < runs.size() && runs[j].level >= lvl) ++j;
            std::reverse(runs.begin() + long(i), runs.begin() + long(j));
            i = j;
        }
    }
}
}  // namespace

struct FontCollection::Face {
    std::string file;
    int index = 0;
    FT_Face ft = nullptr;
    hb_font_t* hb = nullptr;
    int upem = 1000;
    int pixel_size = 0;  // size FreeType is set to now
    ~Face() {
        // The HarfBuzz font holds its own reference to the FreeType face through its hb_face_t, so
        // each side releases just what it took.
        if (hb) hb_font_destroy(hb);
        if (ft) FT_Done_Face(ft);
    }
};

namespace {
// fontconfig is process-wide: it starts with the first collection and is torn down with the last.
int fontconfig_users = 0;
}  // namespace

FontCollection::FontCollection() {
    static uint64_t counter = 0;
    _serial = ++counter;
}

std::unique_ptr<FontCollection> FontCollection::create() {
    if (fontconfig_users == 0 && !FcInit()) return nullptr;
    // Counted before the object exists, as the destructor takes one off: when FreeType fails
    // below, dropping c restores the count.
    ++fontconfig_users;
    std::unique_ptr<FontCollection> c(new FontCollection());
    FT_Library ft = nullptr;
    if (FT_Init_FreeType(&ft) != 0) return nullptr;
    c->_ft = ft;
    return c;
}

FontCollection::~FontCollection() {
    // Faces go first: FT_Done_Face needs the library that FT_Done_FreeType takes down.
    _faces.clear();
    if (_ft) FT_Done_FreeType(lib(_ft));
    if (--fontconfig_users == 0) FcFini();
}

// Gives the face's index in _faces, loading it on first use. Fonts that resolve to the same file
// and index share one face, which counts once towards FACES_MAX. A failed load is not remembered,
// so the next call tries again.
std::optional<int> FontCollection::_load_face(const std::string& file, int index) {
    auto key = std::make_pair(file, index);
    if (auto it = _face_by_file.find(key); it != _face_by_file.end()) return it->second;
    if (_faces.size() >= FACES_MAX) return std::nullopt;
    auto face = std::make_unique<Face>();
    face->file = file;
    face->index = index;
    if (FT_New_Face(lib(_ft), file.c_str(), index, &face->ft) != 0) {
        face->ft = nullptr;
        return std::nullopt;
    }
    if (!FT_IS_SCALABLE(face->ft)) return std::nullopt;
    face->upem = face->ft->units_per_EM > 0 ? face->ft->units_per_EM : 1000;
    // Shaping at one unit per font unit, unhinted, keeps widths linear in the size.
    hb_face_t* hbf = hb_ft_face_create_referenced(face->ft);
    face->hb = hb_font_create(hbf);
    hb_face_destroy(hbf);
    // Positions come out in font units, so dividing by upem gives ems: an advance of 600 at upem
    // 1000 is 0.6, or 12 pixels at size 20. The pixel size that glyph sets on the FreeType face
    // has no effect on this.
    hb_font_set_scale(face->hb, face->upem, face->upem);
    _faces.push_back(std::move(face));
    const int id = int(_faces.size()) - 1;
    _face_by_file[key] = id;
    return id;
}

namespace {
// The caller owns the pattern. Both substitutions must run before matching or sorting: they apply
// the user's configuration and fill in what the request left open.
FcPattern* pattern_for(const FontSpec& spec) {
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(spec.family.c_str()));
    FcPatternAddInteger(pat, FC_WEIGHT, FcWeightFromOpenType(std::clamp(spec.weight, 1, 1000)));
    FcPatternAddInteger(pat, FC_SLANT, spec.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    return pat;
}

// Copies the path out, because the string belongs to the pattern and goes with it. A pattern
// without an index means face 0.
bool file_of(FcPattern* font, std::string& file, int& index) {
    FcChar8* f = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &f) != FcResultMatch || !f) return false;
    file = reinterpret_cast<const char*>(f);
    index = 0;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    return true;
}
}  // namespace

// Equal requests share one entry, and with it the fallbacks already found. fontconfig gives the
// closest font, not only an exact one, so the face may be of another family.
Font FontCollection::font(const FontSpec& spec) {
    for (size_t i = 0; i < _fonts.size(); ++i) {
        const FontSpec& s = _fonts[i].spec;
        if (s.family == spec.family && s.weight == spec.weight && s.italic == spec.italic)
            return Font{this, int(i)};
    }
    if (_fonts.size() >= FONTS_MAX) return Font{};
    FcPattern* pat = pattern_for(spec);
    FcResult res;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    FcPatternDestroy(pat);
    std::optional<int> face;
    if (match) {
        std::string file;
        int index = 0;
        if (file_of(match, file, index)) face = _load_face(file, index);
        FcPatternDestroy(match);
    }
    if (!face) return Font{};
    _fonts.push_back({spec, {*face}});
    return Font{this, int(_fonts.size()) - 1};
}

std::optional<Font> FontCollection::font_file(const std::string& path, const FontSpec& fallback_spec) {
    if (_fonts.size() >= FONTS_MAX) return std::nullopt;
    auto face = _load_face(path, 0);
    if (!face) return std::nullopt;
    _fonts.push_back({fallback_spec, {*face}});
    return Font{this, int(_fonts.size()) - 1};
}

std::string FontCollection::face_file(int face) const {
    if (face < 0 || size_t(face) >= _faces.size()) return {};
    return _faces[size_t(face)]->file;
}

std::optional<int> FontCollection::_fallback_for(const FontSpec& spec, char32_t cp) {
    FcPattern* pat = pattern_for(spec);
    FcResult res;
    FcFontSet* set = FcFontSort(nullptr, pat, FcFalse, nullptr, &res);
    FcPatternDestroy(pat);
    if (!set) return std::nullopt;
    // Among the faces that cover the character, one of the asked family's own script faces
    // ("Noto Sans" -> "Noto Sans Arabic") matches the look best; else the best-ranked one.
    FcPattern* best = nullptr;
    // The space makes the prefix end at a word: "Noto Sans " accepts "Noto Sans Arabic" but not
    // "Noto Sans" itself, which can still win by rank.
    const std::string prefix = spec.family + " ";
    for (int i = 0; i < set->nfont; ++i) {
        FcCharSet* cs = nullptr;
        if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &cs) != FcResultMatch || !cs) continue;
        if (!FcCharSetHasChar(cs, cp)) continue;
        if (!best) best = set->fonts[i];
        FcChar8* fam = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &fam) == FcResultMatch && fam &&
            std::string_view(reinterpret_cast<const char*>(fam)).starts_with(prefix)) {
            best = set->fonts[i];
            break;
        }
    }
    std::optional<int> found;
    std::string file;
    int index = 0;
    if (best && file_of(best, file, index)) found = _load_face(file, index);
    FcFontSetDestroy(set);
    return found;
}

// Tries the face of the run in progress first, so that a space or punctuation mark it has does not
// split the run; then the chain in order; then fontconfig. A face found there joins the chain, so
// the next character it covers needs no search. When nothing covers the character, the primary
// face is returned and shows its missing-glyph shape.
int FontCollection::_face_for(FontEntry& entry, char32_t cp, int preferred) {
    auto covers = [&](int f) { return FT_Get_Char_Index(_faces[size_t(f)]->ft, cp) != 0; };
    if (preferred >= 0 && covers(preferred)) return preferred;
    for (int f : entry.chain)
        if (covers(f)) return f;
    if (cp < 0x20 || cp == 0xFFFD) return entry.chain.front();
    if (auto f = _fallback_for(entry.spec, cp); f && covers(*f)) {
        if (std::find(entry.chain.begin(), entry.chain.end(), *f) == entry.chain.end())
            entry.chain.push_back(*f);
        return *f;
    }
    return entry.chain.front();
}

// Works at size 1: lengths are in ems, to be multiplied by the pixel size. The font must be a
// valid one of this collection, as its id indexes _fonts directly. Empty text still gets the
// primary face's ascent and descent.
ShapedText FontCollection::_shape_units(const Font& font, const std::u32string& text) {
    FontEntry& entry = _fonts[size_t(font.id)];
    ShapedText out;
    out.size = 1;
    const Face& primary = *_faces[size_t(entry.chain.front())];
    out.ascent = float(primary.ft->ascender) / float(primary.upem);
    out.descent = float(-primary.ft->descender) / float(primary.upem);
    if (text.empty()) return out;

    const auto n = FriBidiStrIndex(text.size());
    std::vector<FriBidiChar> chars(text.begin(), text.end());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    fribidi_get_bidi_types(chars.data(), n, types.data());
    fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
    // ON lets the first strong character decide the paragraph's direction, which fribidi writes
    // back to base.
    FriBidiParType base = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) == 0)
        std::fill(levels.begin(), levels.end(), FriBidiLevel(0));
    out.rtl = FRIBIDI_IS_RTL(base);

    // Weak characters (spaces, digits' neighbours, marks) take the script around them.
    hb_unicode_funcs_t* uf = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> scripts(text.size());
    hb_script_t last = HB_SCRIPT_COMMON;
    for (size_t i = 0; i < text.size(); ++i) {
        hb_script_t s = hb_unicode_script(uf, text[i]);
        if (weak_script(s)) s = last;
        scripts[i] = s;
        last = s;
    }
    // Characters before the first real script look ahead instead: in "1 д" the digit and the space
    // are still common after the first pass and become Cyrillic here. Text with no real script at
    // all becomes Latin.
    hb_script_t next = HB_SCRIPT_LATIN;
    for (size_t i = text.size(); i-- > 0;) {
        if (weak_script(scripts[i]))
            scripts[i] = next;
        else
            next = scripts[i];
    }

    std::vector<Run> runs;
    for (size_t i = 0; i < text.size(); ++i) {
        const int prefer = runs.empty() ? -1 : runs.back().face;
        const int face = _face_for(entry, text[i], prefer);
        const int level = int(levels[i]);
        if (runs.empty() || runs.back().level != level || runs.back().script != scripts[i] ||
            runs.back().face != face)
            runs.push_back({i, 0, level, scripts[i], face});
        ++runs.back().len;
    }
    out.runs = int(runs.size());
    reorder_runs(runs);

    hb_buffer_t* buf = hb_buffer_create();
    float pen = 0;
    for (const Run& r : runs) {
        Face& face = *_faces[size_t(r.face)];
        hb_buffer_clear_contents(buf);
        // The whole line goes in with the run's range marked, so letters can take their joining
        // forms across a run boundary and clusters are indices into the line, not the run.
        hb_buffer_add_utf32(buf, reinterpret_cast<const uint32_t*>(text.data()), int(text.size()),
                            unsigned(r.start), int(r.len));
        // Clearing the buffer drops these three, so each run sets them again. Right-to-left runs
        // come out with the leftmost glyph first, which lets the pen move right for both
        // directions.
        hb_buffer_set_direction(buf, r.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buf, r.script);
        hb_buffer_set_language(buf, hb_language_get_default());
        hb_shape(face.hb, buf, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);
        const float k = 1.0f / float(face.upem);
        for (unsigned g = 0; g < count; ++g) {
            Glyph gl;
            gl.face = r.face;
            gl.id = info[g].codepoint;
            gl.cluster = info[g].cluster;
            // Offsets shift this glyph alone, as for a mark over its base, and do not move the
            // pen. HarfBuzz's y points up and the result's points down, hence the minus below.
            gl.x = pen + float(pos[g].x_offset) * k;
            gl.y = -float(pos[g].y_offset) * k;
            gl.advance = float(pos[g].x_advance) * k;
            pen += gl.advance;
            out.glyphs.push_back(gl);
        }
        out.ascent = std::max(out.ascent, float(face.ft->ascender) * k);
        out.descent = std::max(out.descent, float(-face.ft->descender) * k);
    }
    hb_buffer_destroy(buf);
    out.width = pen;
    return out;
}

std::optional<AtlasGlyph> FontCollection::glyph(int face_id, uint32_t glyph_id, int pixel_size, int stroke) {
    if (face_id < 0 || size_t(face_id) >= _faces.size() || pixel_size <= 0 || pixel_size > PIXEL_SIZE_MAX ||
        stroke < 0 || stroke > STROKE_MAX)
        return std::nullopt;
    const GlyphAtlas::Key key{face_id, glyph_id, pixel_size, stroke};
    if (const AtlasGlyph* g = _atlas.find(key)) return *g;
    Face& face = *_faces[size_t(face_id)];
    // The size is state of the FT_Face, shared by every font that uses it, so it is set only when
    // it differs from the last one.
    if (face.pixel_size != pixel_size) {
        if (FT_Set_Pixel_Sizes(face.ft, 0, FT_UInt(pixel_size)) != 0) return std::nullopt;
        face.pixel_size = pixel_size;
    }
    if (FT_Load_Glyph(face.ft, glyph_id, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return std::nullopt;
    FT_Glyph g = nullptr;
    if (FT_Get_Glyph(face.ft->glyph, &g) != 0) return std::nullopt;
    if (stroke > 0 && g->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(lib(_ft), &stroker) == 0) {
            // The radius is half the stroke in 26.6 units: stroke 2 gives 64, one pixel on each
            // side of the outline.
            FT_Stroker_Set(stroker, FT_Fixed(stroke * 32), FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_Stroke(&g, stroker, 1);
            FT_Stroker_Done(stroker);
        }
    }
    std::optional<AtlasGlyph> out;
    // On success g is replaced by the bitmap glyph and the old one freed, so the one FT_Done_Glyph
    // below serves both outcomes.
    if (FT_Glyph_To_Bitmap(&g, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        auto* bg = reinterpret_cast<FT_BitmapGlyph>(g);
        const FT_Bitmap& bm = bg->bitmap;
        const int w = int(bm.width), h = int(bm.rows);
        std::vector<uint8_t> cov(size_t(std::max(0, w * h)));
        // Rows may be padded to pitch bytes; the atlas wants them packed at w. A glyph without
        // ink, such as a space, has nothing to copy and still gets an atlas entry.
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col) cov[size_t(row * w + col)] = bm.buffer[row * bm.pitch + col];
        out = _atlas.insert(key, w, h, bg->left, bg->top, cov.data());
    }
    FT_Done_Glyph(g);
    return out;
}

}  // namespace text
