#include "hud/kit/peer_text.h"

#include "platform/text/utf8.h"

namespace hud {

namespace {
bool dropped(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return true;          // C0 and C1 controls
    if (c >= 0x202A && c <= 0x202E) return true;                   // embeddings and overrides
    if (c >= 0x2066 && c <= 0x2069) return true;                   // isolates
    if (c == 0x200E || c == 0x200F || c == 0x061C) return true;    // direction marks
    if (c == 0xFFFD || (c >= 0xFFF9 && c <= 0xFFFB)) return true;  // broken bytes, annotations
    return c == 0x2028 || c == 0x2029;                             // line and paragraph separators
}
}  // namespace

std::string utf8_of(std::u32string_view cps) {
    std::string r;
    r.reserve(cps.size());
    for (char32_t c : cps) {
        if (c < 0x80) {
            r += char(c);
        } else if (c < 0x800) {
            r += char(0xC0 | (c >> 6));
            r += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            r += char(0xE0 | (c >> 12));
            r += char(0x80 | ((c >> 6) & 0x3F));
            r += char(0x80 | (c & 0x3F));
        } else {
            r += char(0xF0 | (c >> 18));
            r += char(0x80 | ((c >> 12) & 0x3F));
            r += char(0x80 | ((c >> 6) & 0x3F));
            r += char(0x80 | (c & 0x3F));
        }
    }
    return r;
}

std::string peer_text(std::string_view s, std::size_t max_points) {
    // Decoding a huge string costs as much as the string: only what can survive the cap is read.
    const std::string_view head = s.substr(0, std::min(s.size(), (max_points + 1) * 4 * 4));
    std::u32string kept;
    for (char32_t c : text::decode_utf8(head)) {
        if (dropped(c)) continue;
        if (kept.size() > max_points) break;
        kept += c;
    }
    if (kept.size() > max_points || head.size() < s.size()) {
        kept.resize(std::min(kept.size(), max_points));
        while (!kept.empty() && kept.back() == U' ') kept.pop_back();
        kept += U'\u2026';
    }
    return utf8_of(kept);
}

}  // namespace hud
