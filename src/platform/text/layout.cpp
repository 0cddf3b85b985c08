/*
 * Measures, wraps and shrinks text by shaping it and reading the widths. wrap splits at newlines
 * and passes each paragraph to wrap_paragraph, which fills lines word by word; fit_box repeats
 * that at falling sizes until the box holds the result. Candidate lines are shaped whole, because
 * kerning and joining can make a line's width differ from the sum of its parts.
 */
#include "platform/text/layout.h"

#include <cmath>

namespace text {

namespace {
// Byte length of the UTF-8 sequence starting with b (1 for stray bytes).
size_t seq_len(unsigned char b) {
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 1;
}

float width_of(FontCollection& fonts, const Font& font, std::string_view s, float size) {
    return fonts.shape(font, s, size).width;
}

void wrap_paragraph(FontCollection& fonts, const Font& font, std::string_view para, float size, float width,
                    std::vector<std::string>& out) {
    std::string line;
    size_t i = 0;
    while (i <= para.size()) {
        size_t sp = para.find(' ', i);
        if (sp == std::string_view::npos) sp = para.size();
        std::string_view word = para.substr(i, sp - i);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        // A width of 0 or less turns wrapping off.
        if (width <= 0 || width_of(fonts, font, candidate, size) <= width) {
            line = std::move(candidate);
        } else {
            if (!line.empty()) out.push_back(line);
            line.clear();
            // A word that cannot stand on a line of its own is cut between characters.
            size_t k = 0;
            // With 20-pixel characters and a width of 50, "abcde" gives "ab" and "cd", and "e"
            // stays open for the next word. A word that fits alone comes through uncut. A line
            // takes at least one character even when that is too wide, so the loop moves on.
            while (k < word.size()) {
                const size_t n = std::min(seq_len(static_cast<unsigned char>(word[k])), word.size() - k);
                std::string next = line + std::string(word.substr(k, n));
                if (!line.empty() && width_of(fonts, font, next, size) > width) {
                    out.push_back(line);
                    line = std::string(word.substr(k, n));
                } else {
                    line = std::move(next);
                }
                k += n;
            }
        }
        i = sp + 1;
    }
    out.push_back(line);
}
}  // namespace

TextSize measure(FontCollection& fonts, const Font& font, std::string_view s, float size) {
    const ShapedText t = fonts.shape(font, s, size);
    return {t.width, t.height()};
}

std::vector<std::string> wrap(FontCollection& fonts, const Font& font, std::string_view s, float size,
                              float width) {
    std::vector<std::string> out;
    size_t i = 0;
    while (true) {
        const size_t nl = s.find('\n', i);
        wrap_paragraph(fonts, font, s.substr(i, nl == std::string_view::npos ? s.npos : nl - i), size, width,
                       out);
        if (nl == std::string_view::npos) break;
        i = nl + 1;
    }
    return out;
}

int fit_size(FontCollection& fonts, const Font& font, std::string_view s, int size, float width,
             int min_size) {
    // Widths are linear in the size, so one shaping answers every size.
    const float unit = fonts.shape(font, s, 1.0f).width;
    // With unit 5 and width 90, size 20 becomes 18, as 19 still gives 95. min_size is returned
    // even when it is too wide.
    int k = size;
    while (k > min_size && unit * float(k) > width) --k;
    return k;
}

int fit_box(FontCollection& fonts, const Font& font, std::string_view s, int size, TextSize box,
            int min_size) {
    const float line_h = fonts.shape(font, s, 1.0f).height();
    int k = size;
    while (k > min_size) {
        // Wrapped afresh at each size, since smaller text can break elsewhere. With a line height
        // of 1.25, three lines need 75 pixels at size 20 and fit a box of 60 at 16.
        const auto lines = wrap(fonts, font, s, float(k), box.width);
        bool fits = float(lines.size()) * line_h * float(k) <= box.height;
        // wrap can leave a single character wider than the box on a line, so widths are checked
        // too.
        for (const std::string& l : lines)
            if (width_of(fonts, font, l, float(k)) > box.width) fits = false;
        if (fits) break;
        --k;
    }
    return k;
}

}  // namespace text
