#pragma once

#include <cstdint>
#include <vector>

namespace text {

struct Glyph {
    int face = 0;       // index into the collection's faces
    uint32_t id = 0;    // glyph index in that face
    float x = 0;        // pen position from the line's left end, pixels
    float y = 0;        // offset from the baseline, pixels, y down
    float advance = 0;  // horizontal advance, pixels
    uint32_t cluster = 0;
};

// One shaped line. Positions scale linearly with size, since shaping is unhinted.
struct ShapedText {
    std::vector<Glyph> glyphs;  // visual order, left to right
    float size = 0;
    float width = 0;
    float ascent = 0;   // above the baseline, positive
    float descent = 0;  // below the baseline, positive
    bool rtl = false;   // paragraph direction
    int runs = 0;       // shaping runs (script, direction or face changes)

    float height() const { return ascent + descent; }
    ShapedText scaled(float new_size) const;
};

}  // namespace text
