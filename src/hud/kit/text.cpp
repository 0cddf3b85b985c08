/*
 * Turns the size a screen asks for into the size drawn, shrinks it to its room and paints the
 * string in layers on the current canvas. Fitting leaves its result in ui.fitted, a single slot
 * matched by string, size and font, so draw a fitted string before fitting another. A fitted size
 * is still an asked size: text without a width enlarges it only as far as the remembered room
 * allows.
 */
#include "hud/kit/text.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "hud/kit/palette.h"
#include "hud/kit/peer_text.h"
#include "hud/kit/transform.h"
#include "platform/text/utf8.h"

namespace hud {

namespace {
constexpr float CHECK_EDGE = 404;   // card and page frames end at 410
constexpr float CHECK_LEFT = -420;  // a string starting further left is not inside a frame
const std::string_view ELLIPSIS = "\u2026";

bool sans(Face f) {
    return f == Face::SANS || f == Face::SANS_BOLD || f == Face::SANS_HEAVY;
}
bool serif(Face f) {
    return f == Face::SERIF || f == Face::SERIF_CAPS;
}
int round_half_up(double x) {
    return int(std::floor(x + 0.5));
}
// Raises opacity between the ends: 0.5 becomes 0.62, where the two branches meet, while 0 and 1
// stay put.
float curve(float a) {
    return a <= 0.5f ? 1.24f * a : 0.62f + 0.76f * (a - 0.5f);
}

std::string label_of(const Ui& ui) {
    return ui.screen_name == "home" ? ui.screen_name + "/" + ui.nav : ui.screen_name;
}

// The right-edge test covers only left-aligned text without a width on the HUD's own canvas,
// outside baking and screen_space.
void check(Ui& ui, Face font, Vec2 pos, std::string_view s, int want, double room, float width, Align align) {
    const double w = ui.fonts.width(font, s, want);
    char reason[96] = {};
    if (room > 0 && w > room + 1) {
        std::snprintf(reason, sizeof reason, "wider than its room (%d > %d)", int(w), int(room));
    } else if (width <= 0 && align == Align::LEFT && ui.cv == ui.main && !ui.baking && !ui.screen_space &&
               pos.x + w > CHECK_EDGE && pos.x > CHECK_LEFT) {
        std::snprintf(reason, sizeof reason, "past the right edge (ends at %d)", int(pos.x + w));
    }
    // The insert runs only when there is a reason, so a string that fits now can still be reported
    // later, but only once.
    if (!reason[0] || !ui.text_seen.insert(std::string(s)).second) return;
    char label[32];
    std::snprintf(label, sizeof label, "%-14s", label_of(ui).c_str());
    std::string line = "TEXT  ";
    line += label;
    line += ' ';
    line += reason;
    line += ": \"";
    line += s;
    line += "\" (size " + std::to_string(want) + ")";
    if (ui.report)
        ui.report(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

void draw_string(Ui& ui, Face font, Vec2 pos, std::string_view s, float size, Color c, Align align,
                 float width, int outline) {
    if (!ui.cv || !ui.fonts.valid()) return;
    const text::Font& f = ui.fonts.font(font);
    const int heavy = Fonts::heavy_stroke(font, size);
    if (heavy > 0 && outline == 0) ui.cv->draw_text(f, pos, s, size, c, align, width, heavy);
    ui.cv->draw_text(f, pos, s, size, c, align, width, outline);
}

void text_impl(Ui& ui, Face font, Vec2 pos, std::string_view s, int size, Color c, Align align, float width) {
    if (s.empty() || !ui.cv) return;
    const float box_w = width > 0 ? width : 1400;
    // The culling box allows for ink around the baseline: at size 20 it runs from 30 above to 14
    // below. Text without a width counts as 1400 wide.
    if (off(ui, {{pos.x - 40, pos.y - 1.5f * float(size)}, {box_w + 80, 2.2f * float(size)}})) return;
    // The remembered fit is found by the size the caller asked for, before small capitals are
    // remapped, so a fitted size other than 16 keeps its room.
    const int asked = size;
    // Small capitals asked at 14 to 18 all become 16 and so start at 20, one common label size.
    if (font == Face::CAPS && size >= 14 && size <= 18) {
        size = 16;
        if (is_brass(c) && c.a > 0.5f) c.a = 0.74f;
    }
    int want = serif(font) ? size : round_half_up(size * TEXT_SCALE);
    // Serif is not scaled, so only this step can enlarge it: 50 becomes 58 and may shrink back to
    // 50.
    if (font == Face::SERIF && want >= 50 && want <= 72) want = 58;
    if (font == Face::CAPS && size < 18)
        want = std::max(size + 4, TEXT_MIN_CAPS);
    else if (sans(font) && want < TEXT_MIN_SANS)
        want = TEXT_MIN_SANS;
    double room = width > 0 ? (align == Align::CENTER ? width - 20 : width) : 0;
    // The shrinking loop stops at the asked size even if the string is still too wide: sans 20
    // starts at 23 and ends no lower than 20.
    if (width <= 0 && ui.fitted.s == s && ui.fitted.size == asked && ui.fitted.font == font)
        room = ui.fitted.width;
    while (want > size && room > 0 && ui.fonts.width(font, s, want) > room) --want;
    if (ui.text_check) check(ui, font, pos, s, want, room, width, align);
    const float a = curve(c.a);
    if (font == Face::SERIF && want >= 38 && a > 0.55f) {
        // The layers go back to front, so their order matters. At 58 they are a soft shadow 4
        // points down with outline 9, a dark rim of 5, a pale copy 2 points up, then the face.
        const float w = float(want);
        const Color face = is_brass(c) ? hex(0xF6CB62, a) : c.with_alpha(a);
        draw_string(ui, font, pos + Vec2{0, float(int(0.07f * w))}, s, w, {0, 0.07f, 0.06f, 0.5f * a}, align,
                    width, std::max(5, int(0.16f * w)));
        draw_string(ui, font, pos, s, w, {0.03f, 0.14f, 0.13f, 0.92f * a}, align, width,
                    std::max(3, int(0.1f * w)));
        draw_string(ui, font, pos - Vec2{0, float(std::max(1, int(0.035f * w)))}, s, w,
                    {1, 0.98f, 0.9f, 0.9f * a}, align, width, 0);
        draw_string(ui, font, pos, s, w, face, align, width, 0);
        return;
    }
    if (ui.edge)
        draw_string(ui, font, pos, s, float(want), {0.02f, 0.045f, 0.04f, 0.82f * a}, align, width,
                    std::max(4, int(0.2f * float(want))));
    draw_string(ui, font, pos, s, float(want), c.with_alpha(a), align, width, 0);
}
}  // namespace

void text(Ui& ui, Face font, Vec2 pos, std::string_view s, int size, Color c, Align align, float width) {
    text_impl(ui, font, pos, s, size, c, align, width);
}

// The outline request travels in ui.edge and must be cleared afterwards, or later plain text would
// be outlined too.
void text_on(Ui& ui, Face font, Vec2 pos, std::string_view s, int size, Color c, Align align, float width) {
    ui.edge = true;
    text_impl(ui, font, pos, s, size, c, align, width);
    ui.edge = false;
}

int drawn_size(Face font, int size) {
    if (serif(font)) return size;
    if (font == Face::CAPS && size < 18) return std::max(size + 4, TEXT_MIN_CAPS);
    const int want = round_half_up(size * TEXT_SCALE);
    return sans(font) ? std::max(want, TEXT_MIN_SANS) : want;
}

Vec2 measure(Ui& ui, Face font, std::string_view s, int size) {
    const int d = drawn_size(font, size);
    if (!ui.fonts.valid()) return {0, float(d)};
    const text::ShapedText t = ui.fonts.collection()->shape(ui.fonts.font(font), s, float(d));
    return {float(ui.fonts.width(font, s, d)), t.height()};
}

// Measures without the 1.1 scale, since text can shrink back to the asked size. The result may
// still be too wide at the floor, and a size already under 14 comes back unchanged.
int fit(Ui& ui, Face font, std::string_view s, int size, double width) {
    int k = size;
    while (k > FIT_FLOOR && ui.fonts.width(font, s, k) > width) --k;
    ui.fitted = {std::string(s), k, width, font};
    return k;
}

FitCut fit_cut(Ui& ui, Face font, std::string_view s, int size, double width) {
    FitCut out{std::string(s), fit(ui, font, s, size, width)};
    if (ui.fonts.width(font, s, out.size) <= width) return out;
    // Cut whole code points from the end until the rest and the ellipsis fit.
    const std::u32string cps = text::decode_utf8(s);
    // lo is a count known to fit, or zero, when the bare ellipsis goes out unmeasured. Rounding
    // mid up ends the loop: from 4 and 5 it tries 5, and either bound then closes the gap.
    std::size_t lo = 0, hi = cps.size();
    auto head = [&](std::size_t n) {
        return utf8_of(std::u32string_view(cps).substr(0, n)) + std::string(ELLIPSIS);
    };
    while (lo < hi) {
        const std::size_t mid = (lo + hi + 1) / 2;
        if (ui.fonts.width(font, head(mid), out.size) <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    out.s = head(lo);
    // fit remembered the whole string; the cut one must replace it or text would not find its
    // room.
    ui.fitted = {out.s, out.size, width, font};
    return out;
}

std::string upper(std::string_view s) {
    std::string u(s);
    for (char& c : u) c = char(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

// Skips culling, scaling, the opacity curve and the fit check, but the heavy stroke still applies
// when outline is 0.
void text_at(Ui& ui, Face font, Vec2 pos, std::string_view s, float size, Color c, Align align, float width,
             int outline) {
    if (s.empty() || !ui.cv) return;
    draw_string(ui, font, pos, s, size, c, align, width, outline);
}

}  // namespace hud
