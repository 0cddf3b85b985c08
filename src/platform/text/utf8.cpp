/*
 * Decodes UTF-8 into code points. The lead byte gives the sequence length and the smallest value
 * that length may carry, each continuation byte adds six bits, and the result is checked before it
 * is accepted.
 */
#include "platform/text/utf8.h"

namespace text {

std::u32string decode_utf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        int len = 0;
        char32_t cp = 0;
        // Rejects overlong forms: C0 80 decodes to 0, below 0x80, and so yields two U+FFFD.
        char32_t min = 0;
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            len = 2, cp = b & 0x1F, min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            len = 3, cp = b & 0x0F, min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            len = 4, cp = b & 0x07, min = 0x10000;
        }
        // A stray continuation byte leaves len at 0, and a sequence cut off by the end fails here,
        // before the loop could read past it.
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const unsigned char c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (ok) {
            out.push_back(cp);
            i += len;
        } else {
            out.push_back(U'\uFFFD');
            // Skipping one byte keeps what follows a broken lead: E2 41 gives U+FFFD, then "A".
            ++i;
        }
    }
    return out;
}

}  // namespace text
