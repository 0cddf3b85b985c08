/*
 * Resizes an already shaped line by multiplying its lengths by one ratio, so a single shaping
 * result serves many sizes.
 */
#include "platform/text/shaped_text.h"

namespace text {

ShapedText ShapedText::scaled(float new_size) const {
    ShapedText out = *this;
    // A source without a size gets factor 0, which collapses the line instead of dividing by zero.
    const float k = size > 0 ? new_size / size : 0.0f;
    for (Glyph& g : out.glyphs) {
        g.x *= k;
        g.y *= k;
        g.advance *= k;
    }
    out.size = new_size;
    out.width *= k;
    out.ascent *= k;
    out.descent *= k;
    return out;
}

}  // namespace text
