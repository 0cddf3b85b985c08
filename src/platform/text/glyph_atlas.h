#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace text {

// A page of white texels whose alpha is the glyph coverage, so a tint gives the text colour.
struct AtlasPage {
    int size = 0;
    std::vector<uint8_t> rgba;
    uint32_t version = 0;  // bumps whenever a glyph is added
};

struct AtlasGlyph {
    int page = -1;  // -1 for glyphs without ink (spaces)
    int x = 0, y = 0, w = 0, h = 0;
    int left = 0;  // bitmap's left edge from the pen position
    int top = 0;   // bitmap's top edge above the baseline
};

// Shelf-packed glyph pages. When the page budget is spent the whole atlas starts over and its
// generation bumps, so holders of old coordinates know to look glyphs up again.
class GlyphAtlas {
  public:
    static constexpr int PAGE_SIZE = 1024;
    static constexpr int MAX_PAGES = 4;

    using Key = std::tuple<int, uint32_t, int, int>;  // face, glyph, pixel size, stroke

    const AtlasGlyph* find(const Key& key) const;
    // Stores a coverage bitmap (w x h bytes, pitch w); nullopt when it can never fit a page.
    std::optional<AtlasGlyph> insert(const Key& key, int w, int h, int left, int top,
                                     const uint8_t* coverage);

    const std::vector<AtlasPage>& pages() const { return _pages; }
    uint32_t generation() const { return _generation; }

  private:
    bool _place(int w, int h, int& page, int& x, int& y);
    void _reset();

    std::vector<AtlasPage> _pages;
    // Every glyph of every text command is looked up each time an item tessellates.
    struct KeyHash {
        size_t operator()(const Key& k) const {
            size_t h = size_t(uint32_t(std::get<0>(k)));
            h = h * 1000003u ^ std::get<1>(k);
            h = h * 1000003u ^ size_t(uint32_t(std::get<2>(k)));
            return h * 1000003u ^ size_t(uint32_t(std::get<3>(k)));
        }
    };
    std::unordered_map<Key, AtlasGlyph, KeyHash> _glyphs;
    int _shelf_x = 0, _shelf_y = 0, _shelf_h = 0;
    uint32_t _generation = 0;
};

}  // namespace text
