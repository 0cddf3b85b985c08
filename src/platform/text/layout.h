#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/font_collection.h"

namespace text {

struct TextSize {
    float width = 0;
    float height = 0;
};

// Width and line height of s on one line.
TextSize measure(FontCollection& fonts, const Font& font, std::string_view s, float size);

// Greedy wrapping at spaces and explicit newlines; a word wider than the width is split
// between characters. A width of zero or less wraps only at newlines.
std::vector<std::string> wrap(FontCollection& fonts, const Font& font, std::string_view s, float size,
                              float width);

// The largest whole size from size down to min_size at which s fits width on one line;
// min_size when nothing fits.
int fit_size(FontCollection& fonts, const Font& font, std::string_view s, int size, float width,
             int min_size);

// The largest whole size from size down to min_size at which s, wrapped to the box's width,
// fits the box's height too; min_size when nothing fits.
int fit_box(FontCollection& fonts, const Font& font, std::string_view s, int size, TextSize box,
            int min_size);

}  // namespace text
