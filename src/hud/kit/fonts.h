#pragma once
// The toolkit's six font roles on the installed faces: Noto Sans at its two installed weights, a heavy
// weight made by thickening the bold face's letters, Noto Serif Display for titles and Noto Serif for
// serif capitals (fontconfig falls back to DejaVu where Noto is missing). Widths are measured once
// per string and face, since unhinted widths grow linearly with the size.
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/text/font_collection.h"

namespace hud {

enum class Face { SANS, SANS_BOLD, SANS_HEAVY, SERIF, CAPS, SERIF_CAPS };

class Fonts {
  public:
    static constexpr std::size_t WIDTHS_MAX = 8192;

    Fonts() = default;
    explicit Fonts(text::FontCollection& fonts);

    bool valid() const { return _fc != nullptr; }
    text::FontCollection* collection() const { return _fc; }
    const text::Font& font(Face f) const { return _faces[static_cast<int>(f)]; }
    // The stroke that thickens the letters of a face drawn at a size; 0 for faces with a real weight.
    static int heavy_stroke(Face f, double size);
    // Width of s on one line at a size; 0 without fonts.
    double width(Face f, std::string_view s, double size);

  private:
    // Found by a view of the string, so the many lookups of a frame allocate nothing.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    text::FontCollection* _fc = nullptr;
    text::Font _faces[6];
    std::unordered_map<std::string, double, Hash, std::equal_to<>> _unit[6];  // string -> width at size 1
    std::size_t _units = 0;
};

}  // namespace hud
