/*
 * Packs glyph coverage into white pages, left to right on shelves, with only the last page open
 * for new glyphs. insert finds room through _place, writes the alpha and remembers the spot for
 * find. When the last allowed page is full, _reset drops everything and bumps the generation,
 * which makes earlier coordinates and pointers from find stale.
 */
#include "platform/text/glyph_atlas.h"

namespace text {

namespace {
constexpr int PAD = 1;  // keeps linear filtering from bleeding neighbours into each other
}

const AtlasGlyph* GlyphAtlas::find(const Key& key) const {
    auto it = _glyphs.find(key);
    return it == _glyphs.end() ? nullptr : &it->second;
}

void GlyphAtlas::_reset() {
    _pages.clear();
    _glyphs.clear();
    _shelf_x = _shelf_y = _shelf_h = 0;
    ++_generation;
}

// A first glyph of 10 x 12 lands at 1, 1 and moves _shelf_x to 11, so the next starts at 12. The
// shelf below begins at 0 + 12 + 1 = 13 and its glyphs at 14, leaving row 13 blank. False means
// the page budget is spent.
bool GlyphAtlas::_place(int w, int h, int& page, int& x, int& y) {
    if (_pages.empty()) {
        _pages.push_back({PAGE_SIZE, std::vector<uint8_t>(size_t(PAGE_SIZE) * PAGE_SIZE * 4, 0), 0});
        for (size_t i = 0; i < _pages.back().rgba.size(); i += 4)
            _pages.back().rgba[i] = _pages.back().rgba[i + 1] = _pages.back().rgba[i + 2] = 255;
    }
    if (_shelf_x + w + PAD > PAGE_SIZE) {
        _shelf_x = 0;
        _shelf_y += _shelf_h + PAD;
        _shelf_h = 0;
    }
    if (_shelf_y + h + PAD > PAGE_SIZE) {
        if (int(_pages.size()) >= MAX_PAGES) return false;
        _pages.push_back({PAGE_SIZE, std::vector<uint8_t>(size_t(PAGE_SIZE) * PAGE_SIZE * 4, 0), 0});
        for (size_t i = 0; i < _pages.back().rgba.size(); i += 4)
            _pages.back().rgba[i] = _pages.back().rgba[i + 1] = _pages.back().rgba[i + 2] = 255;
        _shelf_x = _shelf_y = _shelf_h = 0;
    }
    page = int(_pages.size()) - 1;
    x = _shelf_x + PAD;
    y = _shelf_y + PAD;
    _shelf_x += w + PAD;
    if (h > _shelf_h) _shelf_h = h;
    return true;
}

std::optional<AtlasGlyph> GlyphAtlas::insert(const Key& key, int w, int h, int left, int top,
                                             const uint8_t* coverage) {
    AtlasGlyph g;
    g.left = left;
    g.top = top;
    g.w = w;
    g.h = h;
    // Stored with page -1, so that find hits next time.
    if (w <= 0 || h <= 0) {
        g.w = g.h = 0;
        _glyphs[key] = g;
        return g;
    }
    // Refused before _place, so that a glyph no page can hold does not wipe the atlas.
    if (w + 2 * PAD > PAGE_SIZE || h + 2 * PAD > PAGE_SIZE) return std::nullopt;
    if (!_place(w, h, g.page, g.x, g.y)) {
        _reset();
        if (!_place(w, h, g.page, g.x, g.y)) return std::nullopt;
    }
    AtlasPage& p = _pages[size_t(g.page)];
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            p.rgba[(size_t(g.y + row) * size_t(p.size) + size_t(g.x + col)) * 4 + 3] =
                coverage[row * w + col];
    ++p.version;
    _glyphs[key] = g;
    return g;
}

}  // namespace text
