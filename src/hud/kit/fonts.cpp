/*
 * Looks up the faces once at construction and answers width queries by shaping a string at size 1
 * on first use, then scaling the stored result.
 */
#include "hud/kit/fonts.h"

#include <algorithm>

namespace hud {

Fonts::Fonts(text::FontCollection& fonts) : _fc(&fonts) {
    _faces[int(Face::SANS)] = fonts.font({"Noto Sans", 400});
    _faces[int(Face::SANS_BOLD)] = fonts.font({"Noto Sans", 700});
    _faces[int(Face::SANS_HEAVY)] = _faces[int(Face::SANS_BOLD)];
    _faces[int(Face::SERIF)] = fonts.font({"Noto Serif Display", 700});
    _faces[int(Face::CAPS)] = _faces[int(Face::SANS_BOLD)];
    _faces[int(Face::SERIF_CAPS)] = fonts.font({"Noto Serif", 700});
}

int Fonts::heavy_stroke(Face f, double size) {
    return f == Face::SANS_HEAVY ? std::max(1, int(size * 0.035)) : 0;
}

double Fonts::width(Face f, std::string_view s, double size) {
    if (!_fc || s.empty()) return 0.0;
    auto& unit = _unit[static_cast<int>(f)];
    auto it = unit.find(s);
    if (it == unit.end()) {
        // The limit counts all six maps together, so reaching it empties every one.
        if (_units >= WIDTHS_MAX) {
            for (auto& u : _unit) u.clear();
            _units = 0;
        }
        ++_units;
        it = unit.emplace(std::string(s), _fc->shape(font(f), s, 1.0f).width).first;
    }
    // The stroke is added once per string: at size 60 it is int(2.1) = 2, widening the result by
    // 4.
    return it->second * size + 2.0 * heavy_stroke(f, size);
}

}  // namespace hud
